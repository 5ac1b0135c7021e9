#pragma once
// The engine state: display mode, logical screen size, the running flag and
// the rates and counters of the loop limiters.

#include "engine/frame/KS_CLOCK.h"

#include <cstdint>
#include <string>

namespace KAD {

struct KS_ENGINE {
    bool fullscreen = false;
    // In fullscreen the back buffer takes the desktop size and the picture
    // is letterboxed.
    bool desktopResolution = false;
    bool running = false;
    std::u16string title = u"Kadrin Game";
    std::string className = "KADRIN";
    std::int32_t desktopWidth = 0, desktopHeight = 0;
    std::int32_t width = 1024, height = 768;  // logical screen

    std::int32_t renderFps = 0;    // render steps in the last completed budget second
    std::int32_t renderRate = 60;  // target render steps per second; 0 = no limit
    std::int32_t updateFps = 0;
    std::int32_t updateRate = 0;             // target update steps per second; 0 = no limit
    float renderAccum = 0, updateAccum = 0;  // seconds in the current budget second
    std::int32_t renderCount = 0, updateCount = 0;
    KS_CLOCK loopClock;    // real time for the update limiter
    KS_CLOCK renderClock;  // real time for the render limiter
};

// The one engine state, set up on first use.
KS_ENGINE& engineState();

}  // namespace KAD
