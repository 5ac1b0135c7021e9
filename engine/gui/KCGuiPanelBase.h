#pragma once
// What the plain and nine-cell panels share: a touch area, pointer-over
// events, and dragging with the left button when movable.

#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/gui/KS_TOUCH_AREA.h"

namespace KAD {

class KCGuiPanelBase : public KC_GUI_OBJECT {
public:
    KCGuiPanelBase(int typeCode, bool isMovable);

    KS_GUI_EVENT* pointerMoved() override;
    KS_GUI_EVENT* buttonPressed() override;
    KS_GUI_EVENT* buttonReleased() override;

    bool movable;
    bool grabbed() const { return grabbed_; }
    bool pointerOver() const { return over_; }
    // Named by the layout; the owner supplies the function. It runs, with the
    // panel as user data, on every drag step.
    KS_CALLBACK grabCallback;

protected:
    KS_TOUCH_AREA area_;

private:
    bool over_ = false;
    bool grabbed_ = false;
    int grabX_ = 0, grabY_ = 0;
};

}  // namespace KAD
