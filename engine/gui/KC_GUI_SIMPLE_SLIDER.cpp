/*
 * Implements a slider with a value in 0..1. The track texture's left half is the empty track and
 * its right half the filled one, and a runner quad moves along it. A press on the runner grabs it,
 * pointer moves while grabbed set the value from the pointer's x, and a release lets go. The
 * runner's x is value × travel − travel / 2 around the widget's centre, and draw fills the track
 * up to the runner.
 */
#include "engine/gui/KC_GUI_SIMPLE_SLIDER.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cmath>

namespace KAD {

KC_GUI_SIMPLE_SLIDER::KC_GUI_SIMPLE_SLIDER(std::string trackTexture, std::string runnerTexture)
    : KC_GUI_OBJECT(GUI_TYPE::PLAIN), trackTexture_(std::move(trackTexture)), runnerTexture_(std::move(runnerTexture)) {
    // Both hang from the widget: drawing the track in parts moves its own transform.
    track_.transform->parent = &transform;
    runner_.transform->parent = &transform;
    // The touch area follows the runner, so only a press on the runner grabs.
    area_.transform = runner_.transform;
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_SIMPLE_SLIDER::create(const pugi::xml_node& element) {
    if (!element.attribute("PROGRESS") || !element.attribute("RUNNER")) return nullptr;
    return std::make_unique<KC_GUI_SIMPLE_SLIDER>(attrText(element, "PROGRESS"), attrText(element, "RUNNER"));
}

void KC_GUI_SIMPLE_SLIDER::acquireTextures() {
    KS_QUAD_TEXTURE whole;
    whole.texture = trackTexture_.acquire();
    if (whole.texture != nullptr) {
        // The track is half the texture wide; without a texture its width and height stay at the
        // rect's defaults.
        whole.width = static_cast<float>(whole.texture->width) / kTrackHalves;
        whole.height = static_cast<float>(whole.texture->height);
    }
    track_.setTexture(whole);
    trackWidth_ = whole.width;
    trackHeight_ = whole.height;
    runner_.setTexture(runnerTexture_.acquire());
    runner_.setHotSpot(HS_MID);
    // A runner as wide as the track has no travel; it stays in the middle.
    travel_ = std::max(0.0f, trackWidth_ - runner_.width());
    area_.width = runner_.width();
    area_.height = runner_.height();
    placeRunner();
    applyAlpha(alpha);
}

void KC_GUI_SIMPLE_SLIDER::releaseTextures() {
    trackTexture_.release();
    track_.KC_MESH::setTexture(trackTexture_.get());  // keeps the size it had
    runnerTexture_.release();
    runner_.KC_MESH::setTexture(runnerTexture_.get());
}

void KC_GUI_SIMPLE_SLIDER::applyAlpha(float value) {
    for (KC_QUAD* quad : {&track_, &runner_}) {
        if (quad->vertexCount > 0) applyMeshAlpha(*quad, value);
    }
}

void KC_GUI_SIMPLE_SLIDER::setValue(float value) {
    if (std::isnan(value)) return;
    value_ = std::clamp(value, 0.0f, 1.0f);
    placeRunner();
}

// Example: with a travel of 100, a value of 0.25 places the runner at 25 − 50 = −25 from the
// centre.
void KC_GUI_SIMPLE_SLIDER::placeRunner() { runner_.transform->position.x = value_ * travel_ - travel_ / 2.0f; }

KS_GUI_EVENT* KC_GUI_SIMPLE_SLIDER::buttonPressed() {
    // A grab needs a fresh left press whose live pointer falls inside the runner's area.
    if (!leftButtonWentDown() ||
        !area_.contains(static_cast<float>(livePointerX()), static_cast<float>(livePointerY())))
        return nullptr;
    grabbed_ = true;
    return report(GUI_EVENT::PRESSED);
}

KS_GUI_EVENT* KC_GUI_SIMPLE_SLIDER::pointerMoved() {
    if (!grabbed_) return nullptr;
    if (travel_ > 0.0f) {
        // The travel is centred on the widget: a widget at x = 300 with a travel of 100 gives left
        // = 250, so a pointer at 275 gives 0.25.
        const float left = worldTransform(transform).position.x - travel_ / 2.0f;
        // The pointer is clamped into the travel and then truncated to a whole pixel.
        const float x = std::trunc(std::clamp(static_cast<float>(pointerX), left, left + travel_));
        value_ = std::clamp((x - left) / travel_, 0.0f, 1.0f);
        placeRunner();
    }
    // Every move while grabbed reports DRAGGED, even when there is no travel and the value cannot
    // change.
    return report(GUI_EVENT::DRAGGED);
}

KS_GUI_EVENT* KC_GUI_SIMPLE_SLIDER::buttonReleased() {
    // Only a left release ends the grab; without a grab, a release reports nothing.
    if (!grabbed_ || !leftButtonWentUp()) return nullptr;
    grabbed_ = false;
    return report(GUI_EVENT::COMMAND);
}

void KC_GUI_SIMPLE_SLIDER::draw() {
    if (!visible || track_.vertexCount == 0) return;
    // The track is drawn centred on the widget.
    const float left = -trackWidth_ / 2.0f, top = -trackHeight_ / 2.0f;
    // First the empty left half over the whole track.
    track_.drawPart(left, top, 0.0f, 0.0f, 0.5f, 1.0f, trackWidth_, trackHeight_);
    const float filled = runner_.transform->position.x - left;
    if (filled > 0.0f && trackWidth_ > 0.0f)
        track_.drawPart(left, top, 0.5f, 0.0f, 0.5f + 0.5f * filled / trackWidth_, 1.0f, filled, trackHeight_);
    runner_.draw();
}

}  // namespace KAD
