#pragma once
// A springy scale pulse: the scale grows from a start to an end value, then
// swings around the end value with a damped wave.

#include "engine/bots/KCBot.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

namespace KAD {

class KCBot_Blob : public KCBot {
public:
    KCBot_Blob(float duration, float amplitude, KS_TRANSFORM3_AUTO* target, float frequency, float damping,
               float startScale, float endScale, float startDelay = 0.0f);

    int tick(float dt) override;
    void finish() override;

    bool loop = false;

private:
    float scaleAt(float p);
    void setScale(float s, float z = 1.0f);

    float duration_, amplitude_, frequency_, damping_, startScale_, endScale_;
    KS_TRANSFORM3_AUTO* target_;
    float elapsed_ = 0.0f;
    bool grown_ = false;
};

}  // namespace KAD
