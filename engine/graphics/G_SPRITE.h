#pragma once
// A textured quad read from XML: a named texture taken from the resource
// cache, a size (the texture's unless given), a hot spot and its own
// transform, which may hang under a parent.

#include "engine/graphics/KC_MESH.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace KAD {

class G_SPRITE : public KC_MESH {
public:
    G_SPRITE();
    explicit G_SPRITE(std::string textureName);
    explicit G_SPRITE(const pugi::xml_node& element);
    G_SPRITE(const G_SPRITE& other);
    G_SPRITE& operator=(const G_SPRITE& other);
    virtual ~G_SPRITE();

    // False when no element is given. Children FILE (or the attribute
    // TEXTURE), HOT_SPOT, POS, TRANSFORM, SIZE, COLOR, TEXEL, in this order.
    virtual bool load(const pugi::xml_node& element);
    // Takes the named texture when none is held; the default one on failure.
    virtual void acquireTexture();
    // Gives a held texture back and holds the default texture again.
    virtual void releaseTexture();

    // Stores the handle; a real texture gives its size to a sprite of size -1.
    void setTexture(KS_TEXTURE* handle);
    void setTextureName(const std::string& name);
    void setHotSpot(int code, float dx = 0.0f, float dy = 0.0f);
    void setSize(float w, float h);
    // Texture coordinates grow with the size so the texture repeats.
    void tile();
    void draw() const;
    // The input pointer inside the unscaled, unrotated rectangle at the world
    // position (bounds included).
    bool pointerOver() const;

    bool holdsTexture() const;
    const std::string& textureName() const { return textureName_; }
    float width() const { return width_; }
    float height() const { return height_; }
    int hotSpot() const { return hotSpot_; }

protected:
    void applyHotSpot();

private:
    void copyFrom(const G_SPRITE& other);

    std::string textureName_;
    float width_ = -1.0f, height_ = -1.0f;
    int hotSpot_ = 4;
    float hotSpotDx_ = 0.0f, hotSpotDy_ = 0.0f;
    std::unique_ptr<KS_TRANSFORM3_AUTO> ownedTransform_;
};

}  // namespace KAD
