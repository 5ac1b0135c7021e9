/*
 * Implements the progress range and a two-sprite bar. setValue maps the value into a fraction, and
 * setFraction clamps it, lays out the fill and fires the completion callback on a rise to 1. Both
 * sprites hang from the widget at the origin. The bar shows the left texture half, and the fill
 * shows a growing slice of the right half. Layout waits until a size is known, either set
 * explicitly or taken from the texture on acquire.
 */
#include "engine/gui/KC_GUI_PROGRESS_BAR.h"

#include "engine/graphics/KHotSpot.h"

#include <algorithm>
#include <cmath>

namespace KAD {

namespace {

// Texture columns u0..u1 over the whole height; corners TL, TR, BR, BL.
void showColumns(G_SPRITE& sprite, float u0, float u1) {
    // Sprites with fewer than four vertices, such as ones not yet built, are left alone.
    if (sprite.vertexCount < 4) return;
    sprite.vertices[0].u = sprite.vertices[3].u = u0;
    sprite.vertices[1].u = sprite.vertices[2].u = u1;
}

// The widget carries the place; the sprites keep only their anchors.
void hangFrom(G_SPRITE& sprite, KS_TRANSFORM3_AUTO& parent) {
    sprite.transform->position = glm::vec3(0.0f);
    sprite.transform->rotation = glm::vec3(0.0f);
    sprite.transform->scale = glm::vec3(1.0f);
    sprite.transform->parent = &parent;
}

}  // namespace

void KC_BASEPROGRESS::setValue(float value) {
    if (std::isnan(value)) return;
    // The upper bound is lifted to minimum so that std::clamp always gets lo <= hi. With 0..100, a
    // value of 25 gives a fraction of 0.25.
    value_ = std::clamp(value, minimum, std::max(minimum, maximum));
    setFraction(maximum > minimum ? (value_ - minimum) / (maximum - minimum) : 0.0f);
}

void KC_BASEPROGRESS::setFraction(float fraction) {
    fraction_ = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    layoutFill();
    // The callback fires on a rise to 1 only: the sequence 0.5, 1, 1 fires once, and 1.2 at the
    // start never fires, since nothing has armed it.
    if (fraction_ < 1.0f) {
        armed_ = true;
    } else if (armed_) {
        armed_ = false;
        if (completion.function != nullptr) completion.function(completion.userData);
    }
}

KC_GUI_PROGRESS_BAR::KC_GUI_PROGRESS_BAR(const pugi::xml_node& element)
    : KC_BASEPROGRESS(GUI_TYPE::PROGRESS_BAR), bar_(element), fill_(element) {
    hangFrom(bar_, transform);
    hangFrom(fill_, transform);
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_PROGRESS_BAR::create(const pugi::xml_node& element) {
    return std::make_unique<KC_GUI_PROGRESS_BAR>(element);
}

void KC_GUI_PROGRESS_BAR::setSize(float w, float h) {
    width_ = w;
    height_ = h;
    // Once a texture is held, the new size is applied at once by rerunning the acquire path.
    if (bar_.holdsTexture()) acquireTextures();
}

void KC_GUI_PROGRESS_BAR::acquireTextures() {
    bar_.acquireTexture();
    fill_.acquireTexture();
    // An automatic width takes half the texture width: a 256 by 32 texture gives a 128 by 32 bar.
    if (width_ == kAutomatic && bar_.holdsTexture()) {
        width_ = static_cast<float>(bar_.texture->width) * kHalf;
        height_ = static_cast<float>(bar_.texture->height);
    }
    // With no texture and no set size the width stays at -1, so nothing is laid out yet.
    if (width_ >= 0.0f) {
        bar_.setSize(width_, height_);
        showColumns(bar_, 0.0f, kHalf);
        layoutFill();
    }
    applyAlpha(alpha);
}

void KC_GUI_PROGRESS_BAR::releaseTextures() {
    bar_.releaseTexture();
    fill_.releaseTexture();
}

void KC_GUI_PROGRESS_BAR::applyAlpha(float value) {
    applyMeshAlpha(bar_, value);
    applyMeshAlpha(fill_, value);
}

void KC_GUI_PROGRESS_BAR::layoutFill() {
    if (width_ < 0.0f) return;  // laid out once the texture gives the size
    // The fill's width is fraction times the bar width, and its u runs from 0.5 to 0.5 + 0.5 ×
    // fraction, so 0.25 shows the first quarter of the fill half.
    fill_.setSize(fraction() * width_, height_);
    showColumns(fill_, kHalf, kHalf + kHalf * fraction());
    // Anchored by its middle-left point, offset half the bar width, so the fill starts at the
    // bar's left edge.
    fill_.setHotSpot(HS_ML, width_ / 2.0f, 0.0f);
}

void KC_GUI_PROGRESS_BAR::draw() {
    if (!visible) return;
    bar_.draw();
    // An empty fill is skipped.
    if (fraction() > 0.0f) fill_.draw();
}

}  // namespace KAD
