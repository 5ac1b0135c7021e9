/*
 * KC_BOT_MOVE interpolates a transform on all three axes, from its captured position to an
 * absolute point. KC_BOT_MOVE_ON answers messages itself. It adds a fixed x,y offset spread evenly
 * over its time and runs its own completion callback.
 */
#include "engine/bots/KC_BOT_MOVE.h"

#include "engine/bots/KCBot_Lerp.h"
#include "engine/frame/KEngineGlobals.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace KAD {

KC_BOT_MOVE::KC_BOT_MOVE(float duration, float speed, KS_TRANSFORM3_AUTO* target, float endX, float endY, float endZ,
                         float startDelay)
    : KCEngineBot("bot_move", startDelay), target_(target), to_(endX, endY, endZ), duration_(duration) {
    // With no duration, the time is the end point's distance from the origin over the speed, or 1
    // without a speed. For example, end (3,4,0) at speed 2 gives 2.5.
    if (duration_ == 0.0f) duration_ = speed == 0.0f ? 1.0f : glm::length(to_) / speed;
    captureIfNoDelay();
}

void KC_BOT_MOVE::captureStart() {
    if (target_ != nullptr) from_ = target_->position;
}

int KC_BOT_MOVE::tick(float dt) {
    // The test is strict, so the tick where elapsed equals duration still writes t = 1 and the bot
    // ends on the next one.
    if (elapsed_ > duration_) {
        finish();
        return DONE;
    }
    const float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    if (target_ != nullptr) {
        target_->position = {lerpClamped(from_.x, to_.x, t), lerpClamped(from_.y, to_.y, t),
                             lerpClamped(from_.z, to_.z, t)};
    }
    // Time is added after writing, so the first tick writes the start position.
    elapsed_ += dt;
    return 0;
}

void KC_BOT_MOVE::finish() {
    // Setting elapsed past the duration makes any later tick finish at once. Clearing target_
    // stops all further writes.
    elapsed_ = duration_ + 1.0f;
    if (target_ != nullptr) target_->position = to_;
    target_ = nullptr;
    complete();
}

KC_BOT_MOVE_ON::KC_BOT_MOVE_ON(float duration, float speed, KS_TRANSFORM3_AUTO* target, float offsetX, float offsetY)
    : target_(target), offsetX_(offsetX), offsetY_(offsetY), speed_(speed), total_(duration) {
    const float length = std::sqrt(offsetX * offsetX + offsetY * offsetY);
    // For example, offset (3,4) with duration 0 and speed 5 gives a total of 1. Duration 2 with
    // speed 0 gives speed 2.5.
    if (total_ == 0.0f) {
        if (speed_ == 0.0f) {
            total_ = 1.0f;
            speed_ = length;
        } else {
            total_ = length / speed_;
        }
    } else if (speed_ == 0.0f) {
        speed_ = length / total_;
    }
    remaining_ = total_;
}

int KC_BOT_MOVE_ON::message(int code, const glm::vec3&, std::intptr_t data) {
    // After storing the callback, control falls through; only update does any further work.
    if (code == MSG::SET_COMPLETION && data != 0) completion_ = *reinterpret_cast<const KS_CALLBACK*>(data);
    if (code != MSG::UPDATE) return 0;
    const float dt = gFrameDelta;
    remaining_ -= dt;
    if (remaining_ < 0.0f) {
        runCallback(completion_);
        return DONE;
    }
    // Each update moves by offset over total times the frame delta. For example, an x offset of 3
    // over a total of 1.5 moves 2 units per second.
    if (target_ != nullptr && total_ > 0.0f) {
        target_->position.x += offsetX_ / total_ * dt;
        target_->position.y += offsetY_ / total_ * dt;
    }
    return 0;
}

}  // namespace KAD
