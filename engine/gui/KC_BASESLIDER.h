#pragma once
// A value slider: a knob that runs on the segment from A to B, and a
// decrement and an increment button beyond its ends. The knob's distance
// from A maps to a value between the minimum and the maximum, quantised by
// the step and snapped to the ends within one step of them.

#include "engine/frame/KCallbacks.h"
#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/gui/KS_TOUCH_AREA.h"

#include <glm/vec2.hpp>
#include <pugixml.hpp>

namespace KAD {

class KC_BASESLIDER : public KC_GUI_OBJECT {
public:
    enum KE_PART : int { DECREMENT, INCREMENT, KNOB, PARTS };
    enum KE_PART_STATE : int { IDLE, OVER, PRESSED };
    // Input counts only this close to the segment: the pointer's distances
    // to both ends may exceed the segment's length by this share of it.
    static constexpr float kNearShare = 0.05f;
    static constexpr float kDefaultRadius = 16.0f;

    explicit KC_BASESLIDER(int typeCode);

    // Reads "START", "END" (required), "RADIUS", "BTN_DISTANCE", "MIN",
    // "MAX", "STEP", "VALUE" and the "VALUE_CHANGED" script; false without
    // the required keys.
    bool readKeys(const pugi::xml_node& element);

    // Clamped to [minimum, maximum]; the knob moves to it and the
    // value-changed callback runs.
    virtual void setValue(float value);
    float value() const { return value_; }
    // The value for a knob at `distance` pixels from A.
    float valueAt(float distance) const;

    KS_GUI_EVENT* pointerMoved() override;
    KS_GUI_EVENT* buttonPressed() override;
    KS_GUI_EVENT* buttonReleased() override;
    bool takesKeyFocus() const override { return visible && enabled; }
    // The left and right arrows move the value by one step.
    bool stepByKey(int arrowCode) override;
    // The segment with the knob's radius around it.
    void focusBox(glm::vec2& topLeft, glm::vec2& size) const override;

    int state(KE_PART part) const { return states_[part]; }
    const KS_TRANSFORM3_AUTO& partTransform(KE_PART part) const { return parts_[part]; }
    // The named callback from the layout; the owner supplies its function.
    KS_CALLBACK valueChanged;

    glm::vec2 a{0.0f}, b{0.0f};
    float radius = kDefaultRadius, buttonDistance = 0.0f;
    float minimum = 0.0f, maximum = 100.0f, step = 1.0f;

protected:
    // Places the buttons and the knob; call after the keys change.
    void layoutParts();
    float length() const;
    glm::vec2 direction() const;
    // Pixels per unit of value; 0 when the range or the segment is empty.
    float scale() const;

private:
    bool near(glm::vec2 p) const;
    bool over(KE_PART part, glm::vec2 p) const;
    float projection(glm::vec2 p) const;

    float value_ = 0.0f;
    KS_TRANSFORM3_AUTO parts_[PARTS];
    KS_TRANSFORM3_AUTO segmentStart_;  // A, for measuring the pointer
    KS_TOUCH_AREA areas_[PARTS];
    int states_[PARTS] = {IDLE, IDLE, IDLE};
};

}  // namespace KAD
