/*
 * Scales a transform in two phases over a duration. First the scale grows linearly towards the end
 * value, then it follows a sine wave around the end value, divided by an exponential damping term.
 * Once the time exceeds the duration, the bot either completes or restarts when loop is set.
 */
#include "engine/bots/KCBot_Blob.h"

#include <cmath>

namespace KAD {

namespace {
constexpr float kTwoPi = 6.2831855f;
}  // namespace

KCBot_Blob::KCBot_Blob(float duration, float amplitude, KS_TRANSFORM3_AUTO* target, float frequency, float damping,
                       float startScale, float endScale, float startDelay)
    : KCBot(startDelay),
      duration_(duration),
      amplitude_(amplitude),
      frequency_(frequency),
      damping_(damping),
      startScale_(startScale),
      endScale_(endScale),
      target_(target) {
    name = "KCBot_Blob";
    // Set at construction, so the target already shows the start scale during the start delay.
    setScale(startScale_);
}

void KCBot_Blob::setScale(float s, float z) {
    if (target_ != nullptr) target_->scale = {s, s, z};
}

float KCBot_Blob::scaleAt(float p) {
    if (!grown_) {
        // Growth is scaled by frequency: with start 0, end 1 and frequency 2, the scale reaches 1
        // at p = 0.5, and the next call switches to the wave.
        const float scale = startScale_ + (endScale_ - startScale_) * p * frequency_;
        if (scale >= endScale_) grown_ = true;
        return scale;
    }
    // With damping 1 at p = 0.5, damp is e^π ≈ 23.1, so the wave has shrunk to about 1/23 of
    // amplitude; a negative damping makes damp tiny instead.
    float damp = std::exp(p * kTwoPi * damping_);
    if (std::fabs(damp) < 0.001f) damp = 0.0f;
    // A wave damped to nothing has settled: dividing by the zero would give
    // an infinite scale.
    if (damp == 0.0f) return endScale_;
    return std::sin(frequency_ * kTwoPi * p) * amplitude_ / damp + endScale_;
}

int KCBot_Blob::tick(float dt) {
    // The check comes before elapsed_ grows, so the scale is only computed while elapsed_ ≤
    // duration_, which keeps p ≤ 1.
    if (elapsed_ > duration_) {
        if (!loop) {
            complete();
            return DONE;
        }
        // Looping resets both phase and time, so the next cycle grows again from the start scale.
        grown_ = false;
        elapsed_ = 0.0f;
        setScale(startScale_);
        return 0;
    }
    // A zero duration avoids the division and uses p = 1 directly.
    const float p = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    setScale(scaleAt(p));
    elapsed_ += dt;
    return 0;
}

void KCBot_Blob::finish() {
    // A looping blob ignores finish and keeps pulsing.
    if (loop) return;
    elapsed_ = duration_;
    setScale(endScale_, 0.0f);
}

}  // namespace KAD
