#include "game/gameplay/gcControl_CheckMode.h"

#include "engine/gui/KC_GUI_CHECKBOX_INTERFACE.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "engine/resources/KXmlValue.h"

namespace nonograms {

gcControl_CheckMode::gcControl_CheckMode() : gcControl_Base("check_mode") {}

// The file is a layout of its own; its first widget is the switch.
std::string gcControl_CheckMode::controlLoad(const pugi::xml_node& root) {
    layout_.load(root);
    const auto& widgets = layout_.root().children();
    box_ = widgets.empty() ? nullptr : dynamic_cast<KAD::KC_GUI_CHECKBOX_INTERFACE*>(widgets.front());
    if (box_ == nullptr) return "gameplay.check_mode: the first widget is not a check box";
    // A scene starts in fill mode: the left button fills, as players expect.
    box_->setChecked(true, true);
    layout_.root().transform.parent = &transform_;
    return {};
}

bool gcControl_CheckMode::isFillMode() const { return box_ == nullptr || box_->isChecked(); }

void gcControl_CheckMode::controlDraw() const {
    if (!shown() || !visible()) return;
    drawBackground();
    layout_.draw();
}

int gcControl_CheckMode::controlUpdate() {
    layout_.update();
    return 0;
}

int gcControl_CheckMode::onPointerMove() {
    if (usable()) layout_.pointerMoved();
    return 0;
}

// The box toggles when the button goes up over it; the press is taken here
// so that it never starts a selection underneath.
int gcControl_CheckMode::onPointerPress(int button) {
    if (button != KAD::VK_LBUTTON || !usable()) return 0;
    return layout_.buttonPressed() != nullptr ? kUsed : 0;
}

int gcControl_CheckMode::onPointerRelease(int button) {
    if (button != KAD::VK_LBUTTON || !usable()) return 0;
    const bool before = box_->isChecked();
    if (layout_.buttonReleased() == nullptr) return 0;
    if (box_->isChecked() != before) tellDelegates(gcControlAction::CHECK_MODE);
    return kUsed;
}

void gcControl_CheckMode::controlShow() {
    gcControl_Base::controlShow();
    layout_.open();
}

void gcControl_CheckMode::controlHide() {
    gcControl_Base::controlHide();
    layout_.close();
}

bool gcControl_CheckMode::onOwnMessage(const std::vector<std::string>& parts) {
    if (parts.size() < 2 || parts[0] != "tool") return false;
    box_->setChecked(KAD::textToBool(parts[1]), true);
    tellDelegates(gcControlAction::CHECK_MODE);
    return true;
}

}  // namespace nonograms
