#pragma once
// One input event in the engine's own terms: a window system event after
// translation (virtual-key codes, logical pointer pixels, UTF-8 typed text).
// The event pump applies these to the input state and the callbacks, and an
// input log records and replays them, so a replayed event takes exactly the
// path of a real one.

#include <string>

namespace KAD {

struct KS_INPUT_EVENT {
    enum class Kind { Move, KeyDown, KeyUp, ButtonDown, ButtonUp, Activate, Deactivate, Close };

    Kind kind = Kind::Move;
    int code = 0;      // virtual-key code of a key, 1/2/4 for a button
    int x = 0, y = 0;  // logical pixel of a move
    std::string text;  // what a key-down typed, UTF-8

    bool operator==(const KS_INPUT_EVENT&) const = default;
};

}  // namespace KAD
