#include "game/gameplay/gcControl_ButtonStore.h"

#include "engine/gui/KCGuiFactory.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "game/gameplay/gcDataValues.h"
#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

gcControl_ButtonStore::gcControl_ButtonStore() : gcControl_Base("store") {}

gcControl_ButtonStore::~gcControl_ButtonStore() = default;

std::string gcControl_ButtonStore::controlLoad(const pugi::xml_node& root) {
    gcDataValues values("gameplay.store_button");
    slide_.load(root, values);
    const pugi::xml_node button = values.child(root, "BUTTON5");
    if (!values.ok()) return values.problem();
    button_ = KAD::KCGuiFactory::build(button);
    if (button_ == nullptr) return "gameplay.store_button: <BUTTON5> is not a usable button";
    button_->transform.parent = &transform_;
    slide_.attach(&transform_, [this](float alpha) { button_->setAlphaTree(alpha); });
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
    button_->draw();
}

int gcControl_ButtonStore::controlUpdate() {
    slide_.update();
    if (button_ != nullptr) button_->updatePass();
    return 0;
}

int gcControl_ButtonStore::onPointerMove() {
    if (usable()) button_->pointerMovedPass();
    return 0;
}

int gcControl_ButtonStore::onPointerPress(int button) {
    if (button != KAD::VK_LBUTTON || !usable()) return 0;
    return button_->buttonPressedPass() != nullptr ? kUsed : 0;
}

int gcControl_ButtonStore::onPointerRelease(int button) {
    if (button != KAD::VK_LBUTTON || !usable()) return 0;
    const KAD::KS_GUI_EVENT* event = button_->buttonReleasedPass();
    if (event == nullptr || event->code != KAD::GUI_EVENT::COMMAND) return 0;
    if (gcGameAccess* game = gameAccess()) game->openWindow("Shop");
    return kUsed;
}

void gcControl_ButtonStore::controlShow() {
    gcControl_Base::controlShow();
    button_->acquireTextures();
    slide_.jump(count_ == 0);
}

void gcControl_ButtonStore::controlHide() {
    gcControl_Base::controlHide();
    button_->releaseTextures();
}

void gcControl_ButtonStore::onLevelStart() { slide_.jump(count_ == 0); }

}  // namespace nonograms
