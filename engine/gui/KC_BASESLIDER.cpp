/*
 * Implements the slider's geometry and input. The decrement, increment and knob transforms hang
 * from the widget's transform, each with a circular touch area, and readKeys sets the segment,
 * range and starting value from XML. Pointer moves track hover for each part or drag the knob
 * along the segment. The value is recomputed only on release, from the knob's distance to A, and
 * setValue then snaps the knob and runs the callback. Presses and hover count only when the
 * pointer is near the line between the two buttons.
 */
#include "engine/gui/KC_BASESLIDER.h"

#include "engine/platform/KVirtualKeyCodes.h"
#include "engine/resources/KXmlValue.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace KAD {

namespace {

// Keeps the value when the attribute is missing or not a finite number.
void readFinite(const pugi::xml_node& element, const char* name, float& value) {
    // A missing attribute is left alone rather than read as 0.
    if (!element.attribute(name)) return;
    const float read = attrFloat(element, name);
    if (std::isfinite(read)) value = read;
}

bool readPoint(const pugi::xml_node& element, const char* name, glm::vec2& point) {
    float x = 0, y = 0;
    // Fails on unparsable text or a non-finite coordinate, leaving point unchanged.
    if (!textToVector2(attrText(element, name), x, y) || !std::isfinite(x) || !std::isfinite(y)) return false;
    point = {x, y};
    return true;
}

}  // namespace

KC_BASESLIDER::KC_BASESLIDER(int typeCode) : KC_GUI_OBJECT(typeCode) {
    for (int i = 0; i < PARTS; ++i) {
        // Parts are parented to the widget so that moving the widget carries them, and each touch
        // area follows its part's transform.
        parts_[i].parent = &transform;
        areas_[i].shape = KS_TOUCH_AREA::CIRCLE;
        areas_[i].transform = &parts_[i];
    }
    // segmentStart_ gives A in world space for projection.
    segmentStart_.parent = &transform;
}

bool KC_BASESLIDER::readKeys(const pugi::xml_node& element) {
    // A missing START or END returns before the other keys are read, but a valid START is already
    // stored in a.
    if (!readPoint(element, "START", a) || !readPoint(element, "END", b)) return false;
    readFinite(element, "RADIUS", radius);
    readFinite(element, "BTN_DISTANCE", buttonDistance);
    readFinite(element, "MIN", minimum);
    readFinite(element, "MAX", maximum);
    readFinite(element, "STEP", step);
    // A maximum below the minimum is raised to it, which gives an empty range whose scale is 0.
    maximum = std::max(maximum, minimum);
    // Without VALUE the slider starts at the minimum.
    float start = minimum;
    readFinite(element, "VALUE", start);
    for (const pugi::xml_node& script : element.child("SCRIPTS").children()) {
        const std::string name = elementText(script);
        // Only the name and user data are set here, and the function stays whatever the owner
        // supplies. A later matching script overrides an earlier one.
        if (attrText(script, "EVENT") == "VALUE_CHANGED" && !name.empty()) {
            valueChanged.name = name;
            valueChanged.userData = reinterpret_cast<std::intptr_t>(this);
        }
    }
    layoutParts();
    // Set directly rather than through setValue, so loading does not run the callback.
    value_ = std::clamp(start, minimum, maximum);
    // The knob sits at A plus (value - minimum) * scale along the direction. For example, A (0,0),
    // B (200,0), a range of 0..100 and a value of 25 give x = 50.
    parts_[KNOB].position = glm::vec3(a + direction() * ((value_ - minimum) * scale()), 0.0f);
    return true;
}

float KC_BASESLIDER::length() const { return glm::distance(a, b); }

// A zero-length segment falls back to +x, avoiding a division by zero.
glm::vec2 KC_BASESLIDER::direction() const { return length() > 0.0f ? (b - a) / length() : glm::vec2(1.0f, 0.0f); }

float KC_BASESLIDER::scale() const {
    const float range = maximum - minimum;
    // For example, a 200-pixel segment over 0..100 gives 2 pixels per unit.
    return range > 0.0f && length() > 0.0f ? length() / range : 0.0f;
}

void KC_BASESLIDER::layoutParts() {
    const glm::vec2 d = direction();
    // The buttons sit buttonDistance beyond each end, along the segment's line.
    parts_[DECREMENT].position = glm::vec3(a - d * buttonDistance, 0.0f);
    parts_[INCREMENT].position = glm::vec3(b + d * buttonDistance, 0.0f);
    segmentStart_.position = glm::vec3(a, 0.0f);
    // Every part's area uses the radius as its width.
    for (KS_TOUCH_AREA& area : areas_) area.width = radius;
}

float KC_BASESLIDER::valueAt(float distance) const {
    const float s = scale();
    // With no scale, every position maps to the minimum.
    if (s == 0.0f) return minimum;
    float v = distance / s + minimum;
    // Whole steps of at least 1 quantise; a smaller step would be an
    // integer division by zero, so such sliders keep the exact value.
    if (step >= 1.0f) {
        // The floor is clamped to ±1e15 before conversion so that it fits in long long.
        const auto raw = static_cast<long long>(std::clamp(std::floor(v), -1e15f, 1e15f));
        const auto whole = static_cast<long long>(std::min(step, 1e15f));
        // Rounds down to a multiple of step counted from 0, not from the minimum. For example,
        // step 5 and v 23.7 give raw 23 and 23 % 5 = 3, so v = 20. The remainder truncates toward
        // zero, so -7 becomes -5.
        v = static_cast<float>(raw - raw % whole);
    }
    // A value within one step of an end snaps to that end. For example, 0..100 with step 0.5 turns
    // 99.7 into 100 and 0.3 into 0.
    if (v > maximum - step) return maximum;
    if (v < minimum + step) return minimum;
    return v;
}

