#include "engine/gui/KCGuiPanelBase.h"

#include "engine/bots/KCEngineBot.h"

namespace KAD {

KCGuiPanelBase::KCGuiPanelBase(int typeCode, bool isMovable) : KC_GUI_OBJECT(typeCode), movable(isMovable) {
    area_.transform = &transform;
    grabCallback.userData = reinterpret_cast<std::intptr_t>(this);
}

KS_GUI_EVENT* KCGuiPanelBase::pointerMoved() {
    KS_GUI_EVENT* record = nullptr;
    const bool inside = area_.contains(static_cast<float>(pointerX), static_cast<float>(pointerY));
    if (inside && !over_) {
        over_ = true;
        runCallback(GUI_CB_ENTERED);
        record = report(GUI_EVENT::ENTERED);
    } else if (!inside && over_) {
        over_ = false;
        runCallback(GUI_CB_LEFT);
        record = report(GUI_EVENT::LEFT);
    }
    if (grabbed_ && movable) {
        setPosition(static_cast<float>(pointerX - grabX_), static_cast<float>(pointerY - grabY_), 0.0f);
        KAD::runCallback(grabCallback);
        record = report(GUI_EVENT::DRAGGED);
    }
    return record;
}

KS_GUI_EVENT* KCGuiPanelBase::buttonPressed() {
    if (!leftButtonWentDown()) return nullptr;
    if (!over_) {
        focused = false;
        return nullptr;
    }
    grabbed_ = true;
    focused = true;
    grabX_ = pointerX - static_cast<int>(transform.position.x);
    grabY_ = pointerY - static_cast<int>(transform.position.y);
    runCallback(GUI_CB_PRESSED);
    return report(GUI_EVENT::PRESSED);
}

// A fast drag can leave the pointer outside the panel for the release; the
// grab ends all the same, or the panel would follow a pointer whose button
// is up. Only a release over the panel is a click.
KS_GUI_EVENT* KCGuiPanelBase::buttonReleased() {
    if (!leftButtonWentUp()) return nullptr;
    grabbed_ = false;
    if (!over_ || !focused) return nullptr;
    runCallback(GUI_CB_RELEASED);
    return report(GUI_EVENT::COMMAND);
}

}  // namespace KAD
