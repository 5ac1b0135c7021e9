/*
 * Wraps a button built by the GUI factory. Only the left mouse button reaches its press and
 * release passes, and a release is a click only when it yields a COMMAND event.
 */
#include "game/gameplay/gcControlButton.h"

#include "engine/gui/KCGuiFactory.h"
#include "engine/platform/KVirtualKeyCodes.h"

namespace nonograms {

bool gcControlButton::load(const pugi::xml_node& element, KAD::KS_TRANSFORM3_AUTO* parent) {
    // An empty element never reaches the factory; a null button makes load false.
    button_ = element ? KAD::KCGuiFactory::build(element) : nullptr;
    if (button_ == nullptr) return false;
    button_->transform.parent = parent;
    return true;
}

bool gcControlButton::press(int button) { return button == KAD::VK_LBUTTON && button_->buttonPressedPass() != nullptr; }

bool gcControlButton::release(int button) {
    if (button != KAD::VK_LBUTTON) return false;
    const KAD::KS_GUI_EVENT* event = button_->buttonReleasedPass();
    return event != nullptr && event->code == KAD::GUI_EVENT::COMMAND;
}

}  // namespace nonograms
