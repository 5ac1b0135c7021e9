// The play rules of gcGameplay: what the process's events, the hint button
// and the end of a level do to the counters, the profile and the windows.

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/audio/KISound.h"
#include "engine/bots/KCTimer.h"
#include "engine/core/KCListenerList.h"
#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcFadeTransition.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/gameplay/gcGameplay.h"
#include "game/progression/gcProgression.h"

#include <algorithm>

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* END_LEVEL_TIME = "end_level_time";
constexpr float DEFAULT_END_LEVEL_TIME = 5.0f;
constexpr const char* WIN_SOUND = "levelwin";
constexpr const char* MUSIC = "music";
constexpr const char* SOUNDS = "sounds";
// Volumes run from 0 to 1; a win plays over music held at this level.
constexpr float DUCKED_MUSIC = 0.1f;

int wrongCells(const gcCellList& cells) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const gcElement* c) { return !c->correct; }));
}

void playSound(const char* name) { gameAccess()->sounds().playEffect(name); }

}  // namespace

bool gcGameplay::inTutorialPack() const {
    const KCPack* pack = gameAccess()->progression().packs().currentPack();
    return pack != nullptr && pack->group == KCPack::TUTORIAL;
}

// ---- the process's events

void gcGameplay::cellOpenedRight(gcElement* cell) {
    if (cell->type != GEElement::FILL) {
        playSound("emptytileclick");
        return;
    }
    playSound("fulltileclick");
    if (payOnce(*cell) && cell->bonus) startBonus(*cell);
    awardHint();
    showHints();
}

void gcGameplay::cellOpenedWrong(gcElement* cell) {
    playSound("errorclick");
    // A picture cell crossed by mistake still opens as a picture cell, and pays.
    if (cell->type == GEElement::FILL) payOnce(*cell);
}

// A picture cell pays (and a bonus cell sends its coin) the first time it
// opens in a run of the level: undone and opened again it pays nothing
// more, so undo cannot be used to make money.
bool gcGameplay::payOnce(const gcElement& cell) {
    if (!paidCells_.insert(&cell).second) return false;
    addMoney(levelRules_.moneyPerCell);
    return true;
}

void gcGameplay::moveFinishedRight(gcCellList) {
    if (process_.progress() >= 1.0f) finishLevel(true);
}

void gcGameplay::moveFinishedWrong(gcCellList cells) {
    const bool tutorial = inTutorialPack();
    if (!tutorial) counters_.errors += wrongCells(cells);
    if (counters_.errors >= levelRules_.errorLimit) {
        finishLevel(false);
    } else if (!tutorial && process_.progress() >= 1.0f) {
        finishLevel(true);
    }
}

void gcGameplay::moveUndone(gcCellList cells) {
    if (!inTutorialPack()) counters_.errors = std::max(counters_.errors - wrongCells(cells), 0);
}

// One hint for each fifth (with four hints at most) of the picture opened,
// never more than one per cell and never beyond the level's maximum.
void gcGameplay::awardHint() {
    const float next = static_cast<float>(counters_.hintsEarned + 1) / static_cast<float>(levelRules_.maxHints + 1);
    if (counters_.hints < levelRules_.maxHints && process_.progress() > next) {
        ++counters_.hintsEarned;
        ++counters_.hints;
    }
}

void gcGameplay::addMoney(std::int32_t amount) {
    counters_.moneyEarned += amount;
    showMoney();
}

void gcGameplay::addFirstPlayMoney(std::int32_t amount) {
    const KCLevel* level = currentLevel();
    if (level == nullptr || level->property(gcLevelKey::PLAY_COUNT).asInt != 1) return;
    gameAccess()->progression().addMoney(amount);
}

void gcGameplay::onBuy(const std::string& item) {
    process_.events().notifyAll(gcGameEvent::ITEM_BOUGHT, item);
    if (item == "refill_hint") {
        counters_.hints += REFILL_HINTS;
        showHints();
    } else if (item == "error") {
        const gcPlayer* player = gameAccess()->progression().current();
        rules_.errorLimit = levelRules_.errorLimit = player != nullptr ? player->item("error") : 0;
        showErrorLimit();
    } else if (item == "secondchance") {
        grantSecondChance();
    }
}

// ---- hints

void gcGameplay::startHint() {
    if (!levelLoaded_ || paused_ || finished_ || inputLocked_) return;
    gcCellList candidates;
    for (gcElement* cell : process_.cells(CELLS_FILLED)) {
        if (!cell->opened && !cell->blocked && !cell->isPending()) candidates.push_back(cell);
    }
    if (candidates.empty()) return;
    gcElement* chosen = candidates[hintRandom_.pick(static_cast<std::uint32_t>(candidates.size()))];
    process_.events().notifyAll(gcGameEvent::HINT_STARTED);
    inputLocked_ = true;
    if (counters_.hints > 0) {
        --counters_.hints;
        ++counters_.hintsUsed;
    }
    showHints();
    flyHint(*chosen);
}

// The flight belongs to the level: closing it stops the flight, so the
// cell it reaches is always one of the level being played.
void gcGameplay::hintArrived(gcElement* cell) {
    inputLocked_ = false;
    process_.openByHint(cell->col, cell->row);
    gameAccess()->progression().hintUsed();
    gameAccess()->events().post(gcGameEvent::HINT_USED);
    process_.resetSelection(false);
}

void gcGameplay::onControlAction(int code) {
    if (code == gcControlAction::RESET_SELECTION) process_.resetSelection(true);
    if (code == gcControlAction::HINT) startHint();
}

// ---- the end of a level

