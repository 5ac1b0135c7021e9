#pragma once
// A picture in a layout: a sprite or animation read from the element itself,
// placed by the widget's transform. It reacts to no input.

#include "engine/graphics/G_ANIMATION.h"
#include "engine/gui/KC_GUI_OBJECT.h"

namespace KAD {

class KC_GUI_IMAGE : public KC_GUI_OBJECT {
public:
    KC_GUI_IMAGE();
    // Sprite children, an optional "ANIMATION" child and "HOT_SPOT" (a name).
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void update() override { animation_.update(); }
    void draw() override;
    float width() const override { return animation_.width(); }
    float height() const override { return animation_.height(); }
    KS_TEXTURE* texture() const override { return animation_.texture; }
    void acquireTextures() override;
    void releaseTextures() override { animation_.releaseTexture(); }
    void applyAlpha(float value) override;

    G_ANIMATION& animation() { return animation_; }

private:
    G_ANIMATION animation_;
};

}  // namespace KAD
