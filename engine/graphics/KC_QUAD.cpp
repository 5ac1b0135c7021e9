/*
 * Draws one texture rectangle as a four-vertex mesh, using a transform that the quad owns or one
 * borrowed from the caller. setTexture stores the rectangle, sizes the quad to its pixels, selects
 * all of it through setCornerTexels, sets the colour to white and places the pivot from the hot
 * spot. selectCell, tile and drawPart then narrow or stretch the texels within that stored
 * rectangle. drawAt changes the transform for one draw only, while drawPart leaves its position,
 * size, texels and upper-left anchor in place.
 */
#include "engine/graphics/KC_QUAD.h"

#include "engine/graphics/KHotSpot.h"

#include <cmath>

namespace KAD {

// The owned transform lives in ownedTransform_ as long as the quad does; transform points either
// at it or at the caller's transform, which then has to outlive the quad.
KC_QUAD::KC_QUAD(KS_TRANSFORM3_AUTO* outsideTransform) : ownsTransform_(outsideTransform == nullptr) {
    if (ownsTransform_) {
        ownedTransform_ = std::make_unique<KS_TRANSFORM3_AUTO>();
        transform = ownedTransform_.get();
    } else {
        transform = outsideTransform;
    }
    makeQuadStorage(0.0f, 0.0f);
}

KC_QUAD::KC_QUAD(const KS_QUAD_TEXTURE& descriptor, KS_TRANSFORM3_AUTO* outsideTransform) : KC_QUAD(outsideTransform) {
    setTexture(descriptor);
}

void KC_QUAD::setTexture(const KS_QUAD_TEXTURE& descriptor) {
    rect_ = descriptor;
    KC_MESH::setTexture(descriptor.texture);
    width_ = descriptor.width;
    height_ = descriptor.height;
    // The size is set before applyHotSpot because the pivot is measured from the corner positions
    // that this call sets.
    setQuadSize(width_, height_);
    setCornerTexels(0.0f, 0.0f, 1.0f, 1.0f);
    setColor(0xFFFFFFFFu);
    applyHotSpot();
}

void KC_QUAD::setTexture(KS_TEXTURE* texture) {
    KS_QUAD_TEXTURE whole;
    whole.texture = texture;
    // A null texture leaves width and height at 0, so the quad has no size.
    if (texture != nullptr) {
        whole.width = static_cast<float>(texture->width);
        whole.height = static_cast<float>(texture->height);
    }
    setTexture(whole);
}

// (left, top, right, bottom) are fractions of the stored rectangle as seen on
// screen; a rotated rectangle runs its screen x along -v and its y along +u.
void KC_QUAD::setCornerTexels(float left, float top, float right, float bottom) {
    const float du = rect_.uMax - rect_.uMin, dv = rect_.vMax - rect_.vMin;
    if (!rect_.rotated) {
        setQuadTexels(rect_.uMin + left * du, rect_.vMin + top * dv, rect_.uMin + right * du, rect_.vMin + bottom * dv);
        return;
    }
    // Example: left 0 and right 1 give vLeft = vMax and vRight = vMin, so the screen's left edge
    // reads the rectangle's far v edge.
    const float uTop = rect_.uMin + top * du, uBottom = rect_.uMin + bottom * du;
    const float vLeft = rect_.vMax - left * dv, vRight = rect_.vMax - right * dv;
    vertices[0].u = uTop;
    vertices[0].v = vLeft;
    vertices[1].u = uTop;
    vertices[1].v = vRight;
    vertices[2].u = uBottom;
    vertices[2].v = vRight;
    vertices[3].u = uBottom;
    vertices[3].v = vLeft;
}

void KC_QUAD::selectCell(int count, int index) {
    if (count < 1) count = 1;  // a strip of zero cells would divide by zero
    const float g = 1.0f / static_cast<float>(count);
    // Example: count 4 and index 1 give column 1 in row 0, so u runs from 0.25 to 0.5 of the
    // rectangle.
    const float column = static_cast<float>(index % count), row = static_cast<float>(index / count);
    setCornerTexels(column * g, row, column * g + g, row + 1.0f);
}

void KC_QUAD::tile() {
    if (rect_.width <= 0.0f || rect_.height <= 0.0f) return;
    // The fractions may pass 1: a 250-pixel quad on a 100-pixel rectangle gives right = 2.5, so
    // the texels run two and a half rectangles wide.
    setCornerTexels(0.0f, 0.0f, std::trunc(width_) / rect_.width, std::trunc(height_) / rect_.height);
}

void KC_QUAD::setHotSpot(int code, float dx, float dy) {
    hotSpot_ = code;
    hotSpotDx_ = dx;
    hotSpotDy_ = dy;
    applyHotSpot();
}

void KC_QUAD::applyHotSpot() { placePivot(*transform, hotSpot_, hotSpotDx_, hotSpotDy_, vertices); }

void KC_QUAD::draw() const { drawMesh(); }

void KC_QUAD::drawAt(float x, float y, float angle, float sx, float sy) {
    const glm::vec3 position = transform->position, rotation = transform->rotation, scale = transform->scale;
    transform->position = {x, y, 0.0f};
    transform->rotation = {0.0f, 0.0f, angle};
    transform->scale = {sx, sy == 0.0f ? sx : sy, 1.0f};
    drawMesh();
    // Position comes back with z set to 0 and scale with z set to 1, whatever they held before the
    // call.
    transform->position = {position.x, position.y, 0.0f};
    transform->rotation = rotation;
    transform->scale = {scale.x, scale.y, 1.0f};
}

void KC_QUAD::drawPart(float x, float y, float left, float top, float right, float bottom, float w, float h) {
    transform->position.x = x;
    transform->position.y = y;
    setCornerTexels(left, top, right, bottom);
    width_ = w;
    height_ = h;
    setQuadSize(w, h);
    setHotSpot(HS_UL);
    drawMesh();
}

}  // namespace KAD
