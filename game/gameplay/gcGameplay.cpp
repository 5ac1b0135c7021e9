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
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/puzzle/gcToolMapping.h"

#include <algorithm>
#include <cstdio>

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* SETTINGS_KEY = "settings";
constexpr const char* EFFECTS_KEY = "effects";
constexpr const char* NUMBERS_KEY = "numbers";
constexpr const char* OPEN_DELAY = "open_delay";
constexpr const char* BACKGROUND = "background";

// The resource a gameplay file key names, or empty.
std::string gameplayFile(const char* key) { return gameAccess()->gameplayFiles().value(key).asString; }

// Reads one XML resource and hands its document element to `use`; false,
// with the reference as the problem, when the resource is missing.
template <class Use>
bool withDocument(const std::string& reference, std::string& problem, Use use) {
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

gcGameplay::gcGameplay() {
    using namespace gcGameEvent;
    registerHandler(CELL_OPENED_RIGHT, Closure<void(gcElement*)>(this, &gcGameplay::cellOpenedRight));
    registerHandler(CELL_OPENED_WRONG, Closure<void(gcElement*)>(this, &gcGameplay::cellOpenedWrong));
    registerHandler(MOVE_FINISHED_RIGHT, Closure<void(gcCellList)>(this, &gcGameplay::moveFinishedRight));
    registerHandler(MOVE_FINISHED_WRONG, Closure<void(gcCellList)>(this, &gcGameplay::moveFinishedWrong));
    registerHandler(MOVE_UNDONE, Closure<void(gcCellList)>(this, &gcGameplay::moveUndone));
    process_.events().add(this);
}

gcGameplay::~gcGameplay() {
    closeLevel();
    process_.releaseVisuals();
    process_.events().remove(this);
}

// ---- what every level shares

bool gcGameplay::loadShared() {
    problem_.clear();
    const bool settingsRead = withDocument(gameplayFile(SETTINGS_KEY), problem_, [this](pugi::xml_node settings) {
        rules_.moneyPerCell = attrInt(settings, "sunime_one");
        rules_.bonusMoney = attrInt(settings, "sunime_bonus");
        rules_.maxHints = std::max(attrInt(settings, "max_hints"), 0);
        return true;
    });
    if (!settingsRead) return false;
    const bool effectsRead = withDocument(gameplayFile(EFFECTS_KEY), problem_, [this](pugi::xml_node effects) {
        problem_ = effects_.load(effects, gameAccess()->fonts());
        return problem_.empty();
    });
    sharedLoaded_ = effectsRead;
    return effectsRead;
}

// ---- level load and close

bool gcGameplay::loadLevel(const std::string& path) {
    if (levelLoaded_) closeLevel();
    finished_ = false;
    inputLocked_ = false;
    problem_.clear();
    gcProgression& progression = gameAccess()->progression();
    gcPlayer* player = progression.current();
    if (player == nullptr) {
        problem_ = "no player";
        return false;
    }
    if (!sharedLoaded_ && !loadShared()) return false;
    if (!readLevel(path)) {
        process_.resetField();
        return false;
    }
    levelPath_ = path;
    levelRules_ = rules_;
    placeBackground();
    rules_.errorLimit = levelRules_.errorLimit = player->item("error");
    counters_.hints += player->item("hint_start");
    showHints();
    sendSelf("control::hint::visible::true");
    sendSelf("control::store::visible::true");
    levelLoaded_ = true;
    paused_ = false;
    if (KCLevel* level = currentLevel()) {
        KCProperty& count = level->property(gcLevelKey::PLAY_COUNT);
        count.setInt(count.asInt + 1);
    }
    if (inTutorialPack()) sendSelf("process::is_block::true");
    process_.events().notifyAll(gcGameEvent::LEVEL_STARTED);
    return true;
}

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
    return withDocument(gameplayFile(NUMBERS_KEY), problem_, [this](pugi::xml_node numbers) {
        if (process_.loadClueViews(numbers)) return true;
        problem_ = "the clue strips could not be placed";
        return false;
    });
}

KCLevel* gcGameplay::currentLevel() const {
    const KCPack* pack = gameAccess()->progression().packs().currentPack();
    return pack != nullptr ? pack->currentLevel : nullptr;
}

