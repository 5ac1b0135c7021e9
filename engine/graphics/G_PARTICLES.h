#pragma once
// The particle drawable game objects own: a texture name and an extended
// emitter, read from a particle element. Its texture is taken from the
// resource cache when the owner acquires it.

#include "engine/graphics/KC_PARTICLE_SYSTEM_EX.h"

#include <string>

namespace KAD {

class G_PARTICLES {
public:
    G_PARTICLES();
    // The name and every setting; no particles and no texture until acquired.
    G_PARTICLES(const G_PARTICLES& other);
    G_PARTICLES& operator=(const G_PARTICLES&) = delete;
    virtual ~G_PARTICLES();

    void load(const pugi::xml_node& element);
    void acquireTexture();
    void releaseTexture();

    std::string textureName;
    KC_PARTICLE_SYSTEM_EX system;
};

// Moves the emission area, keeping its shape and size, so that its centre
// (a circle's, or the middle of a rectangle) comes to (x, y).
void placeEmitter(KC_PARTICLE_SYSTEM& emitter, float x, float y);

}  // namespace KAD
