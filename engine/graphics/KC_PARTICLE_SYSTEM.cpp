/*
 * Simulates particles on the processor as a doubly linked list whose nodes are also the device's
 * point nodes, so draw hands the head straight to drawPoints. Each update moves particles whose
 * life fell below zero to a removed list and ages the rest. emit then adds at most one particle,
 * copied from particleTemplate, placed in the emission area and aimed within the spread. The
 * removed list is freed at the end of the frame, and subclasses hook in through particleBorn and
 * particleStep.
 */
#include "engine/graphics/KC_PARTICLE_SYSTEM.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KParticleRandom.h"
#include "engine/resources/KXmlValue.h"

#include <cmath>

namespace KAD {

namespace {
constexpr float kTwoPi = 6.2831855f;

void deleteChain(KS_PARTICLE* first) {
    while (first != nullptr) {
        // The next link is read before the node that holds it is deleted.
        KS_PARTICLE* next = first->nextParticle();
        delete first;
        first = next;
    }
}

glm::vec3 turned(const glm::vec3& v, float angle) {
    // Rotates in the xy plane about the z axis and keeps z.
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// For example, dt 0.016 over a lifetime of 2 takes 0.008. A returned 2 takes a new particle's life
// from 1 to -1 in one step.
float lifeShare(float dt, float lifetime) { return lifetime > 0.0f ? dt / lifetime : 2.0f; }

KC_PARTICLE_SYSTEM::KC_PARTICLE_SYSTEM(KS_TEXTURE* texture_)
    : startColor(unpackColor(0xFFFFFFFFu)),
      averColor(unpackColor(0xFF00FF00u)),
      endColor(unpackColor(0x88FFF700u)),
      texture(texture_) {
    particleTemplate.point.size = texture_ != nullptr ? static_cast<float>(texture_->height) : 0.0f;
    particleTemplate.point.diffuse = packColor(startColor);
    particleTemplate.velocity = velocity;
}

KC_PARTICLE_SYSTEM::KC_PARTICLE_SYSTEM(const KC_PARTICLE_SYSTEM& other)
    : maxCount(other.maxCount),
      gravity(other.gravity),
      velocity(other.velocity),
      spreadAngle(other.spreadAngle),
      startColor(other.startColor),
      averColor(other.averColor),
      endColor(other.endColor),
      state(other.state),
      particleTemplate(other.particleTemplate),
      transform(other.transform),
      duration(other.duration),
      emitting(other.emitting),
      frequency(other.frequency),
      period(other.period),
      sinceLastEmission(other.sinceLastEmission),
      texture(other.texture),
      areaX0(other.areaX0),
      areaY0(other.areaY0),
      areaX1(other.areaX1),
      areaY1(other.areaY1),
      areaRadius(other.areaRadius) {
    // The template's links are cleared so the copy refers to none of the other system's particles.
    particleTemplate.next = nullptr;
    particleTemplate.previous = nullptr;
}

KC_PARTICLE_SYSTEM::~KC_PARTICLE_SYSTEM() { clearParticles(); }

void KC_PARTICLE_SYSTEM::clearParticles() {
    deleteChain(live_);
    deleteChain(removed_);
    live_ = removed_ = nullptr;
    liveCount_ = 0;
}

void KC_PARTICLE_SYSTEM::setFrequency(float perSecond) {
    frequency = perSecond;
    // A frequency of 0 gives an infinite period.
    period = 1.0f / perSecond;
}

void KC_PARTICLE_SYSTEM::start() {
    emitting = true;
    // Setting the elapsed time to a full period lets this emit pass its period test at once.
    sinceLastEmission = period;
    emit();
}

void KC_PARTICLE_SYSTEM::emitFor(float seconds) {
    duration = seconds;
    emitting = true;
}

void KC_PARTICLE_SYSTEM::place(KS_PARTICLE& p) const {
    if (areaX1 != 0.0f) {
        // Owners may place the area anywhere: the span is taken in 64 bits.
        auto whole = [](float from, float to) {
            const std::int64_t a = truncToInt(from), b = truncToInt(to);
            // The result is an integer from a up to but not including b, or a alone when the two
            // match.
            return a == b ? a : a + static_cast<std::int64_t>(particleRandomInt()) % (b - a);
        };
        p.point.x = static_cast<float>(whole(areaX0, areaX1));
        p.point.y = static_cast<float>(whole(areaY0, areaY1));
    } else {
        const float rho = particleRandomUnit() * areaRadius;
        const float theta = particleRandomUnit() * kTwoPi;
        p.point.x = areaX0 + std::cos(theta) * rho;
        p.point.y = areaY0 + std::sin(theta) * rho;
    }
    p.point.z = 0.0f;
}

void KC_PARTICLE_SYSTEM::emit() {
    // An infinite period (frequency 0) never emits.
    if (!emitting || liveCount_ >= maxCount || !std::isfinite(period) || !(period <= sinceLastEmission)) return;
    auto* p = new KS_PARTICLE(particleTemplate);
    p->point.diffuse = packColor(startColor);
    place(*p);
    // The direction is turned forward by half the spread, then back by a random share of it. With
    // a spread of 1 radian and a draw of 0.25, the net turn is +0.25.
    const glm::vec3 spread = turned(turned(glm::vec3(velocity.x, velocity.y, 0.0f), spreadAngle / 2.0f),
                                    -particleRandomUnit() * spreadAngle);
    p->velocity = {spread.x, spread.y, particleTemplate.velocity.z};
    particleBorn(*p);
    p->previous = nullptr;
    // New particles go to the head, so the newest is first in the chain the device receives.
    p->next = live_;
    if (live_ != nullptr) live_->previous = p;
    live_ = p;
    ++liveCount_;
    sinceLastEmission = 0.0f;
}

void KC_PARTICLE_SYSTEM::age(KS_PARTICLE& p, float dt) {
    p.life -= lifeShare(dt, p.lifetime);
    KS_COLORf c;
    const bool early = p.life > 0.5f;
    // From life 1 to 0.5 the colour blends from start to middle, and from 0.5 to 0 from middle to
    // end. Life 0.75 and life 0.25 both give t = 0.5, halfway through their half.
    const float t = early ? (1.0f - p.life) * 2.0f : 1.0f - p.life * 2.0f;
    const KS_COLORf& from = early ? startColor : averColor;
    const KS_COLORf& to = early ? averColor : endColor;
    c.r = from.r + (to.r - from.r) * t;
    c.g = from.g + (to.g - from.g) * t;
    c.b = from.b + (to.b - from.b) * t;
    c.a = from.a + (to.a - from.a) * t;
    p.point.diffuse = packColor(c);
    // Gravity changes the velocity before the position moves, so this frame's step already uses
    // it.
    p.velocity += gravity * dt;
    p.point.x += p.velocity.x * dt;
    p.point.y += p.velocity.y * dt;
    p.point.z += p.velocity.z * dt;
    particleStep(p, dt);
}

void KC_PARTICLE_SYSTEM::update() {
    const float dt = gFrameDelta;
    for (KS_PARTICLE* p = live_; p != nullptr;) {
        // The successor is read first because the node may be relinked onto the removed list.
        KS_PARTICLE* next = p->nextParticle();
        if (p->life < 0.0f) {
            // Unlink and park; a particle dead since the last update was still drawn once.
            if (p->previous != nullptr) {
                p->previous->next = next;
            } else {
                live_ = next;
            }
            if (next != nullptr) next->previous = p->previous;
            p->next = removed_;
            removed_ = p;
            --liveCount_;
        } else {
            age(*p, dt);
        }
        p = next;
    }
    sinceLastEmission += dt;
    emit();
    // Retired particles are freed only after the walk and the emission, never while the live list
    // is being traversed.
    deleteChain(removed_);
    removed_ = nullptr;
    // A duration of 0 means no limit. Any other duration counts down and stops emission once it
    // reaches 0.
    if (duration != 0.0f) {
        duration -= dt;
        if (duration <= 0.0f) {
            emitting = false;
            duration = 0.0f;
        }
    }
}

void KC_PARTICLE_SYSTEM::draw() const {
    KIGraphicsDevice* device = graphicsDevice();
    if (device == nullptr) return;
    const KS_TRANSFORM3_AUTO world = transform != nullptr ? worldTransform(*transform) : KS_TRANSFORM3_AUTO{};
    device->setWorld(worldMatrix(world));
    device->flush();
    if (live_ != nullptr) device->drawPoints(state, texture, live_);
}

}  // namespace KAD
