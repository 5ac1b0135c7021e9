#pragma once
// Turns the window system's events into the input state and the input,
// activation and close callbacks, in two stages: translation into engine
// input events, then applying them. Between the two an input log may record
// the events or put replayed ones in their place. A key-down is handed to the
// game together with the text it typed: SDL queues that text as a separate
// event right after the key, so translation pairs the two.

#include "engine/platform/KS_INPUT.h"
#include "engine/platform/KS_INPUT_EVENT.h"
#include "engine/platform/KS_WINDOW_MODE.h"

#include <SDL2/SDL_events.h>

#include <vector>

namespace KAD {

class KCEventPump {
public:
    KCEventPump(KS_INPUT& input, const KS_WINDOW_MODE& mode) : input_(input), mode_(mode) {}

    // Takes every waiting event from SDL, translated, and frees the text that
    // dropped files and texts carry.
    std::vector<KS_INPUT_EVENT> poll();
    // SDL events in engine terms. Events the engine does not use are left
    // out, and a close arrives once, last, however SDL reported it.
    std::vector<KS_INPUT_EVENT> translate(const std::vector<SDL_Event>& events) const;
    // Updates the input state and calls the callbacks, event by event.
    void apply(const std::vector<KS_INPUT_EVENT>& events);
    void pump() { apply(poll()); }
    // translate() then apply() (tests feed these).
    void process(const std::vector<SDL_Event>& events) { apply(translate(events)); }

private:
    void keyDown(const KS_INPUT_EVENT& key);

    KS_INPUT& input_;
    const KS_WINDOW_MODE& mode_;
};

}  // namespace KAD
