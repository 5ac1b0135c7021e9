#include "engine/graphics/G_PARTICLES.h"

#include "engine/graphics/KTextureSource.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

G_PARTICLES::G_PARTICLES() : system(defaultTexture()) {
    system.startSize = 4.0f;
    system.endSize = 20.0f;
}

G_PARTICLES::G_PARTICLES(const G_PARTICLES& other) : textureName(other.textureName), system(other.system) {
    system.texture = defaultTexture();
}

G_PARTICLES::~G_PARTICLES() { releaseTexture(); }

void G_PARTICLES::load(const pugi::xml_node& element) {
    // Loading puts the default texture in place; give a held one back first.
    if (element.attribute("texture")) releaseTexture();
    system.load(element);
    textureName = attrText(element, "texture");
}

void G_PARTICLES::acquireTexture() {
    if (isRealTexture(system.texture) || textureName.empty()) return;
    system.texture = KAD::acquireTexture(textureName);
}

void G_PARTICLES::releaseTexture() {
    if (!isRealTexture(system.texture)) return;
    KAD::releaseTexture(system.texture);
    system.texture = defaultTexture();
}

// A rectangle (x1 not 0) moves both corners by the same step, so it keeps
// its size wherever an owner pulls it.
void placeEmitter(KC_PARTICLE_SYSTEM& emitter, float x, float y) {
    const bool rectangle = emitter.areaX1 != 0.0f;
    const float dx = x - (rectangle ? (emitter.areaX0 + emitter.areaX1) / 2.0f : emitter.areaX0);
    const float dy = y - (rectangle ? (emitter.areaY0 + emitter.areaY1) / 2.0f : emitter.areaY0);
    emitter.areaX0 += dx;
    emitter.areaY0 += dy;
    if (!rectangle) return;
    emitter.areaX1 += dx;
    emitter.areaY1 += dy;
}

}  // namespace KAD
