/*
 * Builds a window from its XML element, then runs its life cycle. Show and hide transitions are
 * bots in transitionBots_; the last of them is a tick bot whose completion calls showFinished or
 * hideFinished, which set the flags, put the transform at its resting place and run the hooks and
 * callbacks. read must come before show, because computePlaces sets the places the transitions
 * move between. loadResources opens the GUI and the background texture, and releaseResources waits
 * for any running transition to end. update steps the bots, the transitions and the GUI each
 * frame, and a GUI command event becomes onCommand or runCommand.
 */
#include "engine/windows/KCWindow.h"

#include "engine/bots/KCBot_Animation.h"
#include "engine/bots/KCBot_GuiHide.h"
#include "engine/bots/KCBot_GuiShow.h"
#include "engine/bots/KCBot_Lerp.h"
#include "engine/bots/KCBot_Move.h"
#include "engine/bots/KCBot_MoveLoop.h"
#include "engine/bots/KCBot_Tick.h"
#include "engine/bots/KC_BOT_COLOR.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/gui/KC_GUI_IMAGE.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KXmlValue.h"

#include <cstring>

namespace KAD {

namespace {

// Where a jump show waits out its delay: off every screen.
constexpr glm::vec3 kParked{-1000.0f, -1000.0f, 0.0f};
// Every time read from the data, whether attribute or bot parameter, is held in this range, so a
// negative or huge value cannot stall a transition.
constexpr KS_REAL_RANGE kSeconds{0.0f, KCWindow::kMaxSeconds};
// Caps how many element ids one "show" or "hide" bot description may name.
constexpr int kMaxBotTargets = 256;

// The screen in pixels from the engine state; fractions of the screen are multiplied by it.
glm::vec2 screenSize() {
    const KS_ENGINE& engine = engineState();
    return {static_cast<float>(engine.width), static_cast<float>(engine.height)};
}

float secondsAttr(const pugi::xml_node& element, const char* name) { return attrFloatIn(element, name, kSeconds); }

float secondsParam(const KCPropertyMap& map, const char* key) { return checkedReal(map.value(key).asFloat, kSeconds); }

// Parses a "position_begin" or "position_end" text as three numbers; x and y are held in the pixel
// range, z is kept as parsed.
glm::vec3 pointParam(const KCPropertyMap& map, const char* key) {
    glm::vec3 point{0.0f};
    textToPoint3(map.value(key).asString, point.x, point.y, point.z);
    point.x = checkedReal(point.x, kPixelReals);
    point.y = checkedReal(point.y, kPixelReals);
    return point;
}

// The slides start and end a whole screen away from where the window rests,
// measured in fractions of the screen; other types stay where it rests.
KS_WINDOW_PLACE slidePlace(KE_WINDOW_TRANSITION type, const KS_WINDOW_PLACE& shown, bool opening) {
    // Example for a window resting in the middle (fraction 0.5, 0.5) on an 800x600 screen:
    // SH_MOVE_UP opening gives fraction (0.5, 1.5), pixel (400, 900), one screen height below its
    // rest at y 300; closing gives (0.5, -0.5), pixel (400, -300), one screen above.
    const float x = shown.fraction.x, y = shown.fraction.y;
    glm::vec2 fraction;
    switch (type) {
        case SH_MOVE_UP:
            fraction = opening ? glm::vec2{x, 3.0f * y} : glm::vec2{x, -y};
            break;
        case SH_MOVE_DOWN:
            fraction = opening ? glm::vec2{x, -y} : glm::vec2{x, 3.0f * y};
            break;
        case SH_MOVE_LEFT:
            fraction = opening ? glm::vec2{3.0f * x, y} : glm::vec2{-x, y};
            break;
        case SH_MOVE_RIGHT:
            fraction = opening ? glm::vec2{-x, y} : glm::vec2{3.0f * x, y};
            break;
        default:
            return shown;
    }
    // The pixel place is fixed from the screen size at the time read runs.
    return {fraction * screenSize(), fraction};
}

}  // namespace

// The array index is the enum value, so the names must stay in the order of SH_MOMENTAL to
// SH_MOVE_RIGHT. Unknown text becomes SH_PAUSE, which startTransition handles like a slide between
// two equal places: time passes, nothing moves.
KE_WINDOW_TRANSITION transitionFromText(const char* text) {
    static constexpr const char* kNames[] = {"SH_MOMENTAL",  "SH_FADE",      "SH_MOVE_UP",
                                             "SH_MOVE_DOWN", "SH_MOVE_LEFT", "SH_MOVE_RIGHT"};
    for (int i = 0; i < 6; ++i) {
        if (std::strcmp(text, kNames[i]) == 0) return static_cast<KE_WINDOW_TRANSITION>(i);
    }
    return SH_PAUSE;
}

// Any text other than the two names, including an empty one, means fractions of the screen.
KE_WINDOW_POSITION positionModeFromText(const char* text) {
    if (std::strcmp(text, "POS_MIDDLE_SCREEN") == 0) return POS_MIDDLE_SCREEN;
    if (std::strcmp(text, "POS_IN_PIX") == 0) return POS_IN_PIX;
    return POS_SCREEN_FRACTION;
}

// Hanging the GUI root under the window transform makes every transition move the whole layout.
KCWindow::KCWindow() { gui_.root().transform.parent = &transform_; }

// Hooks are not called from here: the derived part is already gone.
KCWindow::~KCWindow() {
    transitionBots_.clear();
    bots_.clear();
    // Only a loaded window has an open GUI and a held background texture, as loadResources sets
    // them up together.
    if (!loaded_) return;
    gui_.close();
    if (background_ != nullptr) background_->releaseTexture();
}

// computePlaces goes last because it needs the position mode, the position and both transition
// types. The settings element is accepted in either spelling.
void KCWindow::read(const pugi::xml_node& element) {
    readHeader(element);
    readAttributes(element);
    const pugi::xml_node gui = element.child("GUI");
    gui_.load(gui);
    onGuiLoaded(gui);
    readBackground(element.child("background"));
    readBotDescriptions(element.child("bots"));
    readSounds(element.child("sounds"));
    pugi::xml_node settings = element.child("settings");
    if (!settings) settings = element.child("SETTINGS");
    if (settings) readSettings(settings);
    computePlaces();
}

void KCWindow::readHeader(const pugi::xml_node& element) {
    if (element.attribute("_name")) name_ = element.attribute("_name").value();
    if (element.attribute("_typeOpen")) typeOpen_ = transitionFromText(element.attribute("_typeOpen").value());
    if (element.attribute("_typeClose")) typeClose_ = transitionFromText(element.attribute("_typeClose").value());
    if (element.attribute("_typePos")) positionMode_ = positionModeFromText(element.attribute("_typePos").value());
    readTimes(element);
    // Only the first character counts: 1, T, t, Y or y mean modal. The '\0' test is needed because
    // strchr would find the terminator of "1TtYy" for an empty value.
    const char modal = element.attribute("_modal").value()[0];
    if (element.attribute("_modal")) modal_ = modal != '\0' && std::strchr("1TtYy", modal) != nullptr;
    // Both spellings are read in turn, so "_layer" wins when both are there; the value is held
    // between 0 and INT32_MAX.
    for (const char* key : {"layer", "_layer"}) {
        if (element.attribute(key)) layer_ = static_cast<std::uint32_t>(attrIntIn(element, key, {0, INT32_MAX}));
    }
    if (element.attribute("_escape")) escapeCommand_ = attrInt(element, "_escape");
    if (element.attribute("_enter")) enterCommand_ = attrInt(element, "_enter");
    readPosition(element);
}

// The middle of the screen needs no position; computePlaces sets it.
void KCWindow::readPosition(const pugi::xml_node& element) {
    float x = 0.0f, y = 0.0f;
    // When the text does not parse as two numbers the position keeps its default.
    if (positionMode_ == POS_MIDDLE_SCREEN || !textToVector2In(attrText(element, "_position"), x, y, kPixelReals)) {
        return;
    }
    if (positionMode_ == POS_IN_PIX) {
        shown_.pixel = {x, y};
    } else {
        // The fraction is kept as well, as slidePlace works from it; the pixel comes from the
        // screen size now.
        shown_.fraction = {x, y};
        shown_.pixel = shown_.fraction * screenSize();
    }
}

// A jump ignores the show time, so "_timeShow" only counts for the other
// types; "_timeHide" comes second and wins.
void KCWindow::readTimes(const pugi::xml_node& element) {
    // readTimes runs after the types are read, so the SH_MOMENTAL checks see them. Example:
    // "_timeShow" 1 and no "_timeHide" with both types sliding gives 1 second each way; with a
    // momental open type "_timeShow" is ignored entirely, the hide time included.
    if (element.attribute("_timeShow") && typeOpen_ != SH_MOMENTAL) {
        timeShow_ = timeHide_ = secondsAttr(element, "_timeShow");
    }
    if (element.attribute("_timeHide") && typeClose_ != SH_MOMENTAL) timeHide_ = secondsAttr(element, "_timeHide");
    if (element.attribute("_delayShow")) delayShow_ = secondsAttr(element, "_delayShow");
    if (element.attribute("_delayHide")) delayHide_ = secondsAttr(element, "_delayHide");
}

void KCWindow::readBackground(const pugi::xml_node& element) {
    if (!element) return;
    // The sprite starts at the start colour, the hidden state, and is centred on the screen.
    background_ = std::make_unique<G_SPRITE>(elementText(element));
    if (element.attribute("START_COLOR")) textToBytes4(attrText(element, "START_COLOR"), startColor_);
    if (element.attribute("END_COLOR")) textToBytes4(attrText(element, "END_COLOR"), endColor_);
    float w = 0.0f, h = 0.0f;
    if (textToVector2In(attrText(element, "SIZE"), w, h, {0.0f, static_cast<float>(kMaxDataPixels)})) {
        background_->setSize(w, h);
    }
    background_->setColor(startColor_);
    background_->transform->position = glm::vec3(screenSize() * 0.5f, 0.0f);
    background_->setHotSpot(4);
}

void KCWindow::readBotDescriptions(const pugi::xml_node& bots) {
    for (const pugi::xml_node& description : bots.children()) {
        if (description.type() != pugi::node_element) continue;
        // Comments and text between the descriptions are skipped; past the cap, the rest are
        // dropped.
        if (botDescriptions_.size() >= static_cast<std::size_t>(kMaxBotDescriptions)) break;
        botDescriptions_.emplace_back().load(description);
    }
}

void KCWindow::readSounds(const pugi::xml_node& sounds) {
    for (const pugi::xml_node& item : sounds.children("item")) {
        // A repeated id keeps the sound of its last item.
        sounds_[attrInt(item, "id")] = attrText(item, "sound");
    }
}

void KCWindow::computePlaces() {
    // A middle-screen window is placed here whatever "_position" said.
    if (positionMode_ == POS_MIDDLE_SCREEN) {
        shown_.fraction = {0.5f, 0.5f};
        shown_.pixel = screenSize() * 0.5f;
    }
    openStart_ = slidePlace(typeOpen_, shown_, true);
    hideEnd_ = slidePlace(typeClose_, shown_, false);
    // Putting the window at the open start makes the first show begin from there.
    transform_.position.x = openStart_.pixel.x;
    transform_.position.y = openStart_.pixel.y;
}

void KCWindow::show(bool instant) {
    // visible_ stays true until a hide finishes, so a show during a running hide does nothing.
    if (visible_) return;
    transitionBots_.clear();
    onBeforeShow();
    notify(callbacks.showStart);
    closed_ = false;
    visible_ = true;
    inTransition_ = true;
    // A jump still waits out the delay; its fade and tick then take zero time.
    const bool jump = instant || typeOpen_ == SH_MOMENTAL;
    startTransition(typeOpen_, instant, delayShow_, timeShow_, true);
    startBackgroundFade(startColor_, endColor_, delayShow_, jump ? 0.0f : timeShow_);
    // The tick bot has the same time and delay as the transition; its completion ends the show.
    auto sleep = std::make_unique<KCBot_Tick>(jump ? 0.0f : timeShow_, delayShow_);
    sleep->completion = [this] { showFinished(); };
    transitionBots_.add(std::move(sleep));
    // The decorative bots are rebuilt so each show starts them afresh.
    buildBots();
    onShowStarted();
    notify(callbacks.showStarted);
}

// A hide may come while the show still runs: its bots go first, so that the
// two transitions never move the window at once.
int KCWindow::hide(bool instant) {
    if (!visible_) return 0;
    onBeforeHide();
    notify(callbacks.hideStart);
    inTransition_ = true;
    // Dropping the show's move, fade and tick means showFinished never runs for an interrupted
    // show, and a slide hide starts from wherever the window had got to.
    transitionBots_.clear();
    const bool jump = instant || typeClose_ == SH_MOMENTAL;
    startTransition(typeClose_, instant, delayHide_, timeHide_, false);
    startBackgroundFade(endColor_, startColor_, delayHide_, jump ? 0.0f : timeHide_);
    auto sleep = std::make_unique<KCBot_Tick>(jump ? 0.0f : timeHide_, delayHide_);
    sleep->completion = [this] { hideFinished(); };
    transitionBots_.add(std::move(sleep));
    // onHideStarted always runs; the callback's result replaces its result only when the callback
    // is set.
    const int result = onHideStarted();
    if (const Closure<int(KCWindow*)> callback = callbacks.hideStarted) return callback(this);
    return result;
}

void KCWindow::startTransition(KE_WINDOW_TRANSITION type, bool instant, float delay, float time, bool showing) {
    // The z of the transform is kept; only x and y move.
    const KS_WINDOW_PLACE& target = showing ? shown_ : hideEnd_;
    const glm::vec3 to{target.pixel, transform_.position.z};
    if (instant || type == SH_MOMENTAL) {
        // A jump show waits at the parked place during the delay, then a zero-time move puts it at
        // the target; a jump hide starts from where the window is.
        const glm::vec3 from = showing ? glm::vec3{kParked.x, kParked.y, transform_.position.z} : transform_.position;
        transitionBots_.add(std::make_unique<KCBot_Move>(&transform_, from, to, 0.0f, delay));
    } else if (type == SH_FADE) {
        KC_GUI_OBJECT* root = &gui_.root();
        // Alpha drops to 0 at once, so the GUI is not seen during the delay; a fade does not move
        // the window, whose open start equals its rest.
        if (showing) root->setAlphaTree(0.0f);
        transitionBots_.add(std::make_unique<KCBot_LerpTick<float>>(time, showing ? 0.0f : 1.0f, showing ? 1.0f : 0.0f,
                                                                    delay,
                                                                    [root](const float& a) { root->setAlphaTree(a); }));
    } else {
        // Slides and the pause move from the current position over the whole time.
        transitionBots_.add(std::make_unique<KCBot_Move>(&transform_, transform_.position, to, time, delay));
    }
}

void KCWindow::startBackgroundFade(std::uint32_t from, std::uint32_t to, float delay, float time) {
    // Without a background, or with equal colours, there is nothing to fade.
    if (background_ == nullptr || startColor_ == endColor_) return;
    background_->setColor(from);
    transitionBots_.add(std::make_unique<KC_BOT_COLOR>(time, background_.get(), to, delay));
}

void KCWindow::showFinished() {
    inTransition_ = false;
    // Snaps to the rest place, whatever point the move bot reached.
    transform_.position.x = shown_.pixel.x;
    transform_.position.y = shown_.pixel.y;
    onShown();
    notify(callbacks.showFinished);
}

void KCWindow::hideFinished() {
    closed_ = true;
    inTransition_ = false;
    visible_ = false;
    // Back at the open start, so the next show slides in from there.
    transform_.position.x = openStart_.pixel.x;
    transform_.position.y = openStart_.pixel.y;
    // A faded-out GUI would stay invisible through a show of another type.
    if (typeClose_ == SH_FADE) gui_.root().setAlphaTree(1.0f);
    onHidden();
    notify(callbacks.hidden);
    // The hidden hook may have shown the window again; the release then
    // waits for the end of that transition.
    if (releaseRequested_ && loaded_ && !inTransition_) releaseNow();
}

void KCWindow::buildBots() {
    bots_.clear();
    for (const KCPropertyMap& description : botDescriptions_) addBot(description);
}

void KCWindow::addBot(const KCPropertyMap& description) {
    // "show" and "hide" name element ids separated by "|", up to kMaxBotTargets, skipping ids not
    // found; the other types name one element.
    const std::string& type = description.value("type").asString;
    const float delay = secondsParam(description, "delay");
    const float time = secondsParam(description, "time");
    if (type == "show" || type == "hide") {
        const std::vector<std::string> ids = splitText(description.value("gui").asString, "|");
        for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(kMaxBotTargets); ++i) {
            KC_GUI_OBJECT* element = gui_.find(textToInt(ids[i]));
            if (element == nullptr) continue;
            if (type == "show") {
                bots_.add(std::make_unique<KCBot_GuiShow>(time, element, delay));
            } else {
                bots_.add(std::make_unique<KCBot_GuiHide>(time, element, delay));
            }
        }
        return;
    }
    KC_GUI_OBJECT* element = gui_.find(description.value("gui").asInt);
    if (element == nullptr) return;
    const glm::vec3 begin = pointParam(description, "position_begin");
    const glm::vec3 end = pointParam(description, "position_end");
    if (type == "move") {
        bots_.add(std::make_unique<KCBot_Move>(&element->transform, begin, end, time, delay));
    } else if (type == "move_loop") {
        bots_.add(std::make_unique<KCBot_MoveLoop>(&element->transform, begin, end, time,
                                                   secondsParam(description, "delay_step"), delay));
    } else if (type == "animation" && element->type == GUI_TYPE::IMAGE) {
        bots_.add(std::make_unique<KCBot_Animation>(&static_cast<KC_GUI_IMAGE*>(element)->animation(), delay));
    }
}

