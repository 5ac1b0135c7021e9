#pragma once
// Bots that move a value linearly from one end to the other over a duration:
// KCBot_LerpTick hands each value to an apply function, KCBot_LerpT writes it
// through a pointer.

#include "engine/bots/KCBot.h"
#include "engine/graphics/KGraphicsTypes.h"

#include <functional>

namespace KAD {

inline float lerpValue(float from, float to, float t) { return from + (to - from) * t; }
inline KS_VECTOR2 lerpValue(const KS_VECTOR2& from, const KS_VECTOR2& to, float t) {
    return {lerpValue(from.x, to.x, t), lerpValue(from.y, to.y, t)};
}
inline KS_COLORf lerpValue(const KS_COLORf& from, const KS_COLORf& to, float t) {
    return {lerpValue(from.r, to.r, t), lerpValue(from.g, to.g, t), lerpValue(from.b, to.b, t),
            lerpValue(from.a, to.a, t)};
}

// The value at t, exactly from at t <= 0 and exactly to at t >= 1.
template <class T>
T lerpClamped(const T& from, const T& to, float t) {
    if (!(t > 0.0f)) return from;
    if (t >= 1.0f) return to;
    return lerpValue(from, to, t);
}

template <class T>
class KCBot_LerpTick : public KCBot {
public:
    using Apply = std::function<void(const T&)>;

    KCBot_LerpTick(float duration, const T& from, const T& to, float startDelay, Apply apply)
        : KCBot(startDelay), from_(from), to_(to), current_(from), duration_(duration), apply_(std::move(apply)) {}

    int tick(float dt) override {
        elapsed_ += dt;
        if (elapsed_ >= duration_) {
            finish();
            return DONE;
        }
        current_ = lerpClamped(from_, to_, elapsed_ / duration_);
        if (apply_) apply_(current_);
        return 0;
    }

    // Applies the end value at once; the elapsed time is kept.
    void finish() override {
        current_ = to_;
        if (apply_) apply_(to_);
        complete();
    }

    const T& current() const { return current_; }

private:
    T from_, to_, current_;
    float duration_;
    float elapsed_ = 0.0f;
    Apply apply_;
};

template <class T>
class KCBot_LerpT : public KCBot {
public:
    KCBot_LerpT(T* target, const T& from, const T& to, float duration, float startDelay)
        : KCBot(startDelay), from_(from), to_(to), duration_(duration), target_(target) {}

    int tick(float dt) override {
        elapsed_ += dt;
        // A zero duration jumps to the end rather than dividing by zero.
        const float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
        if (target_ != nullptr) *target_ = lerpClamped(from_, to_, t);
        if (elapsed_ >= duration_) {
            finish();
            return DONE;
        }
        return 0;
    }

    void finish() override {
        elapsed_ = duration_;
        complete();
    }

private:
    T from_, to_;
    float duration_;
    T* target_;
    float elapsed_ = 0.0f;
};

}  // namespace KAD
