// The trophies file from untrusted bytes: a file that loads is checked with
// arguments of every form, twice, and never divides by zero.

#include "game/progression/gcTrophyList.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace nonograms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    gcTrophyList list;
    if (!list.load(document).empty()) return 0;
    trophyArgument argument;
    argument.asBool = size % 2 == 1;
    argument.asFloat = static_cast<float>(size) / 7.0f;
    argument.asInt = -static_cast<std::int32_t>(size % 1000);
    argument.asUInt = static_cast<std::uint32_t>(size);
    std::vector<std::string> names;
    for (const G_TROPHY& trophy : list.trophies()) names.push_back(trophy.name);
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : names) (void)list.checkTrophy(name, argument);
    }
    (void)list.allEarned();
    return 0;
}
