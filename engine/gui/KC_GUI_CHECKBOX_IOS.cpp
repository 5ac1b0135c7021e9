/*
 * Runs the sliding switch. create checks the two texture attributes. acquireTextures sizes the
 * panel, the touch area and the knob travel once both pictures exist. setChecked either moves the
 * knob at once or gives a timed move to the bot list, which update advances. While a move runs,
 * idle_ is false and further toggles are ignored, until the move's completion callback sets it
 * back.
 */
#include "engine/gui/KC_GUI_CHECKBOX_IOS.h"

#include "engine/bots/KC_BOT_MOVE.h"
#include "engine/graphics/KHotSpot.h"

#include <cmath>

namespace KAD {

namespace {

// Completion for a slide: userData holds the address of the box's idle_ flag, which is set back to
// true so the next toggle is accepted.
std::int32_t knobArrived(std::intptr_t box) {
    *reinterpret_cast<bool*>(box) = true;
    return 1;
}

}  // namespace

KC_GUI_CHECKBOX_IOS::KC_GUI_CHECKBOX_IOS(std::string panelTexture, std::string knobTexture)
    : KC_GUI_CHECKBOX_INTERFACE(GUI_TYPE::CHECKBOX_IOS),
      panelTexture_(std::move(panelTexture)),
      knobTexture_(std::move(knobTexture)),
      panel_(&transform) {
    knob_.transform->parent = &transform;
    area_.transform = &transform;
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_CHECKBOX_IOS::create(const pugi::xml_node& element) {
    const pugi::xml_attribute panel = element.attribute("TX_PANEL"), knob = element.attribute("TX_BTN");
    if (!panel || !knob) return nullptr;
    return std::make_unique<KC_GUI_CHECKBOX_IOS>(panel.value(), knob.value());
}

void KC_GUI_CHECKBOX_IOS::acquireTextures() {
    KS_TEXTURE* panel = panelTexture_.acquire();
    KS_TEXTURE* knob = knobTexture_.acquire();
    panel_.KC_MESH::setTexture(panel);
    knob_.KC_MESH::setTexture(knob);
    // Full setup happens once, on the first acquire that has both pictures. made_ then keeps a
    // later reacquire from resizing the area or moving the knob.
    if (!made_ && panel != nullptr && knob != nullptr) {
        made_ = true;
        panel_.setTexture(panel);
        panel_.setHotSpot(HS_MID);
        knob_.setTexture(knob);
        knob_.setHotSpot(HS_MID);
        area_.width = panel_.width();
        area_.height = panel_.height();
        // Half the gap the knob can move: a panel of 100 and a knob of 41 give trunc(50 - 20.5) =
        // 29, so the knob rests at -29 when checked and 29 when unchecked.
        travel_ = std::trunc(panel_.width() / 2.0f - knob_.width() / 2.0f);
        knob_.transform->position.x = knobTarget();
    }
    applyAlpha(alpha);
}

void KC_GUI_CHECKBOX_IOS::releaseTextures() {
    panelTexture_.release();
    knobTexture_.release();
    panel_.KC_MESH::setTexture(panelTexture_.get());
    knob_.KC_MESH::setTexture(knobTexture_.get());
}

void KC_GUI_CHECKBOX_IOS::applyAlpha(float value) {
    applyMeshAlpha(panel_, value);
    applyMeshAlpha(knob_, value);
}

void KC_GUI_CHECKBOX_IOS::setChecked(bool checked, bool instant) {
    if (checked == checked_ || !idle_) return;
    checked_ = checked;
    if (instant) {
        knob_.transform->position.x = knobTarget();
        return;
    }
    idle_ = false;
    auto slide = std::make_unique<KC_BOT_MOVE>(kSlideTime, 0.0f, knob_.transform, knobTarget(), 0.0f, 0.0f);
    KS_CALLBACK arrived;
    arrived.userData = reinterpret_cast<std::intptr_t>(&idle_);
    arrived.function = &knobArrived;
    slide->setCompletion(arrived);
    bots_.add(std::move(slide));
}

// Any key or button counts, as the switch never looks at which one it was.
KS_GUI_EVENT* KC_GUI_CHECKBOX_IOS::buttonPressed() {
    if (!area_.contains(static_cast<float>(livePointerX()), static_cast<float>(livePointerY()))) return nullptr;
    setChecked(!checked_, false);
    return report(GUI_EVENT::COMMAND);
}

void KC_GUI_CHECKBOX_IOS::draw() {
    panel_.draw();
    knob_.draw();
}

}  // namespace KAD
