#pragma once
// Which tool a mouse button or key uses. Fill mode (the check-mode control)
// puts the fill tool on the left button; without it the buttons swap.

#include "game/puzzle/gcLevelFile.h"

#include <cstdint>

namespace nonograms {

namespace gcToolMapping {

// VK_LBUTTON and VK_RBUTTON have their tools; any other code gives the fill tool.
GEElement::Type forButton(int code, bool fillMode);
// The tool while dragging, from the two buttons' key-state bytes: the button
// held longer wins, a tie goes to the right button, a button released in this
// step gives way to the other, and with neither held the left button's tool.
GEElement::Type forDrag(std::uint8_t leftState, std::uint8_t rightState, bool fillMode);

}  // namespace gcToolMapping

}  // namespace nonograms
