/*
 * Moves a transform's x and y in a straight line. The constructor places it on the start point.
 * Each tick adds the frame time and writes the clamped interpolation, and the bot completes once
 * the elapsed time reaches the duration.
 */
#include "engine/bots/KCBot_Move.h"

#include "engine/bots/KCBot_Lerp.h"

namespace KAD {

KCBot_Move::KCBot_Move(KS_TRANSFORM3_AUTO* target, const glm::vec3& from, const glm::vec3& to, float duration,
                       float startDelay)
    : KCBot(startDelay), target_(target), from_(from), to_(to), duration_(duration) {
    if (target_ != nullptr) {
        target_->position.x = from.x;
        target_->position.y = from.y;
    }
}

int KCBot_Move::tick(float dt) {
    elapsed_ += dt;
    // A zero duration from data jumps to the end rather than dividing by zero.
    const float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    if (target_ != nullptr) {
        target_->position.x = lerpClamped(from_.x, to_.x, t);
        target_->position.y = lerpClamped(from_.y, to_.y, t);
    }
    if (elapsed_ < duration_) return 0;
    complete();
    return DONE;
}

// This only sets the elapsed time to the duration. The next tick then reaches t >= 1, writes the
// end point and completes.
void KCBot_Move::finish() { elapsed_ = duration_; }

}  // namespace KAD
