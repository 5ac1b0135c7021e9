/*
 * Sets up the play field from a loaded level.
 */
#include "game/puzzle/gcFieldLayout.h"

namespace nonograms {

void gcFieldLayout::assign(const gcLevelFile& level) {
    *this = gcFieldLayout{};
    // Only the geometry base is assigned here; the reset above already cleared the previous
    // sprites.
    static_cast<gcFieldGeometry&>(*this) = level.layout;
    blockSprite.load(level.settings.child(gcLevelFile::BLOCK_SPRITE));
    selectionYesSprite.load(level.settings.child(gcLevelFile::SELECTION_YES_SPRITE));
    selectionNoSprite.load(level.settings.child(gcLevelFile::SELECTION_NO_SPRITE));
}

}  // namespace nonograms
