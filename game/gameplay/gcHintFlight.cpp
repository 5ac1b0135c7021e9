#include "game/gameplay/gcHintFlight.h"

#include "engine/bots/KC_BOT_BEZIER.h"
#include "engine/resources/KXmlValue.h"

#include <cmath>

namespace nonograms {

namespace {

constexpr float kMaxSpeed = 1.0e6f;  // pixels per second; far beyond any screen
constexpr float kBurstSeconds = 0.5f;
constexpr float kOffScreen = -500.0f;

}  // namespace

gcHintFlight::gcHintFlight() = default;

gcHintFlight::~gcHintFlight() = default;

// Without the element the flight keeps no deflection and lasts the movers'
// default second.
std::string gcHintFlight::load(const pugi::xml_node& hintFly, const KAD::G_ANIMATION& hint) {
    stop();
    animation_ = hint;
    home_ = animation_.transform->position;
    if (!hintFly) return {};
    if (hintFly.attribute("speed")) {
        const float speed = KAD::attrFloat(hintFly, "speed");
        if (!(std::isfinite(speed) && speed >= 1.0f && speed <= kMaxSpeed))
            return "hint_fly: \"speed\" must be from 1 to 1000000 pixels per second";
        speed_ = speed;
    }
    deflection1_ = KAD::attrIntIn(hintFly, "deflection1", KAD::kPixelOffsets);
    deflection2_ = KAD::attrIntIn(hintFly, "deflection2", KAD::kPixelOffsets);
    if (const pugi::xml_node follow = hintFly.child("particles_follow")) follow_.load(follow);
    if (const pugi::xml_node finish = hintFly.child("particles_finish")) finish_.load(finish);
    return {};
}

std::pair<glm::vec3, glm::vec3> gcHintFlight::controlPoints(const glm::vec3& from, const glm::vec3& to) const {
    glm::vec3 first = from + (to - from) * 0.33f;
    glm::vec3 second = from + (to - from) * 0.66f;
    first.y += static_cast<float>(deflection1_);
    second.y += static_cast<float>(deflection2_);
    return {first, second};
}

void gcHintFlight::start(gcElement& cell, KAD::Closure<void(gcElement*)> onArrived) {
    animation_.transform->position = home_;
    animation_.start();
    // Its first particle is born off the screen; each draw then pulls it to the hint.
    KAD::placeEmitter(follow_.system, kOffScreen, kOffScreen);
    follow_.system.start();
    const glm::vec3 target{cell.center().x, cell.center().y, 0.0f};
    const auto [first, second] = controlPoints(home_, target);
    effect_ = std::make_unique<KAD::G_EFFECT_T<gcElement*>>();
    effect_->addStage(&cell, KAD::Closure<void(gcElement*)>(this, &gcHintFlight::arrived));
    effect_->addBot(
        std::make_unique<KAD::KC_BOT_MOVE_CUBEBEZIER>(animation_.transform, first, second, target, 0.0f, speed_));
    onArrived_ = onArrived;
}

// The running flight is held here while it runs, so an arrival callback that
// stops or starts a flight never frees the one still returning.
void gcHintFlight::update() {
    if (std::unique_ptr<KAD::G_EFFECT_T<gcElement*>> running = std::move(effect_)) {
        if (!running->update() && effect_ == nullptr) effect_ = std::move(running);
    }
    follow_.system.update();
    finish_.system.update();
    animation_.update();
}

void gcHintFlight::arrived(gcElement* cell) {
    const glm::vec3& at = animation_.transform->position;
    KAD::placeEmitter(finish_.system, at.x, at.y);
    finish_.system.emitFor(kBurstSeconds);
    follow_.system.stop();
    const KAD::Closure<void(gcElement*)> report = onArrived_;
    onArrived_ = {};
    report(cell);
}

// The picture only while it flies; the particles as long as they live.
void gcHintFlight::draw() {
    if (busy()) {
        animation_.draw();
        const glm::vec3& at = animation_.transform->position;
        KAD::placeEmitter(follow_.system, at.x, at.y);
    }
    finish_.system.draw();
    follow_.system.draw();
}

void gcHintFlight::stop() {
    effect_.reset();
    onArrived_ = {};
    for (KAD::G_PARTICLES* emitter : {&follow_, &finish_}) {
        emitter->system.stop();
        emitter->system.clearParticles();
    }
}

void gcHintFlight::acquireTextures() {
    animation_.acquireTexture();
    follow_.acquireTexture();
    finish_.acquireTexture();
}

void gcHintFlight::releaseTextures() {
    animation_.releaseTexture();
    follow_.releaseTexture();
    finish_.releaseTexture();
}

}  // namespace nonograms
