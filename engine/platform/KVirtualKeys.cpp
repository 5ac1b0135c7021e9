#include "engine/platform/KVirtualKeys.h"

#include <unordered_map>

namespace KAD {

namespace {

const std::unordered_map<SDL_Keycode, int>& namedKeys() {
    static const std::unordered_map<SDL_Keycode, int> table = {
        {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},          {SDLK_CLEAR, 12},
        {SDLK_RETURN, 13},       {SDLK_KP_ENTER, 13},    {SDLK_LSHIFT, 16},
        {SDLK_RSHIFT, 16},       {SDLK_LCTRL, 17},       {SDLK_RCTRL, 17},
        {SDLK_LALT, 18},         {SDLK_RALT, 18},        {SDLK_PAUSE, 19},
        {SDLK_CAPSLOCK, 20},     {SDLK_ESCAPE, 27},      {SDLK_SPACE, 32},
        {SDLK_PAGEUP, 33},       {SDLK_PAGEDOWN, 34},    {SDLK_END, 35},
        {SDLK_HOME, 36},         {SDLK_LEFT, 37},        {SDLK_UP, 38},
        {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},        {SDLK_PRINTSCREEN, 44},
        {SDLK_INSERT, 45},       {SDLK_DELETE, 46},      {SDLK_LGUI, 91},
        {SDLK_RGUI, 92},         {SDLK_APPLICATION, 93}, {SDLK_KP_0, 96},
        {SDLK_KP_1, 97},         {SDLK_KP_2, 98},        {SDLK_KP_3, 99},
        {SDLK_KP_4, 100},        {SDLK_KP_5, 101},       {SDLK_KP_6, 102},
        {SDLK_KP_7, 103},        {SDLK_KP_8, 104},       {SDLK_KP_9, 105},
        {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},    {SDLK_KP_MINUS, 109},
        {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},  {SDLK_NUMLOCKCLEAR, 144},
        {SDLK_SCROLLLOCK, 145},
    };
    return table;
}

// Punctuation by position on a US keyboard, as the OEM codes are defined.
const std::unordered_map<int, int>& positionKeys() {
    static const std::unordered_map<int, int> table = {
        {SDL_SCANCODE_SEMICOLON, 186},    {SDL_SCANCODE_EQUALS, 187},      {SDL_SCANCODE_COMMA, 188},
        {SDL_SCANCODE_MINUS, 189},        {SDL_SCANCODE_PERIOD, 190},      {SDL_SCANCODE_SLASH, 191},
        {SDL_SCANCODE_GRAVE, 192},        {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
        {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},  {SDL_SCANCODE_NONUSBACKSLASH, 226},
    };
    return table;
}

int byPosition(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    const auto found = positionKeys().find(scancode);
    return found == positionKeys().end() ? 0 : found->second;
}

}  // namespace

int virtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return 124 + (key - SDLK_F13);
    const auto found = namedKeys().find(key);
    if (found != namedKeys().end()) return found->second;
    return byPosition(scancode);
}

}  // namespace KAD
