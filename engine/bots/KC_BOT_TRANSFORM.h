#pragma once
// Blends a transform's pivot, position, rotation and scale to an end
// transform ("bot_transform"); the parent link is left as it is.

#include "engine/bots/KCEngineBot.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

namespace KAD {

class KC_BOT_TRANSFORM : public KCEngineBot {
public:
    // The end is the world value of `end` at construction.
    KC_BOT_TRANSFORM(float duration, KS_TRANSFORM3_AUTO* target, const KS_TRANSFORM3_AUTO& end,
                     float startDelay = 0.0f);

    // Runs when the start state is taken; a bot without delay takes it while
    // being made, before this can be filled.
    KS_CALLBACK startCallback;

protected:
    void captureStart() override;
    int tick(float dt) override;
    // Puts the target on the end values and lets it go.
    void finish() override;

private:
    KS_TRANSFORM3_AUTO* target_;
    KS_TRANSFORM3_AUTO start_, end_;
    float duration_, elapsed_ = 0.0f;
};

}  // namespace KAD
