#include "engine/platform/KMessageBox.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

namespace KAD {

namespace {
// Drivers that have no screen a person could see a box on.
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
}  // namespace

void showMessageBox(const std::string& text, const std::string& caption, SDL_Window* owner) {
    if (hasDisplay() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), owner) == 0) {
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace KAD
