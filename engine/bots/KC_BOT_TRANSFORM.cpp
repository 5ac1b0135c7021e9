/*
 * Blends a target transform's pivot, position, rotation and scale component by component, from the
 * state captured at start to an end fixed in world space at construction. The blend factor t is
 * the elapsed share of the duration. The finish step puts the target on the end values and drops
 * it.
 */
#include "engine/bots/KC_BOT_TRANSFORM.h"

#include "engine/bots/KCBot_Lerp.h"

namespace KAD {

namespace {
glm::vec3 blend(const glm::vec3& from, const glm::vec3& to, float t) {
    return {lerpClamped(from.x, to.x, t), lerpClamped(from.y, to.y, t), lerpClamped(from.z, to.z, t)};
}
}  // namespace

KC_BOT_TRANSFORM::KC_BOT_TRANSFORM(float duration, KS_TRANSFORM3_AUTO* target, const KS_TRANSFORM3_AUTO& end,
                                   float startDelay)
    : KCEngineBot("bot_transform", startDelay), target_(target), end_(worldTransform(end)), duration_(duration) {
    captureIfNoDelay();
}

void KC_BOT_TRANSFORM::captureStart() {
    if (target_ != nullptr) start_ = *target_;
    runCallback(startCallback);
}

int KC_BOT_TRANSFORM::tick(float dt) {
    elapsed_ += dt;
    // The test is strictly greater, so a tick landing exactly on the duration still draws t = 1
    // and the next tick finishes.
    if (elapsed_ > duration_) {
        finish();
        return DONE;
    }
    if (target_ == nullptr) return 0;
    // A zero duration gets here only while no time has elapsed; t = 1 avoids dividing by zero.
    const float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    target_->position = blend(start_.position, end_.position, t);
    target_->scale = blend(start_.scale, end_.scale, t);
    target_->rotation = blend(start_.rotation, end_.rotation, t);
    target_->pivot = blend(start_.pivot, end_.pivot, t);
    return 0;
}

void KC_BOT_TRANSFORM::finish() {
    if (target_ != nullptr) {
        target_->pivot = end_.pivot;
        target_->position = end_.position;
        target_->rotation = end_.rotation;
        target_->scale = end_.scale;
    }
    target_ = nullptr;
    complete();
    // Puts the elapsed time past the duration, so any later tick takes the finish branch and moves
    // nothing.
    elapsed_ = duration_ + 1.0f;
}

}  // namespace KAD