void gcGameplay::placeBackground() {
    background_ = G_SPRITE();
    const KCPack* pack = gameAccess()->progression().packs().currentPack();
    if (pack == nullptr) return;
    const std::string picture = pack->property(BACKGROUND).asString;
    if (picture.empty()) return;
    background_.setTextureName(picture);
    background_.setHotSpot(HS_UL);
}

void gcGameplay::prepare() {
    process_.setOpenDelay(effects_.settings.value(OPEN_DELAY).asFloat);
    process_.prepareVisuals(effects_, gameAccess()->fonts());
    background_.acquireTexture();
}

bool gcGameplay::closeLevel() {
    if (!levelLoaded_) return false;
    closeSteps();
    return true;
}

void gcGameplay::closeSteps() {
    levelLoaded_ = false;
    levelPath_.clear();
    counters_ = gcLevelCounters();
    stopLevelEffects();
    process_.resetField();
    behaviours_.clear();
    restoreMusic();
    paused_ = false;
    finished_ = false;
    inputLocked_ = false;
}

void gcGameplay::restartLevel() {
    const std::string path = levelPath_;
    if (path.empty()) return;
    closeSteps();
    process_.releaseVisuals();
    if (!loadLevel(path)) return;
    prepare();
}

void gcGameplay::sendSelf(const std::string& message) { receiveMessage(splitText(message, "::")); }

// ---- frame

void gcGameplay::update() {
    behaviours_.update();
    if (musicDucked_ && !winSoundPlaying()) restoreMusic();
    if (!levelLoaded_ || paused_) return;
    counters_.levelTime += gFrameDelta;
    process_.update(gFrameDelta);
}

void gcGameplay::draw() {
    if (!levelLoaded_) return;
    background_.draw();
    process_.draw();
}

// ---- input

bool gcGameplay::inputAllowed() const { return levelLoaded_ && !paused_ && !inputLocked_ && !finished_; }

void gcGameplay::keyDown(int code) {
    if (!inputAllowed()) return;
    const KS_INPUT* input = inputState();
    const bool both = input != nullptr && input->keys[VK_LBUTTON] != KEY_UP && input->keys[VK_RBUTTON] != KEY_UP;
    if (both && process_.resetSelection(true)) return;
    if (code == VK_LBUTTON || code == VK_RBUTTON) process_.beginSelection(gcToolMapping::forButton(code, fillMode()));
}

void gcGameplay::keyUp(int code) {
    if (!inputAllowed()) return;
    process_.applySelection(gcToolMapping::forButton(code, fillMode()), false);
}

void gcGameplay::mouseMove() {
    const KS_INPUT* input = inputState();
    if (!levelLoaded_ || paused_ || input == nullptr) return;
    process_.trackPointer(input->mouseX, input->mouseY);
    process_.extendSelection(gcToolMapping::forDrag(input->keys[VK_LBUTTON], input->keys[VK_RBUTTON], fillMode()));
}

bool gcGameplay::fillMode() const { return true; }

// ---- messages

void gcGameplay::receiveMessage(const std::vector<std::string>& words) {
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
    } else if (first == "process") {
        commands_.run(rest);
    } else if (first == "max_hint" && !rest.empty()) {
        levelRules_.maxHints = textToInt(rest[0]);
    }
}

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

void gcGameplay::showHints() {}
void gcGameplay::showMoney() {}
void gcGameplay::showErrorLimit() {}
void gcGameplay::resetErrorPanel() {}
void gcGameplay::startBonus(const gcElement&) { addMoney(levelRules_.bonusMoney); }
void gcGameplay::landBonuses() {}
void gcGameplay::stopLevelEffects() {}
void gcGameplay::startWinSweep(float) {}
void gcGameplay::fillFinishWindow() {}
void gcGameplay::openFinishWindow() {}
bool gcGameplay::hintFlying() const { return false; }
void gcGameplay::flyHint(int col, int row) {
    behaviours_.add(std::make_unique<KAD::KCTimer>(0.0f, [this, col, row] { hintArrived(col, row); }));
}
void gcGameplay::startTutorial(const std::string&) {}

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
