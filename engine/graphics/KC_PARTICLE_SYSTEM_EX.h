#pragma once
// The emitter the game uses: particles also grow from a start to an end size
// over their life and turn under accelerations along (radial) and across
// (tangent) their direction of motion. Read from a particle element.

#include "engine/graphics/KC_PARTICLE_SYSTEM.h"

#include <pugixml.hpp>

namespace KAD {

class KC_PARTICLE_SYSTEM_EX : public KC_PARTICLE_SYSTEM {
public:
    using KC_PARTICLE_SYSTEM::KC_PARTICLE_SYSTEM;

    // Without a "texture" attribute nothing is read; with one, the texture
    // becomes the default one and every key present is read.
    void load(const pugi::xml_node& element);

    float startSize = 0.0f;
    float endSize = 0.0f;
    float tangent = 0.0f;
    float radial = 0.0f;

protected:
    void particleBorn(KS_PARTICLE& particle) override;
    void particleStep(KS_PARTICLE& particle, float dt) override;

private:
    void readArea(const std::string& text);
};

}  // namespace KAD