void gcGameplay::finishLevel(bool won) {
    if (finished_) return;
    finished_ = true;
    won_ = won;
    // The field takes no move once the level is over: a hint still flying
    // (a move in progress lost the level under it) opens nothing.
    hintFlight_.stop();
    process_.events().notifyAll(gcGameEvent::LEVEL_FINISHED);
    if (won) {
        winLevel();
    } else {
        loseLevel();
    }
}

void gcGameplay::winLevel() {
    inputLocked_ = true;
    float sweep = effects_.settings.value(END_LEVEL_TIME).asFloat;
    if (sweep <= 0.0f) sweep = DEFAULT_END_LEVEL_TIME;
    startWinSweep(sweep);
    behaviours_.add(std::make_unique<KCTimer>(sweep + FINISH_WINDOW_DELAY, [this] { openFinishWindow(); }));
    duckMusic();
    playSound(WIN_SOUND);
    // Money still flying is the player's: it counts before anything is recorded.
    landBonuses();
    gameAccess()->progression().levelWon(counters_.errors, counters_.hintsUsed > 0, counters_.levelTime,
                                         counters_.moneyEarned);
    fillFinishWindow();
    traceResult(true);
}

void gcGameplay::duckMusic() {
    const gcPlayer* player = gameAccess()->progression().current();
    if (player == nullptr || player->musicVolume <= DUCKED_MUSIC) return;
    gameAccess()->sounds().setVolume(MUSIC, DUCKED_MUSIC);
    musicDucked_ = true;
}

void gcGameplay::restoreMusic() {
    if (!musicDucked_) return;
    musicDucked_ = false;
    const gcPlayer* player = gameAccess()->progression().current();
    gameAccess()->sounds().setVolume(MUSIC, player != nullptr ? player->musicVolume : DUCKED_MUSIC);
}

bool gcGameplay::winSoundPlaying() const {
    KS_SOUND_GROUP* sounds = gameAccess()->sounds().findGroup(SOUNDS);
    if (sounds == nullptr) return false;
    const auto entry = sounds->entries.find(WIN_SOUND);
    return entry != sounds->entries.end() && entry->second.sound != nullptr && entry->second.sound->isMarkedPlaying();
}

void gcGameplay::loseLevel() {
    playSound("levelloose");
    gcProgression& progression = gameAccess()->progression();
    progression.levelLost();
    progression.useHeart();
    traceResult(false);
    offerSecondChance();
}

void gcGameplay::offerSecondChance() {
    inputLocked_ = true;
    const char* dialog = SECOND_CHANCE_DIALOG;
    if (gameAccess()->windowManager().findWindow(dialog) == nullptr)
        dialog = playerHasHearts() ? RESTART_DIALOG : NO_HEARTS_DIALOG;
    const std::string name = dialog;
    behaviours_.add(std::make_unique<KCTimer>(DIALOG_DELAY, [this, name] { openDialog(name); }));
}

bool gcGameplay::playerHasHearts() const {
    const gcPlayer* player = gameAccess()->progression().current();
    return player != nullptr && player->health.count > 0;
}

// The scene pauses while the dialog is up; the answer decides what comes
// next (restart and second chance play on, leaving closes the level). A
// dialog that cannot be opened leaves the level rather than a locked field.
void gcGameplay::openDialog(const std::string& name) {
    KCWindowManager& windows = gameAccess()->windowManager();
    auto* dialog = dynamic_cast<KCWindow_Confirm*>(windows.findWindow(name));
    if (dialog == nullptr) {
        leaveLevel(false);
        return;
    }
    inputLocked_ = true;
    pause();
    using Answer = KCWindow_Confirm::AnswerHandler;
    if (name == SECOND_CHANCE_DIALOG) {
        dialog->setAnswerHandler(Answer(this, &gcGameplay::onSecondChanceAnswer));
    } else if (name == RESTART_DIALOG) {
        dialog->setAnswerHandler(Answer(this, &gcGameplay::onRestartAnswer));
    } else {
        dialog->setAnswerHandler(Answer(this, &gcGameplay::onNoHeartsAnswer));
    }
    windows.openConfirm(name, KIConfirmWindow::ResultHandler());
}

namespace {
// The dialogs are shared windows: an answer handler is for one question only.
void forgetAnswer(const char* name) {
    if (auto* dialog = dynamic_cast<KCWindow_Confirm*>(gameAccess()->windowManager().findWindow(name)))
        dialog->setAnswerHandler({});
}
}  // namespace

void gcGameplay::onSecondChanceAnswer(int answer) {
    forgetAnswer(SECOND_CHANCE_DIALOG);
    if (answer > 0) {
        if (playerHasHearts()) {
            restartLevel();
        } else {
            openDialog(NO_HEARTS_DIALOG);
        }
    } else if (answer < 0) {
        grantSecondChance();
    } else {
        leaveLevel(false);
    }
}

void gcGameplay::onRestartAnswer(int answer) {
    forgetAnswer(RESTART_DIALOG);
    leaveLevel((answer & 0xFF) != 0);
}

void gcGameplay::onNoHeartsAnswer(int) {
    forgetAnswer(NO_HEARTS_DIALOG);
    leaveLevel(false);
}

void gcGameplay::grantSecondChance() {
    if (!levelLoaded_ || !finished_ || won_) return;
    finished_ = false;
    inputLocked_ = false;
    resetErrorPanel();
    resume();
    counters_.errors = 0;
    if (process_.progress() >= 1.0f) finishLevel(true);
}

void gcGameplay::leaveLevel(bool restart) {
    if (restart) {
        restartLevel();
        return;
    }
    gcRunBehindFade(gameAccess()->windowManager(), [] { gameAccess()->returnToMenus(); });
}

}  // namespace nonograms
