#pragma once
// The program's one top-level window on SDL2, carrying an OpenGL 3.3 core
// context for the graphics device. Windowed it is a fixed, centred
// width x height client area; fullscreen it covers the desktop at the
// desktop's resolution and the logical screen is letterboxed, with the
// cursor held inside the picture.

#include "engine/platform/KS_WINDOW_MODE.h"

#include <string>

struct SDL_Window;

namespace KAD {

struct KS_IMAGE;

// The GL context every window of the program asks for: 3.3 core, double
// buffered, 24-bit depth, 8-bit stencil. Takes effect for windows made after.
void requestOpenGlAttributes();

class KCSystemWindow {
public:
    // Starts SDL's video and measures the desktop (0 x 0 if that fails).
    KCSystemWindow(int width, int height);
    KCSystemWindow(const KCSystemWindow&) = delete;
    KCSystemWindow& operator=(const KCSystemWindow&) = delete;
    ~KCSystemWindow();

    // 1, or -1 with the reason in error() when there is no video or the
    // window cannot be made.
    int create(const std::u16string& title);
    void setMode(int width, int height, bool fullscreen, bool desktopResolution);
    void showCursor(bool show);
    void setCaption(const std::u16string& caption);
    // Shows `image` as the window's icon. False, with the icon unchanged,
    // when there is no window or the image is empty or shorter or longer
    // than its width and height say.
    bool setIcon(const KS_IMAGE& image);

    SDL_Window* sdlWindow() const { return window_; }
    const KS_WINDOW_MODE& mode() const { return mode_; }
    bool systemCursorShown() const { return cursorShown_; }
    int desktopWidth() const { return desktopWidth_; }
    int desktopHeight() const { return desktopHeight_; }
    const std::string& error() const { return error_; }

private:
    void applyLetterbox();

    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    KS_WINDOW_MODE mode_;
    bool cursorShown_ = true;
    int desktopWidth_ = 0, desktopHeight_ = 0;
    std::string error_;
};

}  // namespace KAD
