#pragma once
// The window's display mode as input handling needs it: the logical size,
// the fullscreen flags and the letterbox that maps desktop pixels to it.

#include "engine/platform/KS_LETTERBOX.h"

namespace KAD {

struct KS_WINDOW_MODE {
    int width = 1024, height = 768;
    bool fullscreen = false;
    bool desktopResolution = false;
    KS_LETTERBOX letterbox;

    // Mouse positions arrive in desktop pixels only in a letterboxed
    // fullscreen; otherwise window pixels are logical pixels.
    bool mapsMouse() const { return fullscreen && desktopResolution; }
};

}  // namespace KAD
