#include "engine/platform/KCSystemWindow.h"

#include "engine/platform/KCImageDecoder.h"
#include "engine/resources/KUtf.h"

#include <SDL2/SDL.h>

#include <cstddef>

namespace KAD {

namespace {
// SDL's video, and with it the GL driver, stays loaded once started (SDL
// would unload the driver with the last GL window): the process ends soon
// after the window goes, and a driver unloaded before the end takes its
// symbols along, so leak checking could no longer tell the driver's own
// allocations from the program's. A failed start is retried; a driver that
// does not load shows up as a window that cannot be made.
bool startVideo() {
    static bool started = false;
    if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        started = true;
        SDL_GL_LoadLibrary(nullptr);
    }
    return started;
}
}  // namespace

void requestOpenGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

KCSystemWindow::KCSystemWindow(int width, int height) {
    mode_.width = width;
    mode_.height = height;
    if (!startVideo()) {
        error_ = SDL_GetError();
        return;
    }
    videoStarted_ = true;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        desktopWidth_ = desktop.w;
        desktopHeight_ = desktop.h;
    }
}

KCSystemWindow::~KCSystemWindow() {
    if (window_) SDL_DestroyWindow(window_);
}

int KCSystemWindow::create(const std::u16string& title) {
    if (!videoStarted_) return -1;
    requestOpenGlAttributes();
    window_ = SDL_CreateWindow(utf16ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode_.width,
                               mode_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = SDL_GetError();
        return -1;
    }
    setMode(mode_.width, mode_.height, mode_.fullscreen, mode_.desktopResolution);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
    return 1;
}

void KCSystemWindow::setMode(int width, int height, bool fullscreen, bool desktopResolution) {
    mode_.width = width;
    mode_.height = height;
    mode_.fullscreen = fullscreen;
    mode_.desktopResolution = desktopResolution;
    if (!window_) return;
    if (fullscreen) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowResizable(window_, SDL_FALSE);
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    applyLetterbox();
}

void KCSystemWindow::applyLetterbox() {
    mode_.letterbox =
        mode_.fullscreen ? computeLetterbox(mode_.width, mode_.height, desktopWidth_, desktopHeight_) : KS_LETTERBOX{};
    const KS_LETTERBOX& box = mode_.letterbox;
    if (!box.clipsCursor()) {
        SDL_SetWindowMouseRect(window_, nullptr);
        return;
    }
    const SDL_Rect clip{box.clipX, box.clipY, box.clipWidth, box.clipHeight};
    SDL_SetWindowMouseRect(window_, &clip);
}

void KCSystemWindow::showCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = show;
}

void KCSystemWindow::setCaption(const std::u16string& caption) {
    if (window_) SDL_SetWindowTitle(window_, utf16ToUtf8(caption).c_str());
}

bool KCSystemWindow::setIcon(const KS_IMAGE& image) {
    if (!window_ || image.width <= 0 || image.height <= 0) return false;
    const std::size_t pitch = static_cast<std::size_t>(image.width) * 4;
    if (image.rgba.size() != pitch * static_cast<std::size_t>(image.height)) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           static_cast<int>(pitch), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // The surface only borrows the pixels, and SDL copies the icon into the
    // window system's own format, so the surface may go as soon as it is set.
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace KAD
