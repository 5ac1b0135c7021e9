#include "engine/bots/KCBot.h"

#include "engine/bots/KCTimer.h"
#include "engine/frame/KEngineGlobals.h"

namespace KAD {

KCBot::KCBot(float startDelay) : startDelay_(startDelay) {
    children_.add(std::make_unique<KCTimer>(startDelay, [this] { begin(); }));
}

void KCBot::begin() {
    started_ = true;
    start();
}

int KCBot::message(int code, const glm::vec3&, std::intptr_t) {
    if (code == MSG::FINISH) {
        finish();
        return 0;
    }
    if (code != MSG::UPDATE) return 0;
    // The tick starts one update after the start, as the timer fires inside
    // the children's pass.
    const bool wasStarted = started_;
    children_.update();
    return wasStarted ? tick(gFrameDelta) : 0;
}

void KCBot::complete() {
    if (completed_) return;
    completed_ = true;
    if (const std::function<void()> fire = completion) fire();
}

}  // namespace KAD
