#include "engine/bots/KCTimer.h"

#include "engine/frame/KEngineGlobals.h"

namespace KAD {

KCTimer::KCTimer(float duration_, std::function<void()> callback_)
    : duration(duration_), callback(std::move(callback_)) {}

int KCTimer::message(int code, const glm::vec3&, std::intptr_t) {
    if (code == MSG::FINISH) {
        elapsed = duration;
    } else if (code == MSG::UPDATE && active) {
        elapsed += gFrameDelta;
        if (duration <= elapsed) {
            active = false;
            elapsed = 0.0f;
            // A copy: the callback may replace or destroy the timer's own one.
            if (const std::function<void()> fire = callback) fire();
        }
    }
    return 0;
}

}  // namespace KAD
