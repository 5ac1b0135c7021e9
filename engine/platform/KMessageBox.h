#pragma once
// A message box with one OK button, owned by the window when there is one.
// Without a display to show it on (headless runs, a failed video start) the
// message goes to stderr instead, so it is never lost and never blocks.

#include <string>

struct SDL_Window;

namespace KAD {

void showMessageBox(const std::string& text, const std::string& caption, SDL_Window* owner);

}  // namespace KAD
