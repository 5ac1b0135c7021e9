/*
 * Reads emitter settings from an XML element into the base particle system, clamping each number
 * to a range. It adds size growth and radial and tangential acceleration through the base class's
 * hooks. readArea turns an "area" text into a circle or a rectangle centred on the screen.
 */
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
    // The text is read in base 16; text that is not hexadecimal gives 0.
    color = unpackColor(static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16)));
}

// Every number is checked: an emitter computes positions, sizes and colours
// from them each frame, and a count bounds the particles it allocates.
constexpr KS_INT_RANGE kParticleCounts{0, 1 << 16};
// Emission rates per second and lifetimes in seconds.
constexpr KS_REAL_RANGE kRates{0.0f, 1.0e5f};

void readReal(const pugi::xml_node& element, const char* key, float& value, KS_REAL_RANGE range = kPixelReals) {
    // A missing key leaves the value as it was.
    if (const pugi::xml_node child = element.child(key)) value = textToFloatIn(elementText(child), range);
}

// "gravity" and "velocity" start from (0, 0), so a short text gives (0, 0).
glm::vec3 readPlaneVector(const std::string& text) {
    float x = 0.0f, y = 0.0f;
    textToVector2In(text, x, y, kPixelReals);
    return {x, y, 0.0f};
}
}  // namespace

void KC_PARTICLE_SYSTEM_EX::load(const pugi::xml_node& element) {
    if (!element.attribute("texture")) return;
    texture = defaultTexture();
    if (element.attribute("multiply")) {
        // A true "multiply" sets the additive-blend bit and a false one clears it.
        state = attrBool(element, "multiply") ? state | RS::BLEND_ADDITIVE : state & ~RS::BLEND_ADDITIVE;
    }
    if (element.attribute("maxCount")) maxCount = attrIntIn(element, "maxCount", kParticleCounts);
    if (element.attribute("spreadAngle")) spreadAngle = attrFloatIn(element, "spreadAngle", kPixelReals);
    if (element.attribute("frequency")) setFrequency(attrFloatIn(element, "frequency", kRates));
    if (element.attribute("gravity")) gravity = readPlaneVector(attrText(element, "gravity"));
    if (element.attribute("area")) readArea(attrText(element, "area"));
    readReal(element, "lifetime", particleTemplate.lifetime, kRates);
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
    // The centre uses integer halves, so an 801-pixel-wide screen gives 400.
    const float cx = static_cast<float>(screen.width / 2), cy = static_cast<float>(screen.height / 2);
    // One number is a radius around the centre. Two or more numbers make a rectangle of that width
    // and height, and any further numbers are ignored.
    if (parts.size() == 1) {
        areaX0 = cx;
        areaY0 = cy;
        areaX1 = areaY1 = 0.0f;
        areaRadius = textToFloatIn(parts[0], kPixelReals);
        return;
    }
    const float w = textToFloatIn(parts[0], kPixelReals), h = textToFloatIn(parts[1], kPixelReals);
    // For example, "200 100" on an 800 x 600 screen spans x 300..500 and y 250..350.
    areaX0 = cx - w / 2.0f;
    areaY0 = cy - h / 2.0f;
    areaX1 = cx + w / 2.0f;
    areaY1 = cy + h / 2.0f;
    areaRadius = 0.0f;
}

void KC_PARTICLE_SYSTEM_EX::particleBorn(KS_PARTICLE& particle) { particle.point.size = startSize; }

void KC_PARTICLE_SYSTEM_EX::particleStep(KS_PARTICLE& particle, float dt) {
    // The size moves by the same share of life that age takes off. Start 8, end 24 and a lifetime
    // of 2 grow by 4 in a half-second step.
    particle.point.size += (endSize - startSize) * lifeShare(dt, particle.lifetime);
    const float length = glm::length(particle.velocity);
    // A still particle keeps a zero direction, so neither acceleration acts on it.
    const glm::vec3 n = length != 0.0f ? particle.velocity / length : particle.velocity;
    particle.velocity += n * radial * dt;
    // (-n.y, n.x) is the direction turned a quarter turn in the plane. Tangent therefore bends the
    // path, while radial speeds the particle up or slows it along its motion.
    particle.velocity.x += -n.y * tangent * dt;
    particle.velocity.y += n.x * tangent * dt;
    particle.velocity.z += n.z * tangent * dt;
}

}  // namespace KAD
