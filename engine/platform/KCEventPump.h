#pragma once
// Turns the window system's events into the input state and the input,
// activation and close callbacks. A key-down is handed to the game together
// with the text it typed: SDL queues that text as a separate event right
// after the key, so the pump pairs the two before calling CB_KEY_DOWN.

#include "engine/platform/KS_INPUT.h"
#include "engine/platform/KS_WINDOW_MODE.h"

#include <SDL2/SDL_events.h>

#include <vector>

namespace KAD {

class KCEventPump {
public:
    KCEventPump(KS_INPUT& input, const KS_WINDOW_MODE& mode) : input_(input), mode_(mode) {}

    // Takes every waiting event from SDL and processes them in order, then
    // frees the text that dropped files and texts carry.
    void pump();
    // The same processing for a given list of events (tests feed these).
    void process(const std::vector<SDL_Event>& events);

private:
    void keyDown(const SDL_KeyboardEvent& key, const SDL_TextInputEvent* text);
    void keyUp(const SDL_KeyboardEvent& key);
    void mouseMoved(const SDL_MouseMotionEvent& motion);
    void button(const SDL_MouseButtonEvent& button, bool down);
    void windowEvent(const SDL_WindowEvent& window, bool& closeRequested);

    KS_INPUT& input_;
    const KS_WINDOW_MODE& mode_;
};

}  // namespace KAD
