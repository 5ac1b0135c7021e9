/*
 * Moves a transform along a Bezier curve. The curve's start is captured from the target when the
 * delay ends, or at construction when there is none. captureStart fills in whichever of duration
 * and speed is 0 from the straight distance. step adds the curve's change between two parameters
 * to the position, so the target travels relative to where it stands. The cubic bot completes on
 * the tick after its time runs out; the quadratic one snaps to the end point on the tick its time
 * is used up.
 */
#include "engine/bots/KC_BOT_BEZIER.h"

#include <glm/geometric.hpp>

namespace KAD {

KCBezierBot::KCBezierBot(const char* botName, KS_TRANSFORM3_AUTO* target, const glm::vec3& end, float duration,
                         float speed, float startDelay)
    : KCEngineBot(botName, startDelay), target_(target), end_(end), duration_(duration), speed_(speed) {}

void KCBezierBot::captureStart() {
    // Without a target, the start stays at the origin and the distance is measured from there.
    if (target_ != nullptr) start_ = target_->position;
    const float distance = glm::length(end_ - start_);
    if (duration_ != 0.0f && speed_ != 0.0f) return;  // both given: the bot ends at its next tick
    // For example, a distance of 10 with duration 2 gives speed 5. Duration 0 with speed 4 gives
    // duration 2.5. Both 0 give duration 1 and speed 10.
    if (duration_ != 0.0f) {
        speed_ = distance / duration_;
    } else if (speed_ == 0.0f) {
        duration_ = 1.0f;
        speed_ = distance;
    } else {
        duration_ = distance / speed_;
    }
    remaining_ = duration_;
    u_ = 0.0f;
}

void KCBezierBot::step(float dt) {
    // u grows by dt over duration with no clamp. For example, duration 2 and dt 0.1 step u by
    // 0.05.
    const float next = u_ + dt / duration_;
    if (target_ != nullptr) target_->position += curve(next) - curve(u_);
    u_ = next;
}

KC_BOT_MOVE_CUBEBEZIER::KC_BOT_MOVE_CUBEBEZIER(KS_TRANSFORM3_AUTO* target, const glm::vec3& control1,
                                               const glm::vec3& control2, const glm::vec3& end, float duration,
                                               float speed, float startDelay)
    : KCBezierBot("bot_move_cubebezier", target, end, duration, speed, startDelay), c1_(control1), c2_(control2) {
    captureIfNoDelay();
}

glm::vec3 KC_BOT_MOVE_CUBEBEZIER::curve(float u) const {
    const float v = 1.0f - u;
    return start_ * (v * v * v) + c1_ * (3.0f * u * v * v) + c2_ * (3.0f * u * u * v) + end_ * (u * u * u);
}

int KC_BOT_MOVE_CUBEBEZIER::tick(float dt) {
    // The check comes before the step, so the end point is reached only through accumulated steps,
    // never written directly.
    if (remaining_ <= 0.0f) {
        remaining_ = 0.0f;
        complete();
        return DONE;
    }
    step(dt);
    remaining_ -= dt;
    return 0;
}

void KC_BOT_MOVE_CUBEBEZIER::finish() {
    remaining_ = 0.0f;
    complete();
}

KC_BOT_MOVE_QUADBEZIER::KC_BOT_MOVE_QUADBEZIER(KS_TRANSFORM3_AUTO* target, const glm::vec3& control,
                                               const glm::vec3& end, float duration, float speed, float startDelay)
    : KCBezierBot("bot_move_quadbezier", target, end, duration, speed, startDelay), c_(control) {
    captureIfNoDelay();
}

glm::vec3 KC_BOT_MOVE_QUADBEZIER::curve(float u) const {
    const float v = 1.0f - u;
    return start_ * (v * v) + c_ * (2.0f * u * v) + end_ * (u * u);
}

int KC_BOT_MOVE_QUADBEZIER::tick(float dt) {
    // The countdown runs before the check, so on the tick that uses up the time, finish writes
    // end_ instead of stepping.
    if (remaining_ > 0.0f) remaining_ -= dt;
    if (remaining_ <= 0.0f) {
        finish();
        return DONE;
    }
    step(dt);
    return 0;
}

void KC_BOT_MOVE_QUADBEZIER::finish() {
    remaining_ = 0.0f;
    // The absolute end point replaces the position.
    if (target_ != nullptr) target_->position = end_;
    complete();
}

}  // namespace KAD
