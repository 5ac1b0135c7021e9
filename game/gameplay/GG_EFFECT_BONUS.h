#pragma once
// One flying bonus: the coin animation that plays on the cell and flies off
// with a particle trail, then the text with the amount that drifts away while
// it fades. A new bonus is a copy of the template read from the effects file.

#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/G_PARTICLES.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

#include <string>

namespace nonograms {

struct GG_EFFECT_BONUS {
    KAD::KS_TEXT_STYLE textStyle;
    KAD::G_ANIMATION animation;
    KAD::G_PARTICLES trail;
    bool textShown = false;
    std::u16string text;
    KAD::KS_TRANSFORM3_AUTO textTransform;

    GG_EFFECT_BONUS() = default;
    // Every setting; the copy takes no texture until it acquires them.
    GG_EFFECT_BONUS(const GG_EFFECT_BONUS& other) = default;
    GG_EFFECT_BONUS& operator=(const GG_EFFECT_BONUS&) = delete;

    void acquireTextures();
    void releaseTextures();
    // The trail, then the animation.
    void update();
    // The text once landed, otherwise the trail pulled to the animation and
    // the animation over it.
    void draw();
};

}  // namespace nonograms
