#pragma once
// The main handler for "-testscene": it installs handlers that run the
// engine with its test scene, or with "-testscene gui" or "windows" the
// widget gallery or the windows gallery, so the window, the loop, input and
// the device can be seen working end to end. F11 switches between the
// window and fullscreen.

#include <cstdint>

namespace nonograms {

// CB_MAIN: initialises the engine, runs the loop and returns the program's
// result: KR_NORMAL_END; KR_LOAD_ERROR when required data (the data folder
// beside the program, a gallery's layout, fonts or window list) could not be
// loaded, after a message naming it; KR_START_FAILED for any other failed
// initialisation.
std::int32_t gcTestAppMain(std::intptr_t);

}  // namespace nonograms
