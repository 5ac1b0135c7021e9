/*
 * Declares a control that draws one button and forwards pointer input to it. usable() gathers the
 * shown, visible and unblocked checks that each pointer handler makes before it touches the
 * button.
 */
#pragma once
// The pause button: a click opens the in-level menu.

#include "game/gameplay/gcControlButton.h"
#include "game/gameplay/gcControl_Base.h"

namespace nonograms {

class gcControl_ButtonPause : public gcControl_Base {
public:
    gcControl_ButtonPause();

    void controlDraw() const override;
    int controlUpdate() override;
    int onPointerMove() override;
    int onPointerPress(int button) override;
    int onPointerRelease(int button) override;
    void controlShow() override;
    void controlHide() override;

protected:
    std::string controlLoad(const pugi::xml_node& root) override;

private:
    bool usable() const { return shown() && visible() && !blocked(); }

    gcControlButton button_;
};

}  // namespace nonograms
