#include "game/puzzle/gcElement.h"

void gcElement::update(float frameDelta) {
    if (!isPending())
        return;
    waitLeft_ -= frameDelta;
    if (waitLeft_ <= 0.0F) {
        cancelOpening();
        open();
    }
}

void gcElement::open() {
    opened = true;
    onOpened(this, correct);
}
