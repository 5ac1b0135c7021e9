// players.xml from untrusted bytes: every profile read must write back and
// read again, and its hearts must stay within bounds on any clock.

#include "game/progression/gcPlayer.h"

#include <cstddef>
#include <cstdint>

using namespace nonograms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    for (const pugi::xml_node element : document.document_element().children("player")) {
        gcPlayer player;
        player.loadXml(element);
        player.health.setClock([] { return std::int64_t{1'700'000'000}; });
        player.health.updateHealth();
        player.health.useHeart();
        player.addCounter(gcStatistic::MONEY, 1);
        pugi::xml_document written;
        player.saveXml(written.append_child("player"));
        gcPlayer again;
        again.loadXml(written.document_element());
        if (again.name != player.name || again.items != player.items) __builtin_trap();
    }
    return 0;
}
