#pragma once
// The input state the game polls: key bytes by Windows virtual-key code
// (0 up, 1 pressed this frame, 2..125 held, 255 released this frame), the
// frame's typed text and the mouse in logical pixels.

#include <cstdint>

namespace KAD {

struct KS_INPUT {
    std::uint8_t keys[256] = {};
    char16_t typedText[7] = {};  // up to 6 UTF-16 units, zero-terminated
    std::int32_t lastKey = 0;
    std::int32_t mouseX = 0, mouseY = 0;
    std::int32_t prevMouseX = 0, prevMouseY = 0;
};

}  // namespace KAD
