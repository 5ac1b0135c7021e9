#pragma once
// SDL key events to Windows virtual-key codes, the codes the game's key
// states and key callbacks use (65 'A', 13 Enter, 37 left arrow, ...).

#include <SDL2/SDL_keyboard.h>

namespace KAD {

// Letters, digits and named keys by their keycode, so letters follow the
// keyboard layout; keys the keycode does not settle (punctuation, letters of
// non-Latin layouts) by their physical position. 0 for keys with no code.
int virtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);

}  // namespace KAD
