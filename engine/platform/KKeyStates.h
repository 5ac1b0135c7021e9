#pragma once
// The rules of the polled input state. A key byte reads 0 up, 1 pressed in
// this step, 2..125 held, 255 released in this step; code 20 is not aged and
// marks a held Shift. Mouse buttons are keys 1 (left), 2 (right), 4 (middle).

#include "engine/platform/KS_INPUT.h"
#include "engine/platform/KVirtualKeyCodes.h"

#include <cstdint>
#include <string_view>

namespace KAD {

// Caps Lock's code, which the engine never ages, doubles as the mark of a held Shift.
inline constexpr int VK_SHIFT_MARK = VK_CAPITAL;

inline constexpr std::uint8_t KEY_UP = 0;
inline constexpr std::uint8_t KEY_PRESSED = 1;
inline constexpr std::uint8_t KEY_HELD_MIN = 2;
inline constexpr std::uint8_t KEY_HELD_MAX = 125;
inline constexpr std::uint8_t KEY_RELEASED = 255;
// A key-down (auto-repeats too) counts the state up and starts the held count
// again above this, so repeats alone never carry it past the held values.
inline constexpr std::uint8_t KEY_REPEAT_MAX = 120;

// Reading one key byte: down covers the step it was pressed and every held step.
constexpr bool keyDown(std::uint8_t state) { return state != KEY_UP && state != KEY_RELEASED; }
constexpr bool keyPressed(std::uint8_t state) { return state == KEY_PRESSED; }
constexpr bool keyReleased(std::uint8_t state) { return state == KEY_RELEASED; }

// Once per update step, before the events: clears lastKey and the typed
// text; 255 becomes 0, other non-zero states count up, wrapping above 125 to 2.
void ageKeyStates(KS_INPUT& input);

// A key or button went down (auto-repeats too): sets lastKey and counts its
// state up, so a key released and pressed again within one step reads 0.
void pressKey(KS_INPUT& input, int code);
void releaseKey(KS_INPUT& input, int code);

// Editing and movement keys (Backspace, Enter, Shift, Ctrl, Esc, End, Home,
// arrows, Insert, Delete) type no text.
bool keyTypesText(int code);
// Stores up to 6 UTF-16 units, never half of a surrogate pair.
void setTypedText(KS_INPUT& input, std::u16string_view text);

// The mouse moved to logical (x, y); the old position becomes the previous one.
void moveMouse(KS_INPUT& input, int x, int y);

}  // namespace KAD
