#pragma once
// Turns a text picture ('#' a picture cell, '.' an empty cell, one grid row
// per line) into a level document, choosing the cell size and the field's
// position so that the field and its two clue strips fit the 1024 x 768 screen.

#include "game/puzzle/gcFieldGeometry.h"
#include "game/puzzle/gcNonogram.h"

#include <string>
#include <string_view>

namespace nonograms {

struct gcLevelMakerOptions {
    std::string blockSprite = "data/share/gameplay block.png";
    std::string selectionYesSprite = "data/share/gameplay selection_yes.png";
    std::string selectionNoSprite = "data/share/gameplay selection_no.png";
    int bonuses = 1;
    int cellSize = 0;      // 0: the largest of MAX_CELL_SIZE down to MIN_CELL_SIZE that fits
    int clueSpacing = 22;  // pixels per clue number in the strips
};

class gcLevelMaker {
public:
    static constexpr int SCREEN_WIDTH = 1024;
    static constexpr int SCREEN_HEIGHT = 768;
    static constexpr int MARGIN = 40;  // room for the status line and the paper around the strips
    // The room the field is centred in: below the money counter and the pause
    // button, above the tutorial's step card and the error tray, left of the
    // tool buttons. The strips are centred as the play scene draws them,
    // STRIP_LENGTH long, not only as far as their numbers reach.
    static constexpr int PLAY_TOP = 72;
    static constexpr int PLAY_BOTTOM = 648;
    static constexpr int PLAY_RIGHT = 952;
    static constexpr int STRIP_LENGTH = 300;
    static constexpr int MAX_CELL_SIZE = 48;
    static constexpr int MIN_CELL_SIZE = 8;
    static constexpr int BLOCK = 5;
    static constexpr int BLOCK_GAP = 2;

    // Each returns an empty string on success, otherwise the reason.
    static std::string readPicture(std::string_view text, gcPicture& picture);
    static std::string chooseLayout(const gcPicture& picture, const gcLevelMakerOptions& options,
                                    gcFieldGeometry& layout);
    static std::string writeLevel(const gcPicture& picture, const gcFieldGeometry& layout,
                                  const gcLevelMakerOptions& options);
};

}  // namespace nonograms
