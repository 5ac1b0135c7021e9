#pragma once
// Waits, then copies a whole value onto a target ("bot_sleep_template").
// Windows use it to put a window back to its resting transform at the end of
// a transition.

#include "engine/bots/KCEngineBot.h"

namespace KAD {

template <class T>
class KT_BOT_SLEEP : public KCEngineBot {
public:
    KT_BOT_SLEEP(float duration, T* target, const T& value)
        : KCEngineBot("bot_sleep_template", 0.0f), target_(target), value_(value), remaining_(duration) {}

protected:
    int tick(float dt) override {
        remaining_ -= dt;
        if (remaining_ > 0.0f) return 0;
        if (target_ != nullptr) *target_ = value_;
        complete();
        return DONE;
    }

private:
    T* target_;
    T value_;
    float remaining_;
};

}  // namespace KAD
