/*
 * Keeps the polled input state in KS_INPUT up to date. ageKeyStates runs once per update step and
 * moves every key byte one step on. pressKey and releaseKey then change single bytes as events
 * arrive, and setTypedText and moveMouse fill in the text and the mouse position. Shift is the
 * only key that writes a second byte, the mark code, which ageKeyStates leaves alone.
 */
#include "engine/platform/KKeyStates.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace KAD {

namespace {
constexpr std::size_t TYPED_UNITS = 6;
// The length of the keys array (256), so a valid code is always an index into it.
constexpr int KEY_CODES = static_cast<int>(std::size(KS_INPUT{}.keys));

// Code 0 is rejected along with anything outside 1..255.
bool validCode(int code) { return code > 0 && code < KEY_CODES; }

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
}  // namespace

void ageKeyStates(KS_INPUT& input) {
    input.lastKey = 0;
    std::fill(std::begin(input.typedText), std::end(input.typedText), u'\0');
    for (int code = 0; code < KEY_CODES; ++code) {
        std::uint8_t& state = input.keys[code];
        // This branch also covers the Shift mark, so a released Shift reads 0 after one step, like
        // any key.
        if (state == KEY_RELEASED) {
            state = KEY_UP;
        } else if (state != KEY_UP && code != VK_SHIFT_MARK) {
            // A held key counts 2, 3, ... 125, then 126 wraps back to 2. The Shift mark is
            // skipped, so it keeps reading 1 until it is released.
            ++state;
            if (state > KEY_HELD_MAX) state = KEY_HELD_MIN;
        }
    }
}

void pressKey(KS_INPUT& input, int code) {
    if (!validCode(code)) return;
    input.lastKey = code;
    if (code == VK_SHIFT) {
        // Shift is set straight to pressed instead of counting up, and the mark goes with it.
        input.keys[VK_SHIFT] = input.keys[VK_SHIFT_MARK] = KEY_PRESSED;
        return;
    }
    std::uint8_t& state = input.keys[code];
    // 0 becomes 1 (pressed) and a held 7 becomes 8; for 255 the uint8 overflow gives 0.
    ++state;  // a key released in this step wraps to up
    // An auto-repeat at 120 gives 121, which restarts at 2, so repeats stay below 125.
    if (state > KEY_REPEAT_MAX) state = KEY_HELD_MIN;
}

void releaseKey(KS_INPUT& input, int code) {
    if (!validCode(code)) return;
    if (code == VK_SHIFT) input.keys[VK_SHIFT_MARK] = KEY_RELEASED;
    // For Shift, both its own byte and the mark read 255 in this step.
    input.keys[code] = KEY_RELEASED;
}

bool keyTypesText(int code) {
    switch (code) {
        case VK_BACK:
        case VK_RETURN:
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_ESCAPE:
        case VK_INSERT:
        case VK_DELETE:
            return false;
        default:
            // Codes 35..40 are End, Home and the four arrows; every other code not listed above
            // returns true.
            return code < VK_END || code > VK_DOWN;  // End, Home and the arrows
    }
}

void setTypedText(KS_INPUT& input, std::u16string_view text) {
    std::size_t units = std::min(text.size(), TYPED_UNITS);
    // Given 7 units whose sixth (index 5) is a high surrogate, 6 are cut to 5, so no lone half of
    // a pair is stored.
    if (units < text.size() && units > 0 && isHighSurrogate(text[units - 1])) --units;
    // Clearing the whole array removes older text and keeps the terminator in the seventh slot.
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
