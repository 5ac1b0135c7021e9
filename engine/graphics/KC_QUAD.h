#pragma once
// One rectangle of a texture drawn as a quad: GUI skins, glyphs and atlas
// cells. The rectangle may be stored turned by a quarter turn, as atlas
// packers do.

#include "engine/graphics/KC_MESH.h"

namespace KAD {

struct KS_QUAD_TEXTURE {
    KS_TEXTURE* texture = nullptr;
    float width = 0, height = 0;  // pixels of the rectangle
    float uMin = 0, vMin = 0, uMax = 1, vMax = 1;
    bool rotated = false;
};

class KC_QUAD : public KC_MESH {
public:
    // Without an outside transform the quad owns one.
    explicit KC_QUAD(KS_TRANSFORM3_AUTO* outsideTransform = nullptr);
    KC_QUAD(const KS_QUAD_TEXTURE& descriptor, KS_TRANSFORM3_AUTO* outsideTransform = nullptr);
    KC_QUAD(const KC_QUAD&) = delete;
    KC_QUAD& operator=(const KC_QUAD&) = delete;

    void setTexture(const KS_QUAD_TEXTURE& descriptor);
    // The whole texture at its own size.
    void setTexture(KS_TEXTURE* texture);
    // Shows cell `index` of `count` equal cells laid side by side along u.
    void selectCell(int count, int index);
    void tile();
    void setHotSpot(int code, float dx = 0.0f, float dy = 0.0f);
    void draw() const;
    // Draws at (x, y) turned by angle and scaled (sy = sx when 0), then puts
    // position, rotation and scale back.
    void drawAt(float x, float y, float angle = 0.0f, float sx = 1.0f, float sy = 0.0f);
    // Draws the sub-rectangle (fractions of the quad's rectangle) at (x, y) in
    // a w x h quad anchored at its upper left.
    void drawPart(float x, float y, float left, float top, float right, float bottom, float w, float h);

    float width() const { return width_; }
    float height() const { return height_; }
    const KS_QUAD_TEXTURE& descriptor() const { return rect_; }

private:
    void setCornerTexels(float left, float top, float right, float bottom);
    void applyHotSpot();

    bool ownsTransform_ = false;
    std::unique_ptr<KS_TRANSFORM3_AUTO> ownedTransform_;
    KS_QUAD_TEXTURE rect_;
    float width_ = 0, height_ = 0;
    int hotSpot_ = 0;
    float hotSpotDx_ = 0, hotSpotDy_ = 0;
};

}  // namespace KAD
