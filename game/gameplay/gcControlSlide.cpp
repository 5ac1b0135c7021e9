/*
 * Moves a control between its shown place and that place plus an offset, tracked as away_ from 0
 * (shown) to 1 (away). A lerp bot drives each slide, and every step goes through apply, which sets
 * the position and the alpha together. attach must come after load, since it ends with a jump away
 * that uses the loaded offset.
 */
#include "game/gameplay/gcControlSlide.h"

#include "engine/bots/KCBot_Lerp.h"
#include "game/gameplay/gcDataValues.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace nonograms {

namespace {

constexpr float kMaxSpeed = 100000.0f;  // pixels per second
constexpr float kMaxDelay = 60.0f;      // seconds
constexpr float kMaxOffset = 4096.0f;   // pixels

}  // namespace

void gcControlSlide::load(const pugi::xml_node& root, gcDataValues& values) {
    speed_ = values.real(root, "speed", 0.0f, kMaxSpeed);
    delay_ = values.real(root, "delay", 0.0f, kMaxDelay);
    offset_ = glm::vec3(0.0f);
    // Without the attribute the offset stays zero, so the control only fades.
    if (root.attribute("slide")) offset_ = glm::vec3(values.realPair(root, "slide", -kMaxOffset, kMaxOffset), 0.0f);
}

void gcControlSlide::attach(KAD::KS_TRANSFORM3_AUTO* target, Alpha alpha) {
    target_ = target;
    shown_ = target->position;
    alpha_ = std::move(alpha);
    jump(false);
}

// The time is the distance left over the speed; a speed of 0 means no slide.
void gcControlSlide::slide(bool in, std::function<void()> arrived) {
    bots_.clear();
    const float to = in ? 0.0f : 1.0f;
    // A slide that starts part way takes only its share of the time: with an offset of length 300,
    // away 0.4 and speed 600, a slide in covers 120 pixels in 0.2 seconds.
    const float distance = glm::length(offset_) * std::abs(to - away_);
    const float seconds = speed_ > 0.0f ? distance / speed_ : 0.0f;
    auto bot = std::make_unique<KAD::KCBot_LerpTick<float>>(seconds, away_, to, in ? delay_ : 0.0f,
                                                            [this](const float& away) { apply(away); });
    bot->completion = std::move(arrived);
    bots_.add(std::move(bot));
}

void gcControlSlide::jump(bool in) {
    bots_.clear();
    apply(in ? 0.0f : 1.0f);
}

void gcControlSlide::apply(float away) {
    away_ = away;
    if (target_ != nullptr) target_->position = shown_ + offset_ * away;
    if (alpha_) alpha_(1.0f - away);
}

}  // namespace nonograms
