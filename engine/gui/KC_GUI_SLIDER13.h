#pragma once
// The slider drawn from one texture of 13 pictures side by side: the
// decrement button (pictures 0-2 by state), the increment button (3-5), the
// knob (6-8) and the track (9 at its ends, 11 stretched between them).

#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_BASESLIDER.h"

#include <memory>
#include <string>

namespace KAD {

class KC_GUI_SLIDER13 : public KC_BASESLIDER {
public:
    static constexpr int kPictures = 13;
    static constexpr int kDecrementPicture = 0, kIncrementPicture = 3, kKnobPicture = 6;
    static constexpr int kTrackEndPicture = 9, kTrackPicture = 11;

    explicit KC_GUI_SLIDER13(std::string textureName);

    // "SLIDER13": needs "TEXTURE", "START" and "END".
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void draw() override;
    KS_TEXTURE* texture() const override { return quad_.texture; }
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;

private:
    void drawPicture(int picture, const glm::vec3& at, float angle = 0.0f, float stretch = 1.0f);

    KCGuiTexture texture_;
    KC_QUAD quad_;
};

}  // namespace KAD
