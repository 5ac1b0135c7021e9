#pragma once
// A sliding switch: a knob that moves across a panel in 0.3 seconds when
// the panel is pressed. A press while the knob is still moving is reported
// but changes nothing.

#include "engine/bots/KCObjectList.h"
#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_GUI_CHECKBOX_INTERFACE.h"
#include "engine/gui/KS_TOUCH_AREA.h"

#include <pugixml.hpp>

namespace KAD {

class KC_GUI_CHECKBOX_IOS : public KC_GUI_CHECKBOX_INTERFACE {
public:
    static constexpr float kSlideTime = 0.3f;

    KC_GUI_CHECKBOX_IOS(std::string panelTexture, std::string knobTexture);
    // Requires "TX_PANEL" and "TX_BTN".
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void update() override { bots_.update(); }
    void draw() override;
    KS_GUI_EVENT* buttonPressed() override;
    float width() const override { return panel_.width(); }
    float height() const override { return panel_.height(); }
    KS_TEXTURE* texture() const override { return panel_.texture; }
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;

    bool isChecked() const override { return checked_; }
    // Ignored while the knob slides or when nothing would change.
    void setChecked(bool checked, bool instant) override;
    bool idle() const { return idle_; }
    float knobX() const { return knob_.transform->position.x; }

private:
    float knobTarget() const { return checked_ ? -travel_ : travel_; }

    KCGuiTexture panelTexture_, knobTexture_;
    KC_QUAD panel_, knob_;
    KS_TOUCH_AREA area_;
    KCObjectList bots_;
    bool checked_ = true;
    bool idle_ = true;
    bool made_ = false;
    float travel_ = 0.0f;
};

}  // namespace KAD