void KC_BASESLIDER::setValue(float value) {
    // NaN is ignored, and infinities clamp to the ends.
    if (std::isnan(value)) return;
    value_ = std::clamp(value, minimum, maximum);
    parts_[KNOB].position = glm::vec3(a + direction() * ((value_ - minimum) * scale()), 0.0f);
    // The callback runs on every call, even when the clamped value did not change.
    if (valueChanged.function != nullptr) valueChanged.function(valueChanged.userData);
}

bool KC_BASESLIDER::near(glm::vec2 p) const {
    const glm::vec2 start = worldTransform(parts_[DECREMENT]).position,
                    end = worldTransform(parts_[INCREMENT]).position;
    const float span = glm::distance(start, end);
    // An ellipse test with the two buttons as foci: the path through the pointer may be at most 5%
    // longer than the button span. For example, a span of 200 allows a sum of distances up to 210.
    return glm::distance(p, start) + glm::distance(p, end) - span <= kNearShare * span;
}

bool KC_BASESLIDER::over(KE_PART part, glm::vec2 p) const { return areas_[part].contains(p.x, p.y); }

float KC_BASESLIDER::projection(glm::vec2 p) const {
    const glm::vec2 from = worldTransform(segmentStart_).position;
    // The pointer's distance along the segment from A, clamped to [0, length], so the knob cannot
    // leave the segment while dragged.
    return std::clamp(glm::dot(p - from, direction()), 0.0f, length());
}

KS_GUI_EVENT* KC_BASESLIDER::pointerMoved() {
    // Uses the pointer position stored for this event, whereas presses and releases read the live
    // pointer.
    const glm::vec2 p(static_cast<float>(pointerX), static_cast<float>(pointerY));
    // While the knob is held, moves only drag it and report DRAGGED, and the hover states of the
    // parts are left as they are.
    if (states_[KNOB] == PRESSED) {
        parts_[KNOB].position = glm::vec3(a + direction() * projection(p), 0.0f);
        return report(GUI_EVENT::DRAGGED);
    }
    const bool isNear = near(p);
    KS_GUI_EVENT* result = nullptr;
    // When several parts change, the last change's event is returned.
    for (int i = 0; i < PARTS; ++i) {
        const bool inside = isNear && over(static_cast<KE_PART>(i), p);
        if (inside && states_[i] == IDLE) {
            states_[i] = OVER;
            result = report(GUI_EVENT::ENTERED);
        } else if (!inside && states_[i] == OVER) {
            states_[i] = IDLE;
            result = report(GUI_EVENT::LEFT);
        }
    }
    return result;
}

KS_GUI_EVENT* KC_BASESLIDER::buttonPressed() {
    const glm::vec2 p(static_cast<float>(livePointerX()), static_cast<float>(livePointerY()));
    if (!leftButtonWentDown() || !near(p)) return nullptr;
    // Parts are checked in this order, so where the knob overlaps a button the knob takes the
    // press. At most one part is marked pressed.
    for (KE_PART part : {KNOB, DECREMENT, INCREMENT}) {
        if (!over(part, p)) continue;
        states_[part] = PRESSED;
        return report(GUI_EVENT::PRESSED);
    }
    return nullptr;
}

KS_GUI_EVENT* KC_BASESLIDER::buttonReleased() {
    if (!leftButtonWentUp()) return nullptr;
    // Only the first part found pressed is handled.
    const auto pressed = std::find(std::begin(states_), std::end(states_), PRESSED);
    if (pressed == std::end(states_)) return nullptr;
    const auto part = static_cast<KE_PART>(pressed - std::begin(states_));
    const glm::vec2 p(static_cast<float>(livePointerX()), static_cast<float>(livePointerY()));
    const bool inside = near(p) && over(part, p);
    states_[part] = inside ? OVER : IDLE;
    if (part == KNOB) {
        // The knob's local distance from A becomes the value, and setValue then snaps the knob to
        // that value's position.
        setValue(valueAt(glm::distance(glm::vec2(parts_[KNOB].position), a)));
    } else if (inside) {
        // A button changes the value only when released over itself. Released elsewhere, it
        // returns to IDLE and reports nothing.
        setValue(part == DECREMENT ? value_ - step : value_ + step);
    } else {
        return nullptr;
    }
    return report(GUI_EVENT::VALUE_CHANGED);
}

bool KC_BASESLIDER::stepByKey(int arrowCode) {
    if (arrowCode != VK_LEFT && arrowCode != VK_RIGHT) return false;
    // setValue is called even at the ends, so the callback also runs when the value stays the
    // same.
    setValue(value_ + (arrowCode == VK_RIGHT ? step : -step));
    return true;
}

void KC_BASESLIDER::focusBox(glm::vec2& topLeft, glm::vec2& size) const {
    const glm::vec2 origin(worldTransform(transform).position);
    // The bounding box of A and B in world space, padded by the radius on all sides. For example,
    // A (0,0), B (200,0) and radius 16 at origin (100,50) give top-left (84,34) and size 232x32.
    topLeft = origin + glm::min(a, b) - glm::vec2(radius);
    size = glm::abs(b - a) + glm::vec2(2.0f * radius);
}

}  // namespace KAD
