/*
 * Runs update and render steps against two budget clocks held in the engine state. Each step adds
 * the real time since its clock's last tick to its accumulator and runs once the next slot of the
 * current second, (count + 1) / rate seconds, is reached; closeBudget then publishes the count and
 * restarts the second. A rate of 0 runs the step on every pass.
 */
#include "engine/frame/KCMainLoop.h"

#include "engine/frame/KCallbacks.h"
#include "engine/frame/KResults.h"

#include <cmath>

namespace KAD {

namespace {
// Closes a budget second once it is used up: publishes the step count and
// starts the next second from zero.
void closeBudget(float& accum, std::int32_t& count, std::int32_t& fps) {
    if (accum < 1.0f) return;
    fps = count;
    accum = 0;
    count = 0;
}
}  // namespace

KCMainLoop::KCMainLoop(KS_ENGINE& engine, KS_CLOCK& frameClock, KILoopPlatform& platform, KS_TIME_SOURCE time)
    : engine_(engine), frameClock_(frameClock), platform_(platform), time_(std::move(time)) {}

void KCMainLoop::run() {
    start();
    callCallback(CB_LOOP_BEGIN);
    while (engine_.running) {
        updateStep();
        // An update can clear the flag (a close callback, a failed replay), and then no scene is
        // drawn after it.
        if (!engine_.running) break;
        renderStep();
    }
    callCallback(CB_LOOP_END);
}

void KCMainLoop::start() {
    const std::uint32_t now = time_.now();
    engine_.loopClock = makeClock(now);
    engine_.renderClock = makeClock(now);
    engine_.running = true;
}

std::int32_t KCMainLoop::step() {
    if (!engine_.running) return KR_NOT_RUNNING;
    updateStep();
    renderStep();
    // 1 even when neither step was due.
    return 1;
}

void KCMainLoop::updateStep() {
    if (!updateDue()) return;
    ++engine_.updateCount;
    // The step that reaches a full second counts in it: at rate 60 the 60th step publishes 60 and
    // restarts both counters at zero.
    closeBudget(engine_.updateAccum, engine_.updateCount, engine_.updateFps);
    callCallback(CB_UPDATE);
    platform_.processInput();
}

void KCMainLoop::renderStep() {
    if (!renderDue()) return;
    // A scene that did not begin counts nothing and leaves the frame clock untouched, though
    // renderAccum has advanced.
    if (platform_.beginScene() != 1) return;
    ++engine_.renderCount;
    closeBudget(engine_.renderAccum, engine_.renderCount, engine_.renderFps);
    tickClock(frameClock_, time_.now());
    callCallback(CB_RENDER);
    platform_.endScene();
}

bool KCMainLoop::updateDue() {
    engine_.updateAccum += tickClock(engine_.loopClock, time_.now());
    if (engine_.updateRate == 0) return true;
    // At rate 60 with 29 steps done, the next slot is 30/60 = 0.5 s; with 0.48 s accumulated it
    // sleeps about 20 ms.
    const float next = static_cast<float>(engine_.updateCount + 1) / static_cast<float>(engine_.updateRate);
    if (next <= engine_.updateAccum) return true;
    // Rounded up, so the loop wakes when the step is due instead of waking
    // a fraction of a millisecond early and spinning.
    time_.sleep(static_cast<std::uint32_t>(std::ceil((next - engine_.updateAccum) * 1000.0f)));
    // The render step of the same pass still runs after the sleep, so the update's sleep paces the
    // whole loop.
    return false;
}

bool KCMainLoop::renderDue() {
    engine_.renderAccum += tickClock(engine_.renderClock, time_.now());
    if (engine_.renderRate == 0) return true;
    const float next = static_cast<float>(engine_.renderCount + 1) / static_cast<float>(engine_.renderRate);
    return next <= engine_.renderAccum;
}

}  // namespace KAD
