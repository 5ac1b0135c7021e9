#pragma once
// Waits a duration, then calls its completion callback and ends.

#include "engine/bots/KCBot.h"

namespace KAD {

class KCBot_Tick : public KCBot {
public:
    explicit KCBot_Tick(float duration, float startDelay = 0.0f) : KCBot(startDelay), duration_(duration) {}

    int tick(float dt) override {
        elapsed_ += dt;
        if (elapsed_ < duration_) return 0;
        complete();
        return DONE;
    }
    void finish() override { elapsed_ = duration_; }

private:
    float duration_, elapsed_ = 0.0f;
};

}  // namespace KAD
