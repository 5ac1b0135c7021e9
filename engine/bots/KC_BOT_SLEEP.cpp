/*
 * Counts the remaining time down by each tick's length; when it runs out, or on an early finish,
 * it writes its value through the optional target and completes.
 */
#include "engine/bots/KC_BOT_SLEEP.h"

namespace KAD {

KC_BOT_SLEEP::KC_BOT_SLEEP(float duration, const KS_CALLBACK* completion, std::int32_t value)
    : KCEngineBot("bot_sleep", 0.0f), remaining_(duration), value_(value) {
    if (completion != nullptr) setCompletion(*completion);
}

int KC_BOT_SLEEP::tick(float dt) {
    // With a duration of 0.5 and ticks of 0.2 the time left goes 0.3, 0.1, -0.1, so the bot ends
    // on the third tick.
    remaining_ -= dt;
    if (remaining_ > 0.0f) return 0;
    finish();
    return DONE;
}

void KC_BOT_SLEEP::finish() {
    remaining_ = 0.0f;
    if (target != nullptr) *target = value_;
    complete();
}

}  // namespace KAD
