/*
 * Implements the shared bot life cycle. message routes update to the delay countdown and then to
 * tick with the global frame delta. It also stores a handed-over completion callback and forwards
 * finish. complete guards the callback so it runs once.
 */
#include "engine/bots/KCEngineBot.h"

#include "engine/frame/KEngineGlobals.h"

#include <bit>

namespace KAD {

KCEngineBot::KCEngineBot(const char* botName, float startDelay) : startDelay_(startDelay) {
    name = botName;
    priority = std::bit_cast<float>(0x7F7FC99Eu);  // 3.4e38
    drawLayer = 0;
}

void KCEngineBot::captureIfNoDelay() {
    if (startDelay_ <= 0.0f) captureStart();
}

int KCEngineBot::message(int code, const glm::vec3&, std::intptr_t data) {
    switch (code) {
        case MSG::UPDATE:
            if (startDelay_ > 0.0f) {
                // The update that takes the delay to 0 or below captures the start state but does
                // not tick; ticking begins on the following update. For example, a delay of 0.05
                // with a frame delta of 0.1 goes to -0.05, captures, and answers 0.
                startDelay_ -= gFrameDelta;
                if (startDelay_ <= 0.0f) captureStart();
                return 0;
            }
            return tick(gFrameDelta);
        case MSG::SET_COMPLETION:
            // A data value of zero leaves the current callback in place.
            if (data != 0) completion_ = *reinterpret_cast<const KS_CALLBACK*>(data);
            return 0;
        case MSG::FINISH:
            finish();
            return 0;
        default:
            return 0;
    }
}

void KCEngineBot::complete() {
    if (completed_) return;
    completed_ = true;
    runCallback(completion_);
}

void runCallback(const KS_CALLBACK& callback) {
    if (callback.function != nullptr) callback.function(callback.userData);
}

}  // namespace KAD
