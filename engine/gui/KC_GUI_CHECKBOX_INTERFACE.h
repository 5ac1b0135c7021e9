#pragma once
// What owners ask of any checkbox, whatever it looks like.

#include "engine/gui/KC_GUI_OBJECT.h"

namespace KAD {

class KC_GUI_CHECKBOX_INTERFACE : public KC_GUI_OBJECT {
public:
    using KC_GUI_OBJECT::KC_GUI_OBJECT;

    virtual bool isChecked() const = 0;
    // Instant skips any animation the box would show.
    virtual void setChecked(bool checked, bool instant) = 0;

    bool takesKeyFocus() const override { return visible && enabled; }
    // Toggles as a click would, and reports it the same way.
    KS_GUI_EVENT* activateByKey() override {
        setChecked(!isChecked(), false);
        return report(GUI_EVENT::COMMAND);
    }
};

}  // namespace KAD
