#pragma once
// The pictures drawn on the cells of the field, all on 64 x 64 frames that
// the game scales to its cell size: the filled picture cell, the cross of an
// empty cell and the two selection marks. They sit on light grid paper, so
// they carry their own contrast and keep a margin that separates neighbours.

#include "KArtCanvas.h"

namespace KCellArt {

constexpr int CELL = 64;

// Six frames: a rounded dark-blue square growing to full size with a small
// overshoot; the last frame is the resting filled cell.
KArtCanvas square();
// Six frames: an X drawn stroke by stroke; the last frame is the whole X.
KArtCanvas cross();
// Translucent rounded squares marking the cells a move is about to open:
// blue for the fill tool, warm grey-red for the cross tool.
KArtCanvas selectionYes();
KArtCanvas selectionNo();

}  // namespace KCellArt
