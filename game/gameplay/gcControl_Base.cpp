/*
 * The base of the play scene controls. load clears the last problem, reads the TRANSFORM and the
 * optional background, and hands over to the subclass's controlLoad only when these read cleanly.
 * Show and hide take and give back the background texture, and the background is drawn only while
 * the control is both shown and visible. A control message under this control's name sets
 * visibility or blocking or goes on to onOwnMessage. A level start runs onLevelStart and then
 * unblocks the control.
 */
#include "game/gameplay/gcControl_Base.h"

#include "engine/core/Closure.h"
#include "engine/graphics/KTransformXml.h"
#include "engine/resources/KXmlValue.h"
#include "game/app/gcGameEvents.h"

#include <cmath>

namespace nonograms {

namespace {

// A control beyond this is damage: nothing off the screen that far can be used.
constexpr float kMaxPlace = 4096.0f;
constexpr float kMinScale = 0.01f;

// Finite, within reach, and not scaled to nothing (which would hide the
// control and leave it unclickable).
bool placeable(const KAD::KS_TRANSFORM3_AUTO& t) {
    for (const glm::vec3& v : {t.pivot, t.rotation, t.scale, t.position}) {
        for (int i = 0; i < 3; ++i) {
            // The negated comparison also rejects NaN, which fails every comparison.
            if (!(std::abs(v[i]) <= kMaxPlace)) return false;
        }
    }
    // Only the x and y scale are held to the minimum; z may be zero.
    return std::abs(t.scale.x) >= kMinScale && std::abs(t.scale.y) >= kMinScale;
}

}  // namespace

gcControl_Base::gcControl_Base(std::string name) : name_(std::move(name)) {
    registerHandler(gcGameEvent::LEVEL_STARTED, KAD::Closure<void()>(this, &gcControl_Base::levelStarted));
}

gcControl_Base::~gcControl_Base() = default;

bool gcControl_Base::load(const pugi::xml_node& root) {
    problem_.clear();
    background_.reset();
    if (!root) {
        problem_ = "the file has no document element";
        return false;
    }
    if (const pugi::xml_node transform = root.child("TRANSFORM")) {
        // A bad transform still lets the background load, but the problem it leaves keeps
        // controlLoad from running; a failing background replaces that problem text.
        if (!KAD::readTransformElement(transform, transform_) || !placeable(transform_))
            problem_ = "<TRANSFORM> needs twelve finite numbers within the screen's reach and a visible scale";
    }
    if (const pugi::xml_node background = root.child("background")) {
        background_.emplace();
        if (!background_->load(background)) problem_ = "<background> is not a sprite";
        // Parented even when the sprite failed, since load reports that failure through problem_.
        background_->transform->parent = &transform_;
    }
    if (problem_.empty()) problem_ = controlLoad(root);
    return problem_.empty();
}

void gcControl_Base::controlDraw() const {
    if (shown_ && visible_) drawBackground();
}

void gcControl_Base::controlShow() {
    shown_ = true;
    if (background_) background_->acquireTexture();
}

void gcControl_Base::controlHide() {
    shown_ = false;
    if (background_) background_->releaseTexture();
}

void gcControl_Base::onControlMessage(const std::vector<std::string>& parts) {
    if (parts.size() < 2 || parts[0] != name_) return;
    // For example, "hint::visible::false" splits into hint, visible, false, and own holds visible,
    // false.
    const std::vector<std::string> own(parts.begin() + 1, parts.end());
    if (own.size() >= 2 && own[0] == "visible") {
        visible_ = KAD::textToBool(own[1]);
    } else if (own.size() >= 2 && own[0] == "is_block") {
        setBlocked(KAD::textToBool(own[1]));
    } else {
        onOwnMessage(own);
    }
}

void gcControl_Base::onControlText(const std::string& text) { onControlMessage(KAD::splitText(text, "::")); }

void gcControl_Base::addDelegate(gcControl_Delegate* delegate) {
    if (delegate != nullptr) delegates_.push_back(delegate);
}

void gcControl_Base::tellDelegates(int code) const {
    // A copy: a delegate may add another while it handles the action.
    const std::vector<gcControl_Delegate*> delegates = delegates_;
    for (gcControl_Delegate* delegate : delegates) delegate->onControlAction(code);
}

void gcControl_Base::drawBackground() const {
    if (background_) background_->draw();
}

void gcControl_Base::levelStarted() {
    onLevelStart();
    // Unblocking comes after onLevelStart, so a control that blocks itself there is unblocked
    // anyway.
    setBlocked(false);
}

}  // namespace nonograms
