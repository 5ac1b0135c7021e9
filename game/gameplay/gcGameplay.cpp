/*
 * Runs a level of the play scene. loadShared() reads the settings, effects and controls once;
 * loadLevel() reads the level and its views; prepare() takes textures; and update, draw and input
 * then drive the puzzle process, the view, the controls and the effects each frame. Game events on
 * the process's event list reach this object and the view through registered handlers. Text
 * messages are split on "::" and dispatched by receiveMessage. closeLevel() undoes a load, and
 * restartLevel() runs the close, load and prepare sequence again on the same path.
 */
#include "game/gameplay/gcGameplay.h"

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/bots/KCTimer.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KTrace.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KKeyStates.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/gameplay/gcWindow_GameFinish.h"
#include "game/progression/gcProgression.h"
#include "game/puzzle/gcToolMapping.h"

#include <algorithm>
#include <cstdio>

namespace nonograms {

namespace {

using namespace KAD;

// The keys into the game's gameplay files map, each naming an XML resource.
constexpr const char* SETTINGS_KEY = "settings";
constexpr const char* EFFECTS_KEY = "effects";
constexpr const char* NUMBERS_KEY = "numbers";
constexpr const char* AMBIENT_KEY = "ambient";
constexpr const char* TUTORIAL_POSTFIX = "tutorial_postfix";
// What a control answers when it took the pointer.
constexpr int INPUT_USED = -109;
// Read from the effects settings and handed to the process as its open delay.
constexpr const char* OPEN_DELAY = "open_delay";
// The pack property that names the level's background picture.
constexpr const char* BACKGROUND = "background";

// The resource a gameplay file key names, or empty.
std::string gameplayFile(const char* key) { return gameAccess()->gameplayFiles().value(key).asString; }

// Reads one XML resource and hands its document element to `use`; false,
// with the reference as the problem, when the resource is missing.
template <class Use>
bool withDocument(const std::string& reference, std::string& problem, Use use) {
    // The document is released as soon as use returns, so use must not keep the node. A missing
    // cache counts as a missing resource.
    KCResourceCache* cache = resourceCache();
    pugi::xml_document* document = cache != nullptr ? cache->acquireXml(reference) : nullptr;
    if (document == nullptr) {
        problem = "missing " + (reference.empty() ? std::string("resource") : reference);
        return false;
    }
    const bool used = use(document->first_child());
    cache->release(document);
    return used;
}

}  // namespace

// Both this object and the view listen on the process's events. The controls call back into this
// object as their delegate and also listen to the same events.
gcGameplay::gcGameplay() {
    using namespace gcGameEvent;
    registerHandler(CELL_OPENED_RIGHT, Closure<void(gcElement*)>(this, &gcGameplay::cellOpenedRight));
    registerHandler(CELL_OPENED_WRONG, Closure<void(gcElement*)>(this, &gcGameplay::cellOpenedWrong));
    registerHandler(MOVE_FINISHED_RIGHT, Closure<void(gcCellList)>(this, &gcGameplay::moveFinishedRight));
    registerHandler(MOVE_FINISHED_WRONG, Closure<void(gcCellList)>(this, &gcGameplay::moveFinishedWrong));
    registerHandler(MOVE_UNDONE, Closure<void(gcCellList)>(this, &gcGameplay::moveUndone));
    process_.events().add(this);
    process_.events().add(&view_);
    controls_.addDelegate(this);
    controls_.listenTo(process_.events());
}

// The level is closed before the textures go, and the listeners are removed in the reverse order
// of their adding.
gcGameplay::~gcGameplay() {
    closeLevel();
    releaseVisuals();
    process_.events().remove(&view_);
    process_.events().remove(this);
}

// ---- what every level shares

bool gcGameplay::loadShared() {
    // Each read stops at the first problem, which withDocument or the part's loader leaves in
    // problem_. sharedLoaded_ is set only when every read succeeds, so after a failure the next
    // loadLevel tries again. A negative max_hints becomes 0.
    problem_.clear();
    const bool settingsRead = withDocument(gameplayFile(SETTINGS_KEY), problem_, [this](pugi::xml_node settings) {
        rules_.moneyPerCell = attrInt(settings, "sunime_one");
        rules_.bonusMoney = attrInt(settings, "sunime_bonus");
        rules_.maxHints = std::max(attrInt(settings, "max_hints"), 0);
        return true;
    });
    if (!settingsRead) return false;
    const bool effectsRead = withDocument(gameplayFile(EFFECTS_KEY), problem_,
                                          [this](pugi::xml_node effects) { return loadEffects(effects); });
    if (!effectsRead) return false;
    if (!controls_.load(gameAccess()->gameplayFiles())) {
        problem_ = controls_.problem();
        return false;
    }
    gcGameAccess& game = *gameAccess();
    tutorial_.buildTutorials(game.progression().packs(), game.windowManager(),
                             game.edition().value(TUTORIAL_POSTFIX).asString);
    // Tutorial steps hear the moves, purchases and the finish on the puzzle events.
    tutorial_.setPuzzleEvents(&process_.events());
    sharedLoaded_ = true;
    return true;
}

// The effects load first because the bonuses and the hint flight take their coin and hint
// animations from effects_.
bool gcGameplay::loadEffects(const pugi::xml_node& effects) {
    const KCFontRegistry& fonts = gameAccess()->fonts();
    problem_ = effects_.load(effects, fonts);
    if (problem_.empty()) problem_ = bonuses_.load(effects.child("bonus_effect"), effects_.animations["money"], fonts);
    if (problem_.empty()) problem_ = hintFlight_.load(effects.child("hint_fly"), effects_.animations["hint"]);
    return problem_.empty();
}

// ---- level load and close

bool gcGameplay::loadLevel(const std::string& path) {
    // A level that is still loaded is closed first, so its counters, effects and field are reset
    // before anything new is read.
    if (levelLoaded_) closeLevel();
    finished_ = false;
    won_ = false;
    inputLocked_ = false;
    problem_.clear();
    gcProgression& progression = gameAccess()->progression();
    gcPlayer* player = progression.current();
    if (player == nullptr) {
        problem_ = "no player";
        return false;
    }
    if (!sharedLoaded_ && !loadShared()) return false;
    // After a failed read the field is reset, so no cells from a partly read level remain.
    if (!readLevel(path)) {
        process_.resetField();
        return false;
    }
    levelPath_ = path;
    // The per-level rules start as a copy of the shared ones. The error limit comes from the
    // player's "error" item and is written to both copies.
    levelRules_ = rules_;
    placeBackground();
    rules_.errorLimit = levelRules_.errorLimit = player->item("error");
    showErrorLimit();
    // The player's starting hints are added to counters_, which closeSteps last reset.
    counters_.hints += player->item("hint_start");
    showHints();
    keyboard_.reset();
    sendSelf("control::hint::visible::true");
    sendSelf("control::store::visible::true");
    levelLoaded_ = true;
    paused_ = false;
    // Every successful load counts as a play, restarts included.
    if (KCLevel* level = currentLevel()) {
        KCProperty& count = level->property(gcLevelKey::PLAY_COUNT);
        count.setInt(count.asInt + 1);
    }
    if (inTutorialPack()) sendSelf("process::is_block::true");
    process_.events().notifyAll(gcGameEvent::LEVEL_STARTED);
    return true;
}

// Reads three documents in order: the level's cells, the clue strips, then the ambient view. The
// first failure stops the rest. The field is reset only after the level parses, just before its
// cells are loaded.
bool gcGameplay::readLevel(const std::string& path) {
    gcLevelFile level;
    const bool cellsRead = withDocument(path, problem_, [&](pugi::xml_node element) {
        problem_ = gcLevelFile::read(element, level);
        if (!problem_.empty()) return false;
        process_.resetField();
        process_.loadCells(level);
        process_.chooseBonuses();
        return true;
    });
    if (!cellsRead) return false;
    const bool cluesRead = withDocument(gameplayFile(NUMBERS_KEY), problem_, [this](pugi::xml_node numbers) {
        if (process_.loadClueViews(numbers)) return true;
        problem_ = "the clue strips could not be placed";
        return false;
    });
    if (!cluesRead) return false;
    return withDocument(gameplayFile(AMBIENT_KEY), problem_, [this](pugi::xml_node ambient) {
        if (view_.load(ambient, process_.layout())) return true;
        problem_ = view_.problem();
        return false;
    });
}

KCLevel* gcGameplay::currentLevel() const {
    const KCPack* pack = gameAccess()->progression().packs().currentPack();
    return pack != nullptr ? pack->currentLevel : nullptr;
}

// Reset first, so a pack without a picture keeps none from the previous level.
void gcGameplay::placeBackground() {
    background_ = G_SPRITE();
    const KCPack* pack = gameAccess()->progression().packs().currentPack();
    if (pack == nullptr) return;
    const std::string picture = pack->property(BACKGROUND).asString;
    if (picture.empty()) return;
    background_.setTextureName(picture);
    background_.setHotSpot(HS_UL);
}

// Must follow a successful loadLevel, because it prepares the views that load built.
void gcGameplay::prepare() {
    process_.setOpenDelay(effects_.settings.value(OPEN_DELAY).asFloat);
    process_.prepareVisuals(effects_, gameAccess()->fonts());
    view_.prepareVisuals();
    bonuses_.acquireTextures();
    hintFlight_.acquireTextures();
    background_.acquireTexture();
    controls_.show();
}

void gcGameplay::releaseVisuals() {
    process_.releaseVisuals();
    view_.releaseVisuals();
    bonuses_.releaseTextures();
    hintFlight_.releaseTextures();
    background_.releaseTexture();
}

// Returns false when no level is loaded. Otherwise it also hides the controls and closes the
// tutorial, which closeSteps alone does not do.
bool gcGameplay::closeLevel() {
    if (!levelLoaded_) return false;
    closeSteps();
    controls_.hide();
    tutorial_.close();
    return true;
}

// Shared by closeLevel and restartLevel; it leaves the controls and the tutorial as they are, so a
// restart can restart the tutorial instead of closing it.
void gcGameplay::closeSteps() {
    levelLoaded_ = false;
    levelPath_.clear();
    counters_ = gcLevelCounters();
    paidCells_.clear();
    stopLevelEffects();
    process_.resetField();
    view_.resetErrors();
    view_.setMoney(0);
    behaviours_.clear();
    restoreMusic();
    paused_ = false;
    finished_ = false;
    won_ = false;
    inputLocked_ = false;
}

void gcGameplay::restartLevel() {
    // The path is copied because closeSteps clears levelPath_. If loadLevel fails, nothing is
    // prepared and the tutorial is not restarted.
    const std::string path = levelPath_;
    if (path.empty()) return;
    closeSteps();
    releaseVisuals();
    if (!loadLevel(path)) return;
    prepare();
    tutorial_.restart();
}

// For example, "control::hint::visible::true" becomes ["control","hint","visible","true"], and
// controls_ receives ["hint","visible","true"].
void gcGameplay::sendSelf(const std::string& message) { receiveMessage(splitText(message, "::")); }

// ---- frame

void gcGameplay::update() {
    // Behaviours and the music restore run even when the level is paused or unloaded. Level time
    // counts only while the level is played.
    behaviours_.update();
    if (musicDucked_ && !winSoundPlaying()) restoreMusic();
    if (!levelLoaded_ || paused_) return;
    counters_.levelTime += gFrameDelta;
    view_.update(gFrameDelta);
    controls_.update();
    process_.update(gFrameDelta);
    bonuses_.update();
    hintFlight_.update();
}

// Layers from back to front: the background, the view's base, the cells, the keyboard cursor and
// buttons, the view's overlay, the controls, and the hint and bonus flights on top.
void gcGameplay::draw() {
    if (!levelLoaded_) return;
    background_.draw();
    view_.drawBase();
    process_.draw();
    keyboard_.draw();
    controls_.drawButtons();
    view_.drawOverlay();
    controls_.drawControls();
    hintFlight_.draw();
    bonuses_.draw();
}

// ---- input

bool gcGameplay::inputAllowed() const { return levelLoaded_ && !paused_ && !inputLocked_ && !finished_; }

// The keyboard sees the key first. Pressing the second mouse button while the first is held
// cancels a selection when one was open. Then the controls may take the press, and only a left or
// right button starts a selection.
void gcGameplay::keyDown(int code) {
    if (keyboard_.keyDown(code, inputAllowed()) || !inputAllowed()) return;
    const KS_INPUT* input = inputState();
    const bool both = input != nullptr && input->keys[VK_LBUTTON] != KEY_UP && input->keys[VK_RBUTTON] != KEY_UP;
    if (both && process_.resetSelection(true)) return;
    if (controls_.pointerPress(code) == INPUT_USED) return;
    if (code == VK_LBUTTON || code == VK_RBUTTON) process_.beginSelection(gcToolMapping::forButton(code, fillMode()));
}

// A release the controls see still ends the field's selection, with the tool mapped from the
// released button.
void gcGameplay::keyUp(int code) {
    if (keyboard_.keyUp(code, inputAllowed()) || !inputAllowed()) return;
    controls_.pointerRelease(code);
    process_.applySelection(gcToolMapping::forButton(code, fillMode()), false);
}

// Moves reach the field during a hint's flight too: the cursor's highlight
// follows it, while presses and releases wait for the landing.
void gcGameplay::mouseMove() {
    // Unlike presses, moves check neither inputLocked_ nor finished_.
    const KS_INPUT* input = inputState();
    if (!levelLoaded_ || paused_ || input == nullptr) return;
    if (controls_.pointerMove() == INPUT_USED) return;
    keyboard_.pointerMoved();
    process_.trackPointer(input->mouseX, input->mouseY);
    process_.extendSelection(gcToolMapping::forDrag(input->keys[VK_LBUTTON], input->keys[VK_RBUTTON], fillMode()));
}

bool gcGameplay::fillMode() const { return controls_.isFillMode(); }

// ---- messages

void gcGameplay::receiveMessage(const std::vector<std::string>& words) {
    // Every word after the first is passed on as rest. "pause" needs a loaded level, while
    // resume() checks that itself. "max_hint" changes only this level's copy of the rules.
    if (words.empty()) return;
    const std::string& first = words[0];
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (first == "pause") {
        if (levelLoaded_) pause();
    } else if (first == "resume") {
        resume();
    } else if (first == "close") {
        closeLevel();
    } else if (first == "restart") {
        restartLevel();
    } else if (first == "buy" && !rest.empty()) {
        onBuy(rest[0]);
    } else if (first == "add_money" && !rest.empty()) {
        addFirstPlayMoney(textToInt(rest[0]));
    } else if (first == "control") {
        controls_.receiveMessage(rest);
    } else if (first == "ambient") {
        view_.receiveMessage(rest);
    } else if (first == "tutorial" && !rest.empty() && rest[0] == "next_step") {
        tutorial_.nextStep();
    } else if (first == "process") {
        commands_.run(rest);
    } else if (first == "max_hint" && !rest.empty()) {
        levelRules_.maxHints = textToInt(rest[0]);
    }
}

// Posted events run at the application's next update, not here.
void gcGameplay::pause() {
    if (paused_) return;
    paused_ = true;
    gameAccess()->events().post(gcGameEvent::LEVEL_PAUSED);
}

void gcGameplay::resume() {
    if (!levelLoaded_ || !paused_) return;
    paused_ = false;
    gameAccess()->events().post(gcGameEvent::LEVEL_RESUMED);
}

}  // namespace nonograms

