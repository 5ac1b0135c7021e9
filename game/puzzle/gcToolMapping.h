#pragma once
// Which tool a mouse button or key uses. Fill mode (the check-mode control)
// puts the fill tool on the left button; without it the buttons swap.

#include "game/puzzle/gcLevelFile.h"

#include <cstdint>

namespace nonograms {

namespace gcToolMapping {

inline constexpr int LEFT_BUTTON = 1;
inline constexpr int RIGHT_BUTTON = 2;

// Any code other than the two buttons gives the fill tool.
GEElement::Type forButton(int code, bool fillMode);
// The tool while dragging, from the two buttons' key-state bytes (0 up, 1
// pressed, 2..125 held, 255 released): the button held longer wins, a tie goes
// to the right button, with neither held the left button's tool.
GEElement::Type forDrag(std::uint8_t leftState, std::uint8_t rightState, bool fillMode);

}  // namespace gcToolMapping

}  // namespace nonograms
