#pragma once
// The pictures drawn around and over the cells: the frame of one block of
// cells, the strike-through of a finished clue number and the sparkle that
// sweeps over a solved picture.

#include "KArtCanvas.h"

namespace KMarkArt {

// A dark outline with a transparent middle, stretched by the game over one
// block of cells with the lines between its cells; its border lies in the
// gap between neighbouring blocks.
KArtCanvas block();
// Five 32 x 32 frames: a soft grey stroke growing from lower left to upper right.
KArtCanvas clueCross();
// Eight 64 x 64 frames: a glint that flares over a filled cell and fades out.
KArtCanvas sparkle();

}  // namespace KMarkArt
