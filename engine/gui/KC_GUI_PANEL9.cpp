/*
 * Builds a nine-cell panel. Each cell has its own texture and quad hung from the widget's
 * transform, with wrap or clamp addressing per cell. On acquire, make takes each cell's natural
 * size from its texture once and derives the minimum size from the corners. layout then stretches
 * the centre and edges over the space between the corners, anchors every cell around the middle
 * and centres the pivot. setSize keeps the size at least the minimum and lays out again once made.
 */
#include "engine/gui/KC_GUI_PANEL9.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KAD {

namespace {

// Edges repeat along their length, the centre both ways, corners clamp.
constexpr std::uint32_t kAddressing[KC_GUI_PANEL9::kCells] = {0, 1, 0, 2, 3, 2, 0, 1, 0};
// Each cell is anchored by the point that faces the middle, e.g. the upper-left cell by its
// lower-right point, offset as kOffsetX and kOffsetY give.
constexpr int kAnchor[KC_GUI_PANEL9::kCells] = {HS_DR, HS_MD, HS_DL, HS_MR, HS_MID, HS_ML, HS_UR, HS_MU, HS_UL};
// Which half-sizes of the middle offset each anchor: -1, 0 or +1 times hw, hh.
constexpr int kOffsetX[KC_GUI_PANEL9::kCells] = {1, 0, -1, 1, 0, -1, 1, 0, -1};
constexpr int kOffsetY[KC_GUI_PANEL9::kCells] = {1, 1, 1, 0, 0, 0, -1, -1, -1};

}  // namespace

KC_GUI_PANEL9::KC_GUI_PANEL9() : KCGuiPanelBase(GUI_TYPE::PANEL9, false) {
    for (int i = 0; i < kCells; ++i) {
        textures_[i] = std::make_unique<KCGuiTexture>();
        quads_[i] = std::make_unique<KC_QUAD>();
        quads_[i]->transform->parent = &transform;
        // Only the addressing bits of the render state are replaced; the other bits stay.
        quads_[i]->state = (quads_[i]->state & ~RS::ADDRESS_MASK) | (kAddressing[i] << RS::ADDRESS_SHIFT);
    }
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_PANEL9::create(const pugi::xml_node& element) {
    auto panel = std::make_unique<KC_GUI_PANEL9>();
    for (int i = 0; i < kCells; ++i) {
        // Maps the row-order index to a key, e.g. i = 5 gives 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, so
        // "TX_2_3".
        const std::string key = "TX_" + std::to_string(i / 3 + 1) + "_" + std::to_string(i % 3 + 1);
        panel->textures_[i] = std::make_unique<KCGuiTexture>(attrText(element, key.c_str()));
    }
    if (const pugi::xml_attribute movable = element.attribute("MOVABLE")) panel->movable = textToBool(movable.value());
    return panel;
}

float KC_GUI_PANEL9::cellWidth(int cell) const { return quads_[cell]->width(); }
float KC_GUI_PANEL9::cellHeight(int cell) const { return quads_[cell]->height(); }

void KC_GUI_PANEL9::acquireTextures() {
    for (int i = 0; i < kCells; ++i) {
        // A cell without a name keeps no texture, and draw skips it.
        if (textures_[i]->name().empty()) continue;
        quads_[i]->KC_MESH::setTexture(textures_[i]->acquire());
    }
    if (!made_) make();
    layout();
    applyAlpha(alpha);
}

void KC_GUI_PANEL9::make() {
    made_ = true;
    for (int i = 0; i < kCells; ++i) {
        const KS_TEXTURE* tex = quads_[i]->texture;
        if (tex != nullptr) sizeCell(i, static_cast<float>(tex->width), static_cast<float>(tex->height), false);
    }
    // Only UL, UR and DL count: corners of 16 and 24 wide and 16 and 12 tall give a minimum of 40
    // by 28.
    minWidth_ = cellWidth(UL) + cellWidth(UR);
    minHeight_ = cellHeight(UL) + cellHeight(DL);
    width_ = std::max(width_, minWidth_);
    height_ = std::max(height_, minHeight_);
}

void KC_GUI_PANEL9::releaseTextures() {
    for (int i = 0; i < kCells; ++i) {
        textures_[i]->release();
        quads_[i]->KC_MESH::setTexture(textures_[i]->get());
    }
}

void KC_GUI_PANEL9::setSize(float w, float h) {
    // Before make the minimums are 0, so any size is stored and make raises it later.
    width_ = std::max(minWidth_, w);
    height_ = std::max(minHeight_, h);
    if (made_) {
        layout();
        applyAlpha(alpha);
    }
}

// Tiled cells show the texture trunc(size) / texture size times over, so
// the wrap addressing repeats it instead of stretching it.
void KC_GUI_PANEL9::sizeCell(int cell, float w, float h, bool tiled) {
    KC_QUAD& quad = *quads_[cell];
    KS_QUAD_TEXTURE rect;
    rect.texture = quad.texture;
    rect.width = std::max(0.0f, w);
    rect.height = std::max(0.0f, h);
    // Example: a tiled width of 100.7 over a 32-pixel texture gives uMax = 100 / 32 = 3.125
    // repeats. Untiled cells and zero-sized textures keep the rect's default u and v.
    if (tiled && quad.texture != nullptr && quad.texture->width > 0 && quad.texture->height > 0) {
        rect.uMax = std::trunc(rect.width) / static_cast<float>(quad.texture->width);
        rect.vMax = std::trunc(rect.height) / static_cast<float>(quad.texture->height);
    }
    quad.setTexture(rect);
}

void KC_GUI_PANEL9::layout() {
    // The middle span is what the two corners leave: width 200 with corners 16 and 24 gives mw =
    // 160.
    const float mw = width_ - cellWidth(UL) - cellWidth(UR);
    const float mh = height_ - cellHeight(UL) - cellHeight(DL);
    sizeCell(CENTRE, mw, mh, true);
    // Top and bottom edges keep their own thickness and stretch across the middle span; left and
    // right edges do the same vertically.
    sizeCell(UP, mw, cellHeight(UP), true);
    sizeCell(DOWN, mw, cellHeight(DOWN), true);
    sizeCell(LEFT, cellWidth(LEFT), mh, true);
    sizeCell(RIGHT, cellWidth(RIGHT), mh, true);
    const float hw = mw / 2.0f, hh = mh / 2.0f;
    for (int i = 0; i < kCells; ++i) {
        // The position is reset so that only the hot-spot offset places each cell relative to the
        // widget.
        quads_[i]->transform->position = {0.0f, 0.0f, 0.0f};
        quads_[i]->setHotSpot(kAnchor[i], static_cast<float>(kOffsetX[i]) * hw, static_cast<float>(kOffsetY[i]) * hh);
    }
    area_.width = width_;
    area_.height = height_;
    // The cells hang from their own transforms; the centred pivot is for the
    // touch area, which measures from it.
    transform.pivot = {width_ / 2.0f, height_ / 2.0f, 0.0f};
}

void KC_GUI_PANEL9::applyAlpha(float value) {
    for (const auto& quad : quads_) applyMeshAlpha(*quad, value);
}

void KC_GUI_PANEL9::draw() {
    if (!visible) return;
    for (const auto& quad : quads_) {
        // Cells with no texture or a zero size, such as a zero middle span, are not drawn.
        if (quad->texture != nullptr && quad->width() > 0.0f && quad->height() > 0.0f) quad->draw();
    }
}

}  // namespace KAD
