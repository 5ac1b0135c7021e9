/*
 * Wraps one gcControlButton loaded from the <BUTTON5> child and parented to the control's
 * transform. Pointer moves, presses and releases reach it only while the control is shown, visible
 * and not blocked. The release that completes a click opens the "GP_Menu" window. Showing and
 * hiding the control show and hide the button.
 */
#include "game/gameplay/gcControl_ButtonPause.h"

#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

gcControl_ButtonPause::gcControl_ButtonPause() : gcControl_Base("pause") {}

std::string gcControl_ButtonPause::controlLoad(const pugi::xml_node& root) {
    // An empty string means the load succeeded; any other text is why the control is unusable.
    if (!button_.load(root.child("BUTTON5"), &transform_)) return "gameplay.pause_button: no usable <BUTTON5>";
    return {};
}

void gcControl_ButtonPause::controlDraw() const {
    if (!shown() || !visible()) return;
    drawBackground();
    button_.draw();
}

int gcControl_ButtonPause::controlUpdate() {
    button_.update();
    return 0;
}

int gcControl_ButtonPause::onPointerMove() {
    if (usable()) button_.pointerMove();
    return 0;
}

int gcControl_ButtonPause::onPointerPress(int button) { return usable() && button_.press(button) ? kUsed : 0; }

int gcControl_ButtonPause::onPointerRelease(int button) {
    if (!usable() || !button_.release(button)) return 0;
    // With no game installed the click is still consumed, only no window opens.
    if (gcGameAccess* game = gameAccess()) game->openWindow("GP_Menu");
    return kUsed;
}

void gcControl_ButtonPause::controlShow() {
    gcControl_Base::controlShow();
    button_.show();
}

void gcControl_ButtonPause::controlHide() {
    gcControl_Base::controlHide();
    button_.hide();
}

}  // namespace nonograms
