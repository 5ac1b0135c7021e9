#pragma once
// The flying hint: the "hint" animation flies from its own place on the
// screen to the chosen cell along a cubic curve, trailing particles, and
// bursts into the finishing particles when it arrives.

#include "engine/bots/G_EFFECT_BASE.h"
#include "engine/core/Closure.h"
#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/G_PARTICLES.h"
#include "game/puzzle/gcElement.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <utility>

namespace nonograms {

class gcHintFlight {
public:
    gcHintFlight();
    ~gcHintFlight();
    gcHintFlight(const gcHintFlight&) = delete;
    gcHintFlight& operator=(const gcHintFlight&) = delete;

    // "hint_fly": "deflection1", "deflection2", "speed" and the emitters
    // "particles_follow" and "particles_finish"; the flying picture is the
    // "hint" animation, which starts every flight where the file placed it.
    // Empty on success, otherwise what is out of range. Stops a flight.
    std::string load(const pugi::xml_node& hintFly, const KAD::G_ANIMATION& hint);
    // Flies to the cell's centre at the loaded speed; the control points lie
    // at a third and two thirds of the way, their y moved by the deflections.
    // onArrived(cell) runs on arrival, after the burst has started and the
    // trail stopped. A flight already under way is replaced; its callback
    // never runs.
    void start(gcElement& cell, KAD::Closure<void(gcElement*)> onArrived);
    void update();
    void draw();
    // A closed level: the flight ends, onArrived never runs, the emitters
    // stop and their particles go.
    void stop();
    bool busy() const { return effect_ != nullptr; }

    void acquireTextures();
    void releaseTextures();

    // The curve of a flight from `from` to `to`: the two control points.
    std::pair<glm::vec3, glm::vec3> controlPoints(const glm::vec3& from, const glm::vec3& to) const;
    const KAD::G_ANIMATION& animation() const { return animation_; }
    const KAD::G_PARTICLES& followEmitter() const { return follow_; }
    const KAD::G_PARTICLES& finishEmitter() const { return finish_; }

private:
    void arrived(gcElement* cell);

    KAD::G_ANIMATION animation_;
    glm::vec3 home_{0.0f};  // where every flight starts: the animation's place in the file
    KAD::G_PARTICLES follow_;
    KAD::G_PARTICLES finish_;
    int deflection1_ = 0;
    int deflection2_ = 0;
    float speed_ = 0.0f;
    std::unique_ptr<KAD::G_EFFECT_T<gcElement*>> effect_;
    KAD::Closure<void(gcElement*)> onArrived_;
};

}  // namespace nonograms
