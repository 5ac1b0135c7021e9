// Pack descriptors and page layouts from untrusted bytes: the document is
// read as a descriptor and its children as level items, then the pack's
// rules run over whatever came out. GUI layouts have their own target.

#include "game/progression/KCPack.h"
#include "game/progression/KCPackList.h"
#include "game/progression/gcPlayer.h"

#include <cstddef>
#include <cstdint>

using namespace nonograms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    pugi::xml_node root = document.document_element();
    while (root.remove_child("GUI")) {}
    KCPack pack;
    pack.load(root, nullptr);
    for (pugi::xml_node item : root.children()) {
        while (item.remove_child("GUI")) {}
        pack.levels.push_back(std::make_unique<KCLevel>());
        pack.levels.back()->load(item, nullptr);
    }
    pack.currentLevel = pack.firstLevel();
    (void)pack.nextLevel();
    (void)pack.packStars();
    (void)pack.threeStarLevels();
    (void)pack.packCompletion();
    (void)pack.openByStars(12);
    gcPlayer player;
    player.addCounter(gcStatistic::MONEY, 100);
    KCPackList list;
    (void)list.buyPack(pack, player);
    return 0;
}
