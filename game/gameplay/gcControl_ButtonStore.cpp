/*
 * Shows a store button whose slide follows the hint count given to setCount: at zero it slides in,
 * at any other count it slides out. The slide's alpha callback fades the button, drawing stops
 * once the slide is fully away, and pointer input reaches the button only at count zero. Showing
 * the control and starting a level jump the slide to its end instead of animating it; a completed
 * click opens the "Shop" window.
 */
#include "game/gameplay/gcControl_ButtonStore.h"

#include "game/gameplay/gcDataValues.h"
#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

gcControl_ButtonStore::gcControl_ButtonStore() : gcControl_Base("store") {}

std::string gcControl_ButtonStore::controlLoad(const pugi::xml_node& root) {
    gcDataValues values("gameplay.store_button");
    slide_.load(root, values);
    const pugi::xml_node button = values.child(root, "BUTTON5");
    // Stops before the button is loaded when the slide values or the <BUTTON5> child already
    // failed, returning that first problem.
    if (!values.ok()) return values.problem();
    if (!button_.load(button, &transform_)) return "gameplay.store_button: <BUTTON5> is not a usable button";
    slide_.attach(&transform_, [this](float alpha) { button_.setAlpha(alpha); });
    return {};
}

void gcControl_ButtonStore::setCount(int count) {
    count_ = count;
    slide_.slide(count_ == 0);
}

// Drawn while it is in or on its way.
void gcControl_ButtonStore::controlDraw() const {
    if (!shown() || !visible() || slide_.away() >= 1.0f) return;
    drawBackground();
    button_.draw();
}

int gcControl_ButtonStore::controlUpdate() {
    slide_.update();
    button_.update();
    return 0;
}

int gcControl_ButtonStore::onPointerMove() {
    if (usable()) button_.pointerMove();
    return 0;
}

int gcControl_ButtonStore::onPointerPress(int button) { return usable() && button_.press(button) ? kUsed : 0; }

int gcControl_ButtonStore::onPointerRelease(int button) {
    if (!usable() || !button_.release(button)) return 0;
    if (gcGameAccess* game = gameAccess()) game->openWindow("Shop");
    return kUsed;
}

void gcControl_ButtonStore::controlShow() {
    gcControl_Base::controlShow();
    button_.show();
    slide_.jump(count_ == 0);
}

void gcControl_ButtonStore::controlHide() {
    gcControl_Base::controlHide();
    button_.hide();
}

void gcControl_ButtonStore::onLevelStart() { slide_.jump(count_ == 0); }

}  // namespace nonograms
