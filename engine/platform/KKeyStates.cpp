#include "engine/platform/KKeyStates.h"

#include <algorithm>
#include <cstdint>

namespace KAD {

namespace {
constexpr std::size_t TYPED_UNITS = 6;

bool validCode(int code) { return code > 0 && code < 256; }

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
}  // namespace

void ageKeyStates(KS_INPUT& input) {
    input.lastKey = 0;
    std::fill(std::begin(input.typedText), std::end(input.typedText), u'\0');
    for (int code = 0; code < 256; ++code) {
        std::uint8_t& state = input.keys[code];
        if (state == KEY_RELEASED) {
            state = KEY_UP;
        } else if (state != KEY_UP && code != VK_SHIFT_MARK) {
            ++state;
            if (state > KEY_HELD_MAX) state = KEY_PRESSED + 1;
        }
    }
}

void pressKey(KS_INPUT& input, int code) {
    if (!validCode(code)) return;
    input.lastKey = code;
    if (code == VK_SHIFT) {
        input.keys[VK_SHIFT] = input.keys[VK_SHIFT_MARK] = KEY_PRESSED;
        return;
    }
    std::uint8_t& state = input.keys[code];
    ++state;  // 255 wraps to 0
    if (state > 120) state = 2;
}

void releaseKey(KS_INPUT& input, int code) {
    if (!validCode(code)) return;
    if (code == VK_SHIFT) input.keys[VK_SHIFT_MARK] = KEY_RELEASED;
    input.keys[code] = KEY_RELEASED;
}

bool keyTypesText(int code) {
    switch (code) {
        case 8:
        case 13:
        case 16:
        case 17:
        case 27:
        case 45:
        case 46:
            return false;
        default:
            return code < 35 || code > 40;
    }
}

void setTypedText(KS_INPUT& input, std::u16string_view text) {
    std::size_t units = std::min(text.size(), TYPED_UNITS);
    if (units < text.size() && units > 0 && isHighSurrogate(text[units - 1])) --units;
    std::fill(std::begin(input.typedText), std::end(input.typedText), u'\0');
    std::copy_n(text.begin(), units, input.typedText);
}

void moveMouse(KS_INPUT& input, int x, int y) {
    input.prevMouseX = input.mouseX;
    input.prevMouseY = input.mouseY;
    input.mouseX = x;
    input.mouseY = y;
}

}  // namespace KAD
