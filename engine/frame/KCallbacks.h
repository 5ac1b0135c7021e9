#pragma once
// The table through which the engine calls the game: 16 slots, each empty or
// holding one function. The game fills the slots it handles; the engine calls
// them at the moments named below and skips empty ones.

#include <cstdint>
#include <string>

namespace KAD {

enum KE_CALLBACK : int {
    CB_DEVICE_RESET = 1,  // after every creation or reset of the graphics device
    CB_REPOSITORY = 2,    // after the data folder was mounted
    CB_STEP = 3,          // service for a host: one update and one render step
    CB_RELEASE = 4,       // service for a host: release one use of the named resource
    CB_LOOP_BEGIN = 5,    // once, before the first loop pass
    CB_UPDATE = 6,        // every update step
    CB_LOOP_END = 7,      // once, after the loop ended
    CB_RENDER = 8,        // every render step, inside the scene
    CB_INIT = 9,          // last step of engine initialisation; its result is the result
    CB_CLOSE = 10,        // the window got a close request
    CB_MAIN = 11,         // called by the program entry after the command line
    CB_DEACTIVATE = 12,   // the window lost activation or the keyboard focus
    CB_KEY_UP = 13,       // argument: virtual key code (1 left, 2 right, 4 middle button)
    CB_KEY_DOWN = 14,     // argument: virtual key code
    CB_ACTIVATE = 15,     // the window was activated or got the keyboard focus
    CB_MOUSE_MOVE = 16,   // the mouse moved over the window
};
inline constexpr int CALLBACK_SLOTS = 16;

// The argument is pointer-sized, so a slot can receive a pointer (the
// resource name of CB_RELEASE) on a 64-bit machine without truncation.
using KCallbackFunction = std::int32_t (*)(std::intptr_t argument);

struct KS_CALLBACK {
    std::intptr_t userData = 0;  // passed when the engine has no argument of its own
    std::string name;
    KCallbackFunction function = nullptr;
};

void setCallback(int slot, KCallbackFunction function, std::intptr_t userData = 0);
void clearCallback(int slot);
bool hasCallback(int slot);

// Calls the slot with its userData; 0 when the slot is empty.
std::int32_t callCallback(int slot);
// Calls the slot with the argument, or with its userData when the argument is 0.
std::int32_t callCallback(int slot, std::intptr_t argument);

// Empties every slot and puts back the default close handler, which ends the
// process at once with KR_START_FAILED. This is the table's state at start.
void resetCallbacks();

}  // namespace KAD
