/*
 * Turns an SDL keyboard event's keycode and scancode into one Windows virtual-key code. Ranges of
 * keycodes come first: Latin letters, digits and function keys. The named-key table comes next,
 * and the scancode's physical position is used last. Both tables are built once, on first use, and
 * are only read after that.
 */
#include "engine/platform/KVirtualKeys.h"

#include "engine/platform/KVirtualKeyCodes.h"

#include <unordered_map>

namespace KAD {

namespace {

const std::unordered_map<SDL_Keycode, int>& namedKeys() {
    // A function-local static, so it is built on the first call. Left and right Shift, Ctrl, Alt
    // and the two Enter keys each share a single code, and the keypad digits map to 96..105.
    static const std::unordered_map<SDL_Keycode, int> table = {
        {SDLK_BACKSPACE, VK_BACK},
        {SDLK_TAB, VK_TAB},
        {SDLK_CLEAR, VK_CLEAR},
        {SDLK_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_LSHIFT, VK_SHIFT},
        {SDLK_RSHIFT, VK_SHIFT},
        {SDLK_LCTRL, VK_CONTROL},
        {SDLK_RCTRL, VK_CONTROL},
        {SDLK_LALT, VK_MENU},
        {SDLK_RALT, VK_MENU},
        {SDLK_PAUSE, VK_PAUSE},
        {SDLK_CAPSLOCK, VK_CAPITAL},
        {SDLK_ESCAPE, VK_ESCAPE},
        {SDLK_SPACE, VK_SPACE},
        {SDLK_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_END, VK_END},
        {SDLK_HOME, VK_HOME},
        {SDLK_LEFT, VK_LEFT},
        {SDLK_UP, VK_UP},
        {SDLK_RIGHT, VK_RIGHT},
        {SDLK_DOWN, VK_DOWN},
        {SDLK_PRINTSCREEN, VK_SNAPSHOT},
        {SDLK_INSERT, VK_INSERT},
        {SDLK_DELETE, VK_DELETE},
        {SDLK_LGUI, VK_LWIN},
        {SDLK_RGUI, VK_RWIN},
        {SDLK_APPLICATION, VK_APPS},
        {SDLK_KP_0, VK_NUMPAD0},
        {SDLK_KP_1, VK_NUMPAD0 + 1},
        {SDLK_KP_2, VK_NUMPAD0 + 2},
        {SDLK_KP_3, VK_NUMPAD0 + 3},
        {SDLK_KP_4, VK_NUMPAD0 + 4},
        {SDLK_KP_5, VK_NUMPAD0 + 5},
        {SDLK_KP_6, VK_NUMPAD0 + 6},
        {SDLK_KP_7, VK_NUMPAD0 + 7},
        {SDLK_KP_8, VK_NUMPAD0 + 8},
        {SDLK_KP_9, VK_NUMPAD0 + 9},
        {SDLK_KP_MULTIPLY, VK_MULTIPLY},
        {SDLK_KP_PLUS, VK_ADD},
        {SDLK_KP_MINUS, VK_SUBTRACT},
        {SDLK_KP_PERIOD, VK_DECIMAL},
        {SDLK_KP_DIVIDE, VK_DIVIDE},
        {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
        {SDLK_SCROLLLOCK, VK_SCROLL},
    };
    return table;
}

// Punctuation by position on a US keyboard, as the OEM codes are defined.
const std::unordered_map<int, int>& positionKeys() {
    // Keyed by the scancode as an int. The lookup in byPosition converts the SDL_Scancode to int
    // to match.
    static const std::unordered_map<int, int> table = {
        {SDL_SCANCODE_SEMICOLON, VK_OEM_1},   {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
        {SDL_SCANCODE_COMMA, VK_OEM_COMMA},   {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
        {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VK_OEM_2},
        {SDL_SCANCODE_GRAVE, VK_OEM_3},       {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
        {SDL_SCANCODE_BACKSLASH, VK_OEM_5},   {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
        {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},  {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
    };
    return table;
}

int byPosition(SDL_Scancode scancode) {
    // Used when the keycode is not a Latin letter, as on a non-Latin layout: the A..Z scancodes
    // are contiguous, so the key in position Q still gives 'Q'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    // SDL numbers the scancodes 1 to 9 in sequence and places 0 after 9, so 0 needs its own test.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    const auto found = positionKeys().find(scancode);
    // 0 when no table knows the key.
    return found == positionKeys().end() ? 0 : found->second;
}

}  // namespace

int virtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // Keycodes F1..F12 map to 112..123, so F5 gives 116. F13..F24 map to 124..135.
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return VK_F13 + (key - SDLK_F13);
    const auto found = namedKeys().find(key);
    if (found != namedKeys().end()) return found->second;
    // Reached only when the keycode settles nothing, for example punctuation on a non-US layout.
    return byPosition(scancode);
}

}  // namespace KAD
