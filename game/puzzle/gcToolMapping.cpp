#include "game/puzzle/gcToolMapping.h"

#include "engine/platform/KKeyStates.h"

namespace nonograms {

namespace gcToolMapping {

using KAD::keyDown;
using KAD::keyReleased;

GEElement::Type forButton(int code, bool fillMode) {
    if (code == KAD::VK_LBUTTON) return fillMode ? GEElement::FILL : GEElement::CROSS;
    if (code == KAD::VK_RBUTTON) return fillMode ? GEElement::CROSS : GEElement::FILL;
    return GEElement::FILL;
}

// A held state counts up with the time held, so the larger one was pressed first.
GEElement::Type forDrag(std::uint8_t leftState, std::uint8_t rightState, bool fillMode) {
    const bool rightWins = (leftState == KAD::KEY_UP && keyDown(rightState)) || keyReleased(leftState) ||
                           (keyDown(leftState) && keyDown(rightState) && rightState >= leftState);
    return forButton(rightWins ? KAD::VK_RBUTTON : KAD::VK_LBUTTON, fillMode);
}

}  // namespace gcToolMapping

}  // namespace nonograms
