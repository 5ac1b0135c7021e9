/*
 * A textured quad whose size, hot spot, colour and texels come from XML. Each sprite normally owns
 * its transform; a copy of one that does not shares the same transform pointer. The texture is
 * acquired by name only when acquireTexture is called, and released to the default texture. Copies
 * acquire their own texture by name instead of sharing a handle. Any change to size or texture
 * reapplies the hot spot, because the pivot depends on the quad's vertices.
 */
#include "engine/graphics/G_SPRITE.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/graphics/KTransformXml.h"
#include "engine/platform/KS_INPUT.h"
#include "engine/resources/KXmlValue.h"

#include <cmath>
#include <vector>

namespace KAD {

// The transform pointer starts at the owned transform; the quad is made at size -1, so the first
// real texture sets the size.
G_SPRITE::G_SPRITE() : ownedTransform_(std::make_unique<KS_TRANSFORM3_AUTO>()) {
    transform = ownedTransform_.get();
    makeQuadStorage(width_, height_);
}

G_SPRITE::G_SPRITE(std::string textureName) : G_SPRITE() { textureName_ = std::move(textureName); }

G_SPRITE::G_SPRITE(const pugi::xml_node& element) : G_SPRITE() { load(element); }

G_SPRITE::G_SPRITE(const G_SPRITE& other) : G_SPRITE() { copyFrom(other); }

G_SPRITE& G_SPRITE::operator=(const G_SPRITE& other) {
    if (this != &other) {
        // Gives back the held texture before copyFrom acquires the other's.
        releaseTexture();
        copyFrom(other);
    }
    return *this;
}

G_SPRITE::~G_SPRITE() { releaseTexture(); }

void G_SPRITE::copyFrom(const G_SPRITE& other) {
    // An owned transform is copied by value. A sprite whose transform lives elsewhere shares that
    // pointer.
    if (other.ownedTransform_ != nullptr) {
        if (ownedTransform_ == nullptr) ownedTransform_ = std::make_unique<KS_TRANSFORM3_AUTO>();
        *ownedTransform_ = *other.ownedTransform_;
        transform = ownedTransform_.get();
    } else {
        ownedTransform_.reset();
        transform = other.transform;
    }
    state = other.state;
    textureName_ = other.textureName_;
    width_ = other.width_;
    height_ = other.height_;
    hotSpot_ = other.hotSpot_;
    hotSpotDx_ = other.hotSpotDx_;
    hotSpotDy_ = other.hotSpotDy_;
    for (int i = 0; i < 4; ++i) vertices[i] = other.vertices[i];
    // The handle is never copied; a real texture is acquired again by name, so each sprite
    // releases only what it acquired itself.
    texture = defaultTexture();
    if (other.holdsTexture()) acquireTexture();
}

bool G_SPRITE::load(const pugi::xml_node& element) {
    if (!element) return false;
    const pugi::xml_node file = element.child("FILE");
    // FILE's text takes precedence over the TEXTURE attribute; with neither, the name becomes
    // empty.
    setTextureName(file ? elementText(file) : attrText(element, "TEXTURE"));
    if (const pugi::xml_node hot = element.child("HOT_SPOT")) setHotSpot(hotSpotFromName(elementText(hot)));
    if (const pugi::xml_node pos = element.child("POS")) {
        // z is reset only when both coordinates parse.
        if (textToVector2In(elementText(pos), transform->position.x, transform->position.y, kPixelReals)) {
            transform->position.z = 0.0f;
        }
    }
    if (const pugi::xml_node t = element.child("TRANSFORM")) readTransformElement(t, *transform);
    if (const pugi::xml_node size = element.child("SIZE")) {
        // Seeded with the current size, and applied only when the text parses.
        float w = width_, h = height_;
        if (textToVector2In(elementText(size), w, h, kPixelReals)) setSize(w, h);
    }
    if (const pugi::xml_node color = element.child("COLOR")) {
        // Seeded with the first vertex's colour.
        std::uint32_t argb = vertices[0].diffuse;
        if (textToBytes4(elementText(color), argb)) setColor(argb);
    }
    if (const pugi::xml_node texel = element.child("TEXEL")) {
        const std::vector<std::string> parts = splitText(elementText(texel), " ");
        // Fewer than four values leave the texels unchanged; values past the fourth are ignored.
        if (parts.size() >= 4) {
            auto coordinate = [&](int i) { return textToFloatIn(parts[static_cast<std::size_t>(i)], kPixelReals); };
            setQuadTexels(coordinate(0), coordinate(1), coordinate(2), coordinate(3));
        }
    }
    return true;
}

bool G_SPRITE::holdsTexture() const { return isRealTexture(texture); }

void G_SPRITE::acquireTexture() {
    if (holdsTexture() || textureName_.empty()) return;
    setTexture(KAD::acquireTexture(textureName_));
}

void G_SPRITE::releaseTexture() {
    if (!holdsTexture()) return;
    KAD::releaseTexture(texture);
    texture = defaultTexture();
}

void G_SPRITE::setTexture(KS_TEXTURE* handle) {
    KC_MESH::setTexture(handle);
    // If either dimension is -1, both are taken from the texture. Example: a 64x32 texture on an
    // unsized sprite gives 64 by 32.
    if (isRealTexture(handle) && (width_ == -1.0f || height_ == -1.0f)) {
        width_ = static_cast<float>(handle->width);
        height_ = static_cast<float>(handle->height);
        setQuadSize(width_, height_);
    }
    // Reapplied for every handle, real or not, since the quad's size may have changed.
    applyHotSpot();
}

void G_SPRITE::setTextureName(const std::string& name) {
    // Without a held texture, only the name changes; acquireTexture fetches it later.
    if (holdsTexture()) {
        releaseTexture();
        textureName_ = name;
        acquireTexture();
    } else {
        textureName_ = name;
    }
}

void G_SPRITE::setHotSpot(int code, float dx, float dy) {
    hotSpot_ = code;
    hotSpotDx_ = dx;
    hotSpotDy_ = dy;
    applyHotSpot();
}

void G_SPRITE::applyHotSpot() { placePivot(*transform, hotSpot_, hotSpotDx_, hotSpotDy_, vertices); }

void G_SPRITE::setSize(float w, float h) {
    width_ = w;
    height_ = h;
    setQuadSize(w, h);
    applyHotSpot();
}

void G_SPRITE::tile() {
    // A null or zero-sized texture would divide by zero, so the texels stay as they are.
    if (texture == nullptr || texture->width <= 0 || texture->height <= 0) return;
    // Example: width 100 on a 32-wide texture gives u from 0 to 3.125.
    setQuadTexels(0.0f, 0.0f, std::trunc(width_) / static_cast<float>(texture->width),
                  std::trunc(height_) / static_cast<float>(texture->height));
}

void G_SPRITE::draw() const { drawMesh(); }

bool G_SPRITE::pointerOver() const {
    const KS_INPUT* input = inputState();
    if (input == nullptr) return false;
    const KS_TRANSFORM3_AUTO world = worldTransform(*transform);
    // The left and top edges are found by subtracting the pivot from the world position; scale and
    // rotation are not taken into account.
    const float left = world.position.x - transform->pivot.x;
    const float top = world.position.y - transform->pivot.y;
    const auto mx = static_cast<float>(input->mouseX), my = static_cast<float>(input->mouseY);
    return mx >= left && my >= top && mx <= left + width_ && my <= top + height_;
}

}  // namespace KAD
