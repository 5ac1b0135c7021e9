#pragma once
// The program's window icon: a small nonogram on a dark tile, a heart of
// filled cells and one crossed-out cell on grid paper. Every cell edge lies
// on a whole pixel at 64 and at 32, so the picture stays sharp when the
// desktop halves it, and the heart still reads as a dark shape on light
// paper at 16.

#include "KArtCanvas.h"

namespace KIconArt {

constexpr int ICON = 64;

KArtCanvas icon();

}  // namespace KIconArt