void KCWindow::loadResources() {
    if (loaded_) return;
    // Set first, so repeated calls do nothing until a release.
    loaded_ = true;
    gui_.open();
    if (background_ != nullptr) background_->acquireTexture();
    children_.broadcast(MSG::WINDOW_OPENED);
    onResourcesLoaded();
}

void KCWindow::releaseResources() {
    if (!loaded_) return;
    // hideFinished carries out the deferred release.
    if (inTransition_) {
        releaseRequested_ = true;
        return;
    }
    releaseNow();
}

void KCWindow::releaseNow() {
    loaded_ = false;
    releaseRequested_ = false;
    gui_.close();
    if (background_ != nullptr) background_->releaseTexture();
    children_.broadcast(MSG::WINDOW_CLOSED);
    onResourcesReleased();
    // After the release, the cache is asked to collect.
    if (KCResourceCache* cache = resourceCache()) cache->collect();
}

int KCWindow::update() {
    if (closed_) return 0;
    bots_.update();
    transitionBots_.update();
    gui_.update();
    // A bot update may have finished the hide and set closed_; the window then reports 0 in the
    // same step and skips onFrame.
    if (closed_) return 0;
    onFrame();
    children_.update();
    secondTimer_ += gFrameDelta;
    // The timer is reset to 0, not reduced: with 0.4-second frames it fires at 1.2 and counts
    // again from 0.
    if (secondTimer_ >= 1.0f) {
        onSecond();
        secondTimer_ = 0.0f;
    }
    return 2;
}

