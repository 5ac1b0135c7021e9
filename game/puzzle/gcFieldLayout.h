#pragma once
// The field of one level as the play scene draws it: its geometry and the
// three sprites the level brings, the block frame and the two selection marks.

#include "engine/graphics/G_SPRITE.h"
#include "game/puzzle/gcFieldGeometry.h"
#include "game/puzzle/gcLevelFile.h"

namespace nonograms {

struct gcFieldLayout : gcFieldGeometry {
    KAD::G_SPRITE blockSprite;
    KAD::G_SPRITE selectionYesSprite;  // the fill tool's mark
    KAD::G_SPRITE selectionNoSprite;   // the cross tool's mark

    // The level's geometry, and its sprites read from its "settings" element
    // (a level built in memory without one keeps default sprites).
    void assign(const gcLevelFile& level);
};

}  // namespace nonograms
