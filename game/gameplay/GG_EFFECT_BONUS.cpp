/*
 * Passes texture, update and draw calls on to the trail and the coin animation; once textShown is
 * set, draw turns to the text alone.
 */
#include "game/gameplay/GG_EFFECT_BONUS.h"

#include "engine/graphics/KC_FONT.h"

namespace nonograms {

void GG_EFFECT_BONUS::acquireTextures() {
    trail.acquireTexture();
    animation.acquireTexture();
}

void GG_EFFECT_BONUS::releaseTextures() {
    trail.releaseTexture();
    animation.releaseTexture();
}

void GG_EFFECT_BONUS::update() {
    trail.system.update();
    animation.update();
}

// A template without a font leaves the amount unwritten.
void GG_EFFECT_BONUS::draw() {
    if (textShown) {
        if (KAD::KC_FONT* font = textStyle.apply()) font->drawAt(textTransform, text);
        return;
    }
    // Moving the emitter to the coin on each draw makes the trail start where the coin is now.
    const glm::vec3& at = animation.transform->position;
    KAD::placeEmitter(trail.system, at.x, at.y);
    trail.system.draw();
    animation.draw();
}

}  // namespace nonograms