void KCWindow::render() {
    if (background_ != nullptr) background_->draw();
    gui_.draw();
    children_.draw();
    renderOverlay();
}

bool KCWindow::onButtonDown(int code) {
    // A press during a transition is taken, so no window behind it gets it.
    if (inTransition_) return true;
    rememberElement(gui_.buttonPressed());
    const int answer = children_.broadcast(MSG::KEY_DOWN, {}, code);
    // A command event on a press calls onCommand alone, without the sound or the command callback;
    // a release goes through runCommand.
    if (isClick(lastElement_)) onCommand(*lastElementId_);
    // Taken when the GUI reported any element or a child answered.
    return lastElementId_.has_value() || answer != 0;
}

bool KCWindow::onButtonUp(int code) {
    if (inTransition_) return false;
    rememberElement(gui_.buttonReleased());
    const int answer = children_.broadcast(MSG::KEY_UP, {}, code);
    if (isClick(lastElement_)) runCommand(*lastElementId_);
    return lastElementId_.has_value() || answer != 0;
}

void KCWindow::runCommand(int id) {
    // With no sound for the id, the empty string is passed to the callback.
    const auto sound = sounds_.find(id);
    if (const Closure<int(const std::string&)> play = callbacks.clickSound) {
        play(sound != sounds_.end() ? sound->second : std::string());
    }
    onCommand(id);
    if (const Closure<void(KCWindow*, int)> command = callbacks.command) command(this, id);
}

