// gameart: writes the gameplay pictures into a folder.
//
//   gameart OUT_FOLDER
//
// square.png and cross.png (6 frames of 64 x 64, the opening of a picture
// cell and of an empty cell), selection_yes.png and selection_no.png (64 x 64),
// block.png (288 x 288, the frame and cell lines of a block of 5 x 5 cells), clue_cross.png
// (5 frames of 32 x 32, the strike-through of a finished clue),
// end_level.png (8 frames of 64 x 64, the sparkle of the win sweep) and
// icon.png (64 x 64, the window icon).

#include "KCellArt.h"
#include "KIconArt.h"
#include "KMarkArt.h"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gameart OUT_FOLDER\n");
        return 2;
    }
    const std::vector<std::pair<const char*, std::function<KArtCanvas()>>> pictures = {
        {"square.png", KCellArt::square},
        {"cross.png", KCellArt::cross},
        {"selection_yes.png", KCellArt::selectionYes},
        {"selection_no.png", KCellArt::selectionNo},
        {"block.png", KMarkArt::block},
        {"clue_cross.png", KMarkArt::clueCross},
        {"end_level.png", KMarkArt::sparkle},
        {"icon.png", KIconArt::icon}};
    const std::string folder = std::string(argv[1]) + "/";
    for (const auto& [name, draw] : pictures) {
        if (!draw().save(folder + name)) {
            std::fprintf(stderr, "gameart: cannot write %s%s\n", folder.c_str(), name);
            return 1;
        }
    }
    return 0;
}
