#pragma once
// A particle emitter computed on the processor: it spawns particles in a
// circle or rectangle, moves them under gravity, fades them through three
// colours over their life and draws the live list as point sprites.

#include "engine/graphics/KGraphicsTypes.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "engine/platform/KIGraphicsDevice.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace KAD {

// A particle starts with the device's point node, so the live list is handed
// to the device as it is.
struct KS_PARTICLE : KS_POINT_NODE {
    float life = 1.0f;  // 1 at birth, below 0 at the end
    float lifetime = 2.0f;
    glm::vec3 velocity{0.0f};
    KS_PARTICLE* previous = nullptr;

    KS_PARTICLE* nextParticle() const { return static_cast<KS_PARTICLE*>(next); }
};

class KC_PARTICLE_SYSTEM {
public:
    explicit KC_PARTICLE_SYSTEM(KS_TEXTURE* texture);
    // Copies the settings, not the particles.
    KC_PARTICLE_SYSTEM(const KC_PARTICLE_SYSTEM& other);
    KC_PARTICLE_SYSTEM& operator=(const KC_PARTICLE_SYSTEM&) = delete;
    virtual ~KC_PARTICLE_SYSTEM();

    // Emits at once, then at the frequency.
    void start();
    // Emits for a while from the next update on.
    void emitFor(float seconds);
    void stop() { emitting = false; }
    // One frame by the frame delta: retire, age, fade and move the particles,
    // then emit at most one.
    virtual void update();
    void draw() const;
    // Frees every particle.
    void clearParticles();

    void setFrequency(float perSecond);
    int liveCount() const { return liveCount_; }
    const KS_PARTICLE* firstParticle() const { return live_; }

    int maxCount = 8096;
    glm::vec3 gravity{0.0f, 140.0f, 0.0f};
    glm::vec3 velocity{0.0f, 150.0f, 0.0f};
    float spreadAngle = 0.0f;
    KS_COLORf startColor, averColor, endColor;
    std::uint32_t state =
        RS::BLEND_ALPHA | RS::BLEND_ADDITIVE | RS::FILTER_POINT | RS::TEXTURED | RS::PRIM_POINT_SPRITES;
    KS_PARTICLE particleTemplate;
    KS_TRANSFORM3_AUTO* transform = nullptr;  // null: particles are in screen pixels
    float duration = 0.0f;                    // 0: no limit
    bool emitting = false;
    float frequency = 1.0f;
    float period = 1.0f;
    float sinceLastEmission = 0.0f;
    KS_TEXTURE* texture;
    float areaX0 = 0, areaY0 = 0, areaX1 = 0, areaY1 = 0, areaRadius = 0;  // a circle when areaX1 is 0

protected:
    virtual void particleBorn(KS_PARTICLE&) {}
    virtual void particleStep(KS_PARTICLE&, float) {}

private:
    void emit();
    void place(KS_PARTICLE& particle) const;
    void age(KS_PARTICLE& particle, float dt);

    KS_PARTICLE* live_ = nullptr;
    KS_PARTICLE* removed_ = nullptr;
    int liveCount_ = 0;
};

// The share of its life a particle spends in dt; a lifetime of 0 or less
// reads as the shortest one, a single frame.
float lifeShare(float dt, float lifetime);

}  // namespace KAD
