#pragma once
// The fill / cross switch: checked, the left button fills and the right one
// crosses; unchecked, the other way round.

#include "engine/gui/KCGuiLayout.h"
#include "game/gameplay/gcControl_Base.h"

namespace KAD {
class KC_GUI_CHECKBOX_INTERFACE;
}

namespace nonograms {

class gcControl_CheckMode : public gcControl_Base {
public:
    gcControl_CheckMode();

    bool isFillMode() const;
    void controlDraw() const override;
    int controlUpdate() override;
    int onPointerMove() override;
    int onPointerPress(int button) override;
    int onPointerRelease(int button) override;
    void controlShow() override;
    void controlHide() override;

protected:
    std::string controlLoad(const pugi::xml_node& root) override;
    bool onOwnMessage(const std::vector<std::string>& parts) override;

private:
    bool usable() const { return shown() && visible() && !blocked(); }

    mutable KAD::KCGuiLayout layout_;  // widgets draw through non-const calls
    KAD::KC_GUI_CHECKBOX_INTERFACE* box_ = nullptr;
};

}  // namespace nonograms
