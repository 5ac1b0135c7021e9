#pragma once
// Engine initialisation, main loop and shutdown. Initialisation creates the
// engine's services in a fixed order (input state, window, graphics device,
// frame clock, sound, resource cache) and ends by calling the game's CB_INIT;
// shutdown removes them again. Both run on the main thread.

#include <cstdint>
#include <string>

namespace KAD {

// The result of CB_INIT, KR_MISSING when it is not installed, or -1 (after a
// message) when a bad engine key, the window or the graphics device stops
// the start. The services made before a failure stay until engineShutdown().
std::int32_t engineInitialise(const std::u16string& title);

// Runs the main loop until the running flag is cleared; returns at once when
// initialisation did not create the input state and the device.
void engineRunLoop();

// Writes the "-screenshot" picture if one was asked for, then deletes every
// service. Safe after a partial or failed initialisation; returns 1.
std::int32_t engineShutdown();

// The logical 1024 x 768 screen, windowed or fullscreen at the desktop's
// resolution (letterboxed); nothing happens when that mode is already set.
void engineSetMode(bool fullscreen);

// The colour the device clears each scene to, 0xAARRGGBB.
void engineSetClearColor(std::uint32_t argb);

}  // namespace KAD
