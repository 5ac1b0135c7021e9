#pragma once
// A panel of nine pictures: four corners at their own size, four edges and
// a centre tiled to fill the panel. It never gets smaller than its corners.

#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiPanelBase.h"
#include "engine/gui/KCGuiTexture.h"

#include <pugixml.hpp>

#include <array>
#include <memory>

namespace KAD {

class KC_GUI_PANEL9 : public KCGuiPanelBase {
public:
    // Cells in row order: TX_1_1, TX_1_2, TX_1_3, TX_2_1 ... TX_3_3.
    static constexpr int kCells = 9;

    KC_GUI_PANEL9();
    // Optional "TX_1_1" ... "TX_3_3" and "MOVABLE"; a missing cell is not drawn.
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void draw() override;
    float width() const override { return width_; }
    float height() const override { return height_; }
    KS_TEXTURE* texture() const override { return quads_[CENTRE]->texture; }
    // At least the corners' size.
    void setSize(float w, float h) override;
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;

    float minimumWidth() const { return minWidth_; }
    float minimumHeight() const { return minHeight_; }

private:
    enum Cell : int { UL, UP, UR, LEFT, CENTRE, RIGHT, DL, DOWN, DR };
    void make();
    void layout();
    void sizeCell(int cell, float w, float h, bool tiled);
    float cellWidth(int cell) const;
    float cellHeight(int cell) const;

    std::array<std::unique_ptr<KCGuiTexture>, kCells> textures_;
    std::array<std::unique_ptr<KC_QUAD>, kCells> quads_;
    float width_ = 0.0f, height_ = 0.0f;
    float minWidth_ = 0.0f, minHeight_ = 0.0f;
    bool made_ = false;
};

}  // namespace KAD
