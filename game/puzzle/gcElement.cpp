#include "game/puzzle/gcElement.h"

namespace nonograms {

void gcElement::update(float frameDelta) {
    if (isPending()) {
        waitLeft_ -= frameDelta;
        if (waitLeft_ <= 0.0f) {
            cancelOpening();
            open();
        }
    }
    squareAnimation.update();
    crossAnimation.update();
    effectAnimation.update();
}

void gcElement::open() {
    opened = true;
    if (type == GEElement::FILL)
        squareAnimation.start();
    else if (type == GEElement::CROSS)
        crossAnimation.start();
    // A copy: the report may end the level, which detaches this cell.
    const KAD::Closure<void(gcElement*, bool)> report = onOpened;
    report(this, correct);
}

template <typename Look>
void gcElement::adopt(Look& copy, const Look* look, bool fitCell) {
    if (look != nullptr) copy = *look;
    copy.transform->parent = &transform;
    // After the texture: an animation takes its frame size from it.
    copy.acquireTexture();
    if (fitCell) copy.setSize(static_cast<float>(cellSize.x), static_cast<float>(cellSize.y));
}

// The selection marks come with the level, sized for its cells. The content
// animations are shared by levels of every cell size, so they take the
// cell's size. They play once when the cell opens.
void gcElement::prepareVisuals(const gcCellLooks& looks) {
    adopt(selectYes, looks.selectYes, false);
    adopt(selectNo, looks.selectNo, false);
    adopt(squareAnimation, looks.square, true);
    adopt(crossAnimation, looks.cross, true);
    squareAnimation.loop = false;
    crossAnimation.loop = false;
}

void gcElement::releaseVisuals() {
    for (KAD::G_SPRITE* sprite : {&selectYes, &selectNo}) sprite->releaseTexture();
    for (KAD::G_ANIMATION* animation : {&squareAnimation, &crossAnimation, &effectAnimation})
        animation->releaseTexture();
}

void gcElement::playEffect(const KAD::G_ANIMATION& animation) {
    effectAnimation = animation;
    effectAnimation.transform->parent = &transform;
    effectAnimation.acquireTexture();
    effectAnimation.start();
}

void gcElement::drawSelection(GEElement::Type tool) const {
    if (tool == GEElement::FILL)
        selectYes.draw();
    else if (tool == GEElement::CROSS)
        selectNo.draw();
}

}  // namespace nonograms
