#include "engine/graphics/KC_PARTICLE_SYSTEM_EX.h"

#include "engine/frame/KS_ENGINE.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/resources/KXmlValue.h"

#include <glm/geometric.hpp>

#include <cstdlib>

namespace KAD {

namespace {
// Particle colours are one hexadecimal AARRGGBB number.
void readHexColor(const pugi::xml_node& element, const char* key, KS_COLORf& color) {
    const pugi::xml_node child = element.child(key);
    if (!child) return;
    const std::string text = elementText(child);
    color = unpackColor(static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16)));
}

void readReal(const pugi::xml_node& element, const char* key, float& value) {
    if (const pugi::xml_node child = element.child(key)) value = textToFloat(elementText(child));
}

// "gravity" and "velocity" start from (0, 0), so a short text gives (0, 0).
glm::vec3 readPlaneVector(const std::string& text) {
    float x = 0.0f, y = 0.0f;
    textToVector2(text, x, y);
    return {x, y, 0.0f};
}
}  // namespace

void KC_PARTICLE_SYSTEM_EX::load(const pugi::xml_node& element) {
    if (!element.attribute("texture")) return;
    texture = defaultTexture();
    if (element.attribute("multiply")) {
        state = attrBool(element, "multiply") ? state | RS::BLEND_ADDITIVE : state & ~RS::BLEND_ADDITIVE;
    }
    if (element.attribute("maxCount")) maxCount = attrInt(element, "maxCount");
    if (element.attribute("spreadAngle")) spreadAngle = attrFloat(element, "spreadAngle");
    if (element.attribute("frequency")) setFrequency(attrFloat(element, "frequency"));
    if (element.attribute("gravity")) gravity = readPlaneVector(attrText(element, "gravity"));
    if (element.attribute("area")) readArea(attrText(element, "area"));
    readReal(element, "lifetime", particleTemplate.lifetime);
    if (const pugi::xml_node v = element.child("velocity")) velocity = readPlaneVector(elementText(v));
    readReal(element, "tangent", tangent);
    readReal(element, "radial", radial);
    readReal(element, "startSize", startSize);
    readReal(element, "endSize", endSize);
    readHexColor(element, "startColor", startColor);
    readHexColor(element, "averColor", averColor);
    readHexColor(element, "endColor", endColor);
}

void KC_PARTICLE_SYSTEM_EX::readArea(const std::string& text) {
    const std::vector<std::string> parts = splitText(text, " ");
    if (parts.empty()) return;  // no numbers: the area stays as it was
    const KS_ENGINE& screen = engineState();
    const float cx = static_cast<float>(screen.width / 2), cy = static_cast<float>(screen.height / 2);
    if (parts.size() == 1) {
        areaX0 = cx;
        areaY0 = cy;
        areaX1 = areaY1 = 0.0f;
        areaRadius = textToFloat(parts[0]);
        return;
    }
    const float w = textToFloat(parts[0]), h = textToFloat(parts[1]);
    areaX0 = cx - w / 2.0f;
    areaY0 = cy - h / 2.0f;
    areaX1 = cx + w / 2.0f;
    areaY1 = cy + h / 2.0f;
    areaRadius = 0.0f;
}

void KC_PARTICLE_SYSTEM_EX::particleBorn(KS_PARTICLE& particle) { particle.point.size = startSize; }

void KC_PARTICLE_SYSTEM_EX::particleStep(KS_PARTICLE& particle, float dt) {
    particle.point.size += (endSize - startSize) * lifeShare(dt, particle.lifetime);
    const float length = glm::length(particle.velocity);
    const glm::vec3 n = length != 0.0f ? particle.velocity / length : particle.velocity;
    particle.velocity += n * radial * dt;
    particle.velocity.x += -n.y * tangent * dt;
    particle.velocity.y += n.x * tangent * dt;
    particle.velocity.z += n.z * tangent * dt;
}

}  // namespace KAD
