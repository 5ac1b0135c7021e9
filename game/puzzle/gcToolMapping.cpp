#include "game/puzzle/gcToolMapping.h"

namespace nonograms {

namespace gcToolMapping {

GEElement::Type forButton(int code, bool fillMode) {
    if (code == LEFT_BUTTON) return fillMode ? GEElement::FILL : GEElement::CROSS;
    if (code == RIGHT_BUTTON) return fillMode ? GEElement::CROSS : GEElement::FILL;
    return GEElement::FILL;
}

GEElement::Type forDrag(std::uint8_t leftState, std::uint8_t rightState, bool fillMode) {
    const int left = static_cast<std::int8_t>(leftState);
    const int right = static_cast<std::int8_t>(rightState);
    const bool rightWins = (left == 0 && right > 0) || left < 0 || (left > 0 && right >= left);
    return forButton(rightWins ? RIGHT_BUTTON : LEFT_BUTTON, fillMode);
}

}  // namespace gcToolMapping

}  // namespace nonograms
