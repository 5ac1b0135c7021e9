/*
 * Draws a slider whose parts are all cells of one texture strip cut into kPictures equal cells.
 * The base slider supplies the end points a and b, the direction, each part's state and transform,
 * and the keys read from the layout. Textures must be acquired before drawing; until then the quad
 * has no vertices, so draw() and applyAlpha() do nothing.
 */
#include "engine/gui/KC_GUI_SLIDER13.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"

#include <cmath>

namespace KAD {

KC_GUI_SLIDER13::KC_GUI_SLIDER13(std::string textureName)
    : KC_BASESLIDER(GUI_TYPE::SLIDER13), texture_(std::move(textureName)) {
    // Parenting the quad to the slider's transform makes every picture's position relative to the
    // slider.
    quad_.transform->parent = &transform;
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_SLIDER13::create(const pugi::xml_node& element) {
    if (!element.attribute("TEXTURE")) return nullptr;
    auto slider = std::make_unique<KC_GUI_SLIDER13>(attrText(element, "TEXTURE"));
    if (!slider->readKeys(element)) return nullptr;
    return slider;
}

void KC_GUI_SLIDER13::acquireTextures() {
    KS_QUAD_TEXTURE strip;
    strip.texture = texture_.acquire();
    if (strip.texture != nullptr) {
        // Each cell is one thirteenth of the texture width: a 1300-pixel-wide texture gives
        // 100-pixel cells.
        strip.width = static_cast<float>(strip.texture->width) / kPictures;
        strip.height = static_cast<float>(strip.texture->height);
    }
    quad_.setTexture(strip);
    quad_.setHotSpot(HS_MID);
    applyAlpha(alpha);
}

void KC_GUI_SLIDER13::releaseTextures() {
    texture_.release();
    quad_.KC_MESH::setTexture(texture_.get());  // keeps the size it had
}

void KC_GUI_SLIDER13::applyAlpha(float value) {
    if (quad_.vertexCount > 0) applyMeshAlpha(quad_, value);
}

void KC_GUI_SLIDER13::drawPicture(int picture, const glm::vec3& at, float angle, float stretch) {
    quad_.selectCell(kPictures, picture);
    quad_.drawAt(at.x, at.y, angle, stretch, 1.0f);
}

void KC_GUI_SLIDER13::draw() {
    if (!visible || quad_.vertexCount == 0) return;
    const glm::vec2 d = direction();
    const float angle = std::atan2(d.y, d.x);
    const glm::vec3 middle((a + b) / 2.0f, 0.0f);
    // The track cell is stretched to fill the gap between the ends: a 300-unit track with 100-unit
    // cells gives a stretch of 3. A zero cell width skips the track.
    if (quad_.width() > 0.0f) drawPicture(kTrackPicture, middle, angle, length() / quad_.width());
    drawPicture(kTrackEndPicture, glm::vec3(a, 0.0f), angle);
    drawPicture(kTrackEndPicture, glm::vec3(b, 0.0f), angle);
    // The buttons and the knob are drawn unrotated. Each picture is offset from its part's first
    // picture by that part's state.
    drawPicture(kDecrementPicture + state(DECREMENT), partTransform(DECREMENT).position);
    drawPicture(kIncrementPicture + state(INCREMENT), partTransform(INCREMENT).position);
    drawPicture(kKnobPicture + state(KNOB), partTransform(KNOB).position);
}

}  // namespace KAD