namespace nonograms {

// ---- the parts the scene drives

void gcGameplay::showHints() { controls_.setHintCount(counters_.hints); }
void gcGameplay::showMoney() { view_.setMoney(counters_.moneyEarned); }
void gcGameplay::showErrorLimit() { view_.setErrorLimit(levelRules_.errorLimit); }
void gcGameplay::resetErrorPanel() { view_.resetErrors(); }

void gcGameplay::startBonus(const gcElement& cell) {
    // The amount is the level's bonusMoney, paid through bonusLanded when the coin lands or when
    // landAll runs.
    bonuses_.start(cell, levelRules_.bonusMoney, KAD::Closure<void(int)>(this, &gcGameplay::bonusLanded));
}

void gcGameplay::bonusLanded(int amount) { addMoney(amount); }

void gcGameplay::landBonuses() { bonuses_.landAll(); }

// The cell effects go with the field's reset; these hold cells of their own.
void gcGameplay::stopLevelEffects() {
    bonuses_.clear();
    hintFlight_.stop();
    keyboard_.reset();
}

void gcGameplay::flyHint(gcElement& cell) {
    hintFlight_.start(cell, KAD::Closure<void(gcElement*)>(this, &gcGameplay::hintArrived));
}

void gcGameplay::startWinSweep(float seconds) {
    process_.startCellEffect(gcCellEffect::LINE, CELLS_FILLED, seconds, 0.0f, 0.0f, END_LEVEL_ANIMATION);
}

// The finish window of the pack's kind, given the results before it shows.
void gcGameplay::fillFinishWindow() {
    // A window that is absent or of another type is left alone.
    KAD::KCWindow* window = gameAccess()->windowManager().findWindow(finishWindowName());
    if (auto* finish = dynamic_cast<gcWindow_GameFinish*>(window))
        finish->showResults(counters_.levelTime, counters_.errors, counters_.hintsUsed, counters_.moneyEarned);
}

void gcGameplay::openFinishWindow() {
    // Listeners hear the opening before the window is queued, and they hear it even when no such
    // window exists.
    process_.events().notifyAll(gcGameEvent::FINISH_WINDOW_OPENING);
    KAD::KCWindowManager& windows = gameAccess()->windowManager();
    if (windows.findWindow(finishWindowName()) != nullptr) windows.queueWindow(finishWindowName());
}

const char* gcGameplay::finishWindowName() const { return inTutorialPack() ? TUTORIAL_FINISH_WINDOW : FINISH_WINDOW; }

void gcGameplay::startTutorial(const std::string& levelName) { tutorial_.showStep(levelName, 0); }

// For example, a win with levelTime 83.27 writes "time=83.3", next to the stars that
// KCPackList::starsFor gives for the error count.
void gcGameplay::traceResult(bool won) const {
    if (!won) {
        KAD::trace("level lost: " + traceName_);
        return;
    }
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", static_cast<double>(counters_.levelTime));
    KAD::trace("level won: " + traceName_ + " stars=" + std::to_string(KCPackList::starsFor(counters_.errors)) +
               " errors=" + std::to_string(counters_.errors) + " time=" + time);
}

}  // namespace nonograms