bool KCWindow::onEnter() {
    const KC_GUI_OBJECT* element = enterCommand_ ? gui_.find(*enterCommand_) : nullptr;
    // The "_enter" element must exist, be enabled and be visible; otherwise Enter is left to
    // others.
    if (element == nullptr || !element->enabled || !element->visible) return false;
    runCommand(*enterCommand_);
    return true;
}

bool KCWindow::onEscape() {
    // Without "_escape", false lets Escape pass to the windows behind.
    if (!escapeCommand_) return false;
    runCommand(*escapeCommand_);
    return true;
}

bool KCWindow::onMouseMove() {
    if (inTransition_) return false;
    const int answer = children_.broadcast(MSG::POINTER_MOVED);
    return gui_.pointerMoved() != nullptr || answer != 0;
}

void KCWindow::refreshHover() { gui_.pointerMoved(); }

void KCWindow::setActive(bool on) {
    active_ = on;
    if (on) {
        // Hover is refreshed on activation so the highlight matches the pointer without waiting
        // for it to move.
        refreshHover();
        onActivated();
        notify(callbacks.activated);
    } else {
        onDeactivated();
        notify(callbacks.deactivated);
    }
}

void KCWindow::rememberElement(KS_GUI_EVENT* event) {
    lastElement_ = event;
    // The id is copied now, as a command handler may delete the element the event points to.
    lastElementId_ = event != nullptr ? std::optional<int>(event->id) : std::nullopt;
}

bool KCWindow::isClick(const KS_GUI_EVENT* event) { return event != nullptr && event->code == GUI_EVENT::COMMAND; }

// A copy, as the handler may replace its own callback while it runs.
void KCWindow::notify(const Closure<void(KCWindow*)>& callback) {
    if (const Closure<void(KCWindow*)> copy = callback) copy(this);
}

}  // namespace KAD
