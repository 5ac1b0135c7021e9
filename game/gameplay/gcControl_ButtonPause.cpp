#include "game/gameplay/gcControl_ButtonPause.h"

#include "engine/gui/KCGuiFactory.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

gcControl_ButtonPause::gcControl_ButtonPause() : gcControl_Base("pause") {}

gcControl_ButtonPause::~gcControl_ButtonPause() = default;

std::string gcControl_ButtonPause::controlLoad(const pugi::xml_node& root) {
    button_ = KAD::KCGuiFactory::build(root.child("BUTTON5"));
    if (button_ == nullptr) return "gameplay.pause_button: no usable <BUTTON5>";
    button_->transform.parent = &transform_;
    return {};
}

void gcControl_ButtonPause::controlDraw() const {
    if (!shown() || !visible()) return;
    drawBackground();
    button_->draw();
}

int gcControl_ButtonPause::controlUpdate() {
    button_->updatePass();
    return 0;
}

int gcControl_ButtonPause::onPointerMove() {
    if (usable()) button_->pointerMovedPass();
    return 0;
}

int gcControl_ButtonPause::onPointerPress(int button) {
    if (button != KAD::VK_LBUTTON || !usable()) return 0;
    return button_->buttonPressedPass() != nullptr ? kUsed : 0;
}

int gcControl_ButtonPause::onPointerRelease(int button) {
    if (button != KAD::VK_LBUTTON || !usable()) return 0;
    const KAD::KS_GUI_EVENT* event = button_->buttonReleasedPass();
    if (event == nullptr || event->code != KAD::GUI_EVENT::COMMAND) return 0;
    if (gcGameAccess* game = gameAccess()) game->openWindow("GP_Menu");
    return kUsed;
}

void gcControl_ButtonPause::controlShow() {
    gcControl_Base::controlShow();
    button_->acquireTextures();
}

void gcControl_ButtonPause::controlHide() {
    gcControl_Base::controlHide();
    button_->releaseTextures();
}

}  // namespace nonograms
