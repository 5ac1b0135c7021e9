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

}  // namespace KAD
