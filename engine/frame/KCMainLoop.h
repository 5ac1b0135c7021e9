#pragma once
// The main loop: an update step and a render step per pass, each held to its
// rate by a budget that restarts every second.
//
// The update step sleeps until its next slot; input callbacks run from it.
// The render step never sleeps. Both budgets count real time, and the frame
// clock ticks once per render step, so the frame delta the game reads in its
// render callback (where it does its per-frame work) is the real time since
// the previous render step, capped. Game time therefore follows real time
// whether or not presenting waits for the display's refresh.

#include "engine/frame/KILoopPlatform.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/frame/KS_TIME_SOURCE.h"

#include <cstdint>

namespace KAD {

class KCMainLoop {
public:
    KCMainLoop(KS_ENGINE& engine, KS_CLOCK& frameClock, KILoopPlatform& platform, KS_TIME_SOURCE time);

    // Sets the running flag, calls CB_LOOP_BEGIN, runs passes until the flag
    // is cleared, then calls CB_LOOP_END.
    void run();
    // Sets the running flag and starts both budget clocks at the current time.
    void start();
    // One update step and one render step: KR_NOT_RUNNING when the engine is
    // not running (nothing runs), else 1.
    std::int32_t step();

    void updateStep();
    void renderStep();

private:
    bool updateDue();
    bool renderDue();

    KS_ENGINE& engine_;
    KS_CLOCK& frameClock_;
    KILoopPlatform& platform_;
    KS_TIME_SOURCE time_;
};

}  // namespace KAD
