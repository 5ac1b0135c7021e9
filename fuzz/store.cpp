// The store file from untrusted bytes: items nest to a bounded depth and
// every lookup stays inside the tree.

#include "game/progression/gcStore.h"

#include <cstddef>
#include <cstdint>

using namespace nonograms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    gcStore store;
    if (!store.load(document).empty()) return 0;
    for (const std::string name : {"life", "hint_start", "error", "refill_hint", "life_refill", ""}) {
        for (const std::int32_t count : {-1, 0, 5, 2147483647}) (void)store.findStoreItem(name, count);
    }
    return 0;
}
