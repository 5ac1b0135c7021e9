/*
 * Builds the five controls, loads each from the settings file named under its key, and passes the
 * scene's input, updates, showing, hiding and messages on to them. Because the controls sit in a
 * std::map, every pass runs in key order, 0 to 4. A press or release stops at the first control
 * that returns a nonzero result. The hint button, store button and switch are also kept as raw
 * pointers, so their own calls need no lookup. The destructor takes the controls out of the event
 * list that listenTo added them to.
 */
#include "game/gameplay/gcGameplayControls.h"

#include "engine/core/KCListenerList.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KXmlValue.h"
#include "game/gameplay/gcControl_ButtonHint.h"
#include "game/gameplay/gcControl_ButtonPause.h"
#include "game/gameplay/gcControl_ButtonResetSelection.h"
#include "game/gameplay/gcControl_ButtonStore.h"
#include "game/gameplay/gcControl_CheckMode.h"

namespace nonograms {

namespace {

// The key of each control's file in the gameplay section of the game settings.
const char* fileKey(int key) {
    // RESET_SELECTION and any unknown key both fall to the default.
    switch (key) {
        case gcGameplayControls::CHECK_MODE:
            return "check_mode";
        case gcGameplayControls::HINT:
            return "hint_button";
        case gcGameplayControls::PAUSE:
            return "pause_button";
        case gcGameplayControls::STORE:
            return "store_button";
        default:
            return "reset_selection";
    }
}

}  // namespace

// The raw pointers are taken before ownership moves into the map; moving a unique_ptr leaves the
// object's address unchanged, so the pointers stay valid for as long as the map owns the objects.
gcGameplayControls::gcGameplayControls() {
    auto hint = std::make_unique<gcControl_ButtonHint>();
    auto store = std::make_unique<gcControl_ButtonStore>();
    auto checkMode = std::make_unique<gcControl_CheckMode>();
    hint_ = hint.get();
    store_ = store.get();
    checkMode_ = checkMode.get();
    controls_[CHECK_MODE] = std::move(checkMode);
    controls_[HINT] = std::move(hint);
    controls_[PAUSE] = std::make_unique<gcControl_ButtonPause>();
    controls_[STORE] = std::move(store);
    controls_[RESET_SELECTION] = std::make_unique<gcControl_ButtonResetSelection>();
}

gcGameplayControls::~gcGameplayControls() {
    // Without an earlier listenTo the controls were never added, so there is nothing to remove.
    if (events_ == nullptr) return;
    for (auto& [key, control] : controls_) events_->remove(control.get());
}

bool gcGameplayControls::load(const KAD::KCPropertyMap& gameplayFiles) {
    // Cleared first, so a load that succeeds leaves no earlier problem behind.
    problem_.clear();
    KAD::KCResourceCache* cache = KAD::resourceCache();
    for (auto& [key, control] : controls_) {
        const std::string name = std::string("gameplay.") + fileKey(key);
        pugi::xml_document* file =
            cache != nullptr ? cache->acquireXml(gameplayFiles.value(fileKey(key)).asString) : nullptr;
        // A missing resource cache ends up here too. For example, when the hint file is missing
        // the problem reads "gameplay.hint_button: the file is missing", and the controls after it
        // stay unloaded.
        if (file == nullptr) {
            problem_ = name + ": the file is missing";
            return false;
        }
        const bool loaded = control->load(file->document_element());
        // The document goes back to the cache straight after load, whatever the result.
        cache->release(file);
        if (!loaded) {
            problem_ =
                control->problem().starts_with("gameplay.") ? control->problem() : name + ": " + control->problem();
            return false;
        }
    }
    return true;
}

void gcGameplayControls::addDelegate(gcControl_Delegate* delegate) {
    for (auto& [key, control] : controls_) control->addDelegate(delegate);
}

void gcGameplayControls::listenTo(KAD::KCListenerList& events) {
    events_ = &events;
    for (auto& [key, control] : controls_) events.add(control.get());
}

int gcGameplayControls::pointerPress(int button) {
    for (auto& [key, control] : controls_) {
        // A result of zero means the control did not use the press, and the pass goes on to the
        // next key.
        if (const int result = control->onPointerPress(button)) return result;
    }
    return 0;
}

int gcGameplayControls::pointerRelease(int button) {
    for (auto& [key, control] : controls_) {
        if (const int result = control->onPointerRelease(button)) return result;
    }
    return 0;
}

// Every control follows the pointer, even after one has reacted to it.
int gcGameplayControls::pointerMove() {
    int answer = 0;
    for (auto& [key, control] : controls_) {
        // onPointerMove runs for every control; the condition only decides whether to keep its
        // result, so the first nonzero result wins.
        if (const int result = control->onPointerMove(); answer == 0) answer = result;
    }
    return answer;
}

void gcGameplayControls::update() {
    for (auto& [key, control] : controls_) control->controlUpdate();
}

void gcGameplayControls::show() {
    for (auto& [key, control] : controls_) control->controlShow();
}

void gcGameplayControls::hide() {
    for (auto& [key, control] : controls_) control->controlHide();
}

void gcGameplayControls::drawButtons() const {
    for (int key : {HINT, STORE}) controls_.at(key)->controlDraw();
}

void gcGameplayControls::drawControls() const {
    for (int key : {RESET_SELECTION, CHECK_MODE, PAUSE}) controls_.at(key)->controlDraw();
}

void gcGameplayControls::receiveMessage(const std::vector<std::string>& parts) {
    if (parts.empty()) return;
    // "is_block" with a value blocks or unblocks every control and goes no further; without a
    // value it is forwarded like any other message.
    if (parts[0] == "is_block" && parts.size() >= 2) {
        const bool blocked = KAD::textToBool(parts[1]);
        for (auto& [key, control] : controls_) control->setBlocked(blocked);
        return;
    }
    for (auto& [key, control] : controls_) control->onControlMessage(parts);
}

void gcGameplayControls::setHintCount(int count) {
    // Both buttons show the same hint count.
    hint_->setCount(count);
    store_->setCount(count);
}

bool gcGameplayControls::isFillMode() const { return checkMode_->isFillMode(); }

gcControl_Base* gcGameplayControls::control(int key) const {
    const auto found = controls_.find(key);
    // Returns nullptr for any key outside 0 to 4.
    return found == controls_.end() ? nullptr : found->second.get();
}

}  // namespace nonograms
