/*
 * Drives a transform back and forth by chaining child KCBot_Move legs. start launches the first
 * leg from begin_ toward end_. Each leg's completion flips goal_ and launches the next leg after
 * legDelay_. That leg starts from wherever the transform actually stands.
 */
#include "engine/bots/KCBot_MoveLoop.h"

#include "engine/bots/KCBot_Move.h"

namespace KAD {

KCBot_MoveLoop::KCBot_MoveLoop(KS_TRANSFORM3_AUTO* target, const glm::vec3& begin, const glm::vec3& end, float duration,
                               float legDelay, float startDelay)
    : KCBot(startDelay),
      target_(target),
      begin_(begin),
      end_(end),
      goal_(end),
      duration_(duration),
      legDelay_(legDelay) {}

void KCBot_MoveLoop::startLeg(const glm::vec3& from, float delay) {
    auto* leg = children().add(std::make_unique<KCBot_Move>(target_, from, goal_, duration_, delay));
    leg->completion = [this] { onLegEnd(); };
}

void KCBot_MoveLoop::start() {
    goal_ = end_;
    startLeg(begin_, 0.0f);
}

void KCBot_MoveLoop::onLegEnd() {
    // The flip must come before startLeg, because startLeg reads goal_ as the new leg's end. For
    // example, after a leg to end_, goal_ becomes begin_.
    goal_ = goal_ == end_ ? begin_ : end_;
    startLeg(target_ != nullptr ? target_->position : goal_, legDelay_);
    // The callback is copied first, so it may replace completion without destroying the function
    // that is running.
    if (const std::function<void()> fire = completion) fire();
}

int KCBot_MoveLoop::tick(float) { return children().empty() ? DONE : 0; }

// This drops the running leg without starting another, so tick sees no children and answers DONE.
void KCBot_MoveLoop::finish() { children().clear(); }

}  // namespace KAD
