/*
 * Runs a small state machine over the zone's optional sprite. The first cell of a selection arms
 * the zone and fades it to the mid colour, and the cursor over the sprite focuses it toward the
 * end colour. A release while armed and focused asks the scene to drop the selection; a release
 * elsewhere disarms it. Each colour change replaces the running colour bot in bots_, so only the
 * newest fade plays. A click while unarmed opens an explanation window whose hidden callback
 * points back here, and the destructor clears that callback.
 */
#include "game/gameplay/gcControl_ButtonResetSelection.h"

#include "engine/bots/KC_BOT_COLOR.h"
#include "engine/core/Closure.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindow.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcDataValues.h"
#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

namespace {

constexpr const char* kExplanation = "GP_FeedBack_Reset";
// A "time" outside 0 to this bound fails the load and leaves time_ at 0.
constexpr float kMaxTime = 60.0f;  // seconds of one colour change

}  // namespace

gcControl_ButtonResetSelection::gcControl_ButtonResetSelection() : gcControl_Base("reset_selection") {
    using KAD::Closure;
    // Scene events drive arming: the first cell of a selection arms the zone, and a selection
    // reset by other means disarms it.
    registerHandler(gcGameEvent::SELECTION_FIRST_CELL, Closure<void(gcElement*, GEElement::Type)>(
                                                           this, &gcControl_ButtonResetSelection::selectionStarted));
    registerHandler(gcGameEvent::SELECTION_RESETTING, Closure<void()>(this, &gcControl_ButtonResetSelection::disarm));
}

// The explanation window must not call back into a control that is gone.
gcControl_ButtonResetSelection::~gcControl_ButtonResetSelection() {
    gcGameAccess* game = gameAccess();
    KAD::KCWindow* window = game != nullptr ? game->windowManager().findWindow(kExplanation) : nullptr;
    // Only a callback that still targets this object is cleared; a callback set by anything else
    // on the same window is left alone.
    if (window != nullptr && window->callbacks.hidden.object() == this) window->callbacks.hidden = {};
}

// Without a usable "sprite" the zone is off; damaged numbers are still an error.
std::string gcControl_ButtonResetSelection::controlLoad(const pugi::xml_node& root) {
    gcDataValues values("gameplay.reset_selection");
    time_ = values.real(root, "time", 0.0f, kMaxTime);
    beginColor_ = values.color(root, "begin_color");
    midColor_ = values.color(root, "mid_color");
    endColor_ = values.color(root, "end_color");
    // Emptied first, so that when "sprite" does not load the control ends up off, whatever was
    // loaded before.
    sprite_.reset();
    // Loaded into a local and assigned to sprite_ only on success, so a half-loaded animation
    // never becomes the zone's sprite.
    KAD::G_ANIMATION sprite;
    if (sprite.load(root.child("sprite"))) {
        sprite_ = sprite;
        sprite_->transform->parent = &transform_;
        sprite_->setColor(beginColor_);
    }
    // Bad time or colour values are reported even when the sprite loaded; a missing sprite alone
    // returns an empty string and just turns the control off.
    return values.problem();
}

void gcControl_ButtonResetSelection::controlDraw() const {
    if (!enabled() || !shown() || !visible()) return;
    drawBackground();
    sprite_->draw();
}

int gcControl_ButtonResetSelection::controlUpdate() {
    bots_.update();
    if (enabled()) sprite_->update();
    return 0;
}

int gcControl_ButtonResetSelection::onPointerMove() {
    // Focus is tracked only while a selection is dragged; setFocused ignores repeats, so a fade
    // starts only when the cursor crosses the sprite's edge.
    if (enabled() && armed_ && !blocked()) setFocused(sprite_->pointerOver());
    return 0;
}

// Three cases, in order: armed and focused drops the selection; armed elsewhere disarms and
// returns 0 so the release is not consumed; unarmed over the sprite opens the explanation.
int gcControl_ButtonResetSelection::onPointerRelease(int /*button*/) {
    if (!enabled() || blocked()) return 0;
    if (armed_ && focused_) {
        resetSelection();
        return kUsed;
    }
    if (armed_) {
        disarm();
        return 0;
    }
    if (!sprite_->pointerOver()) return 0;
    openExplanation();
    return kUsed;
}

void gcControl_ButtonResetSelection::controlShow() {
    gcControl_Base::controlShow();
    if (enabled()) sprite_->acquireTexture();
}

void gcControl_ButtonResetSelection::controlHide() {
    gcControl_Base::controlHide();
    if (enabled()) sprite_->releaseTexture();
}

void gcControl_ButtonResetSelection::onLevelStart() {
    // A new level starts unarmed and at the begin colour, with any running fade dropped.
    armed_ = focused_ = false;
    bots_.clear();
    if (enabled()) sprite_->setColor(beginColor_);
}

bool gcControl_ButtonResetSelection::onOwnMessage(const std::vector<std::string>& parts) {
    // Handles "focus <bool>" and "reset" messages, taking the same paths as pointer input.
    if (parts.size() >= 2 && parts[0] == "focus") {
        setFocused(KAD::textToBool(parts[1]));
        return true;
    }
    if (parts[0] == "reset") {
        resetSelection();
        return true;
    }
    return false;
}

void gcControl_ButtonResetSelection::selectionStarted(gcElement* /*cell*/, GEElement::Type /*tool*/) {
    armed_ = true;
    fadeTo(midColor_);
}

void gcControl_ButtonResetSelection::setFocused(bool focused) {
    // Only a change starts a fade: moving within the sprite calls this with true on every move but
    // fades to endColor_ once.
    if (focused == focused_) return;
    focused_ = focused;
    fadeTo(focused_ ? endColor_ : midColor_);
}

// The selection is dropped by the scene (loudly); the zone goes quiet.
void gcControl_ButtonResetSelection::resetSelection() {
    armed_ = focused_ = false;
    fadeTo(beginColor_);
    // The zone's own state is reset before the delegate is told.
    tellDelegates(gcControlAction::RESET_SELECTION);
}

void gcControl_ButtonResetSelection::disarm() {
    // A reset event while unarmed starts no fade.
    if (!armed_) return;
    armed_ = focused_ = false;
    fadeTo(beginColor_);
}

void gcControl_ButtonResetSelection::fadeTo(std::uint32_t color) {
    // With no sprite the zone is off and no bot is made.
    if (!enabled()) return;
    // The running bot is dropped first, so only the newest colour bot runs.
    bots_.clear();
    bots_.add(std::make_unique<KAD::KC_BOT_COLOR>(time_, &*sprite_, color));
}

// The explanation's resources go once it has hidden again.
void gcControl_ButtonResetSelection::openExplanation() {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    game->openWindow(kExplanation);
    // The hidden callback is attached only when the window exists after opening it.
    if (KAD::KCWindow* window = game->windowManager().findWindow(kExplanation))
        window->callbacks.hidden = KAD::Closure<void(KAD::KCWindow*)>(this, &gcControl_ButtonResetSelection::explained);
}

void gcControl_ButtonResetSelection::explained(KAD::KCWindow* window) {
    // The callback clears itself before releasing the window, so it fires once per opening.
    window->callbacks.hidden = {};
    if (gcGameAccess* game = gameAccess()) game->windowManager().releaseWindow(kExplanation);
}

}  // namespace nonograms
