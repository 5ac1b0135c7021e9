#pragma once
// The play scene: one object for the life of the game. It loads a level into
// its puzzle process, routes the pointer to it, keeps the level's counters
// (time, errors, hints, money) and applies the rules on the process's
// events: money for picture and bonus cells, hints earned by progress and
// spent by the hint button, errors against the allowance, win and loss, the
// second chance and the recording of the result. It owns the field view,
// the controls, the effects, the keyboard play and the tutorial runner, and
// takes the messages that begin with "gameplay".
//
// Everything a level starts (effects, flights, timers, the input lock)
// ends with it: closing a level leaves nothing running that could reach its
// freed cells.

#include "engine/bots/KCObjectList.h"
#include "engine/core/gListener.h"
#include "engine/graphics/G_SPRITE.h"
#include "game/app/gcPlayScene.h"
#include "game/gameplay/gcControl_Delegate.h"
#include "game/gameplay/gcFieldView.h"
#include "game/gameplay/gcFlyingBonuses.h"
#include "game/gameplay/gcGameplayControls.h"
#include "game/gameplay/gcHintFlight.h"
#include "game/gameplay/gcHintRandom.h"
#include "game/gameplay/gcKeyboardPlay.h"
#include "game/gameplay/gcTutorialRunner.h"
#include "game/puzzle/gcEffectResources.h"
#include "game/puzzle/gcProcess.h"
#include "game/puzzle/gcProcessCommands.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace nonograms {

class KCLevel;

// The play rules' numbers: from the gameplay settings file, and the copy a
// level plays with (the messages "max_hint" and "buy" change the copy).
struct gcGameplayRules {
    std::int32_t errorLimit = 6;
    std::int32_t maxHints = 4;
    std::int32_t moneyPerCell = 0;
    std::int32_t bonusMoney = 0;
};

// What one level has counted so far; all zero without a level.
struct gcLevelCounters {
    float levelTime = 0.0f;
    std::int32_t errors = 0;
    std::int32_t hintsEarned = 0;  // awarded by progress
    std::int32_t hints = 0;        // available now
    std::int32_t hintsUsed = 0;
    std::int32_t moneyEarned = 0;
};

class gcGameplay : public gcPlayScene, public gcControl_Delegate, public KAD::gListener {
public:
    // Dialog names and the delay before they show.
    static constexpr const char* SECOND_CHANCE_DIALOG = "Confirm_SecondChance";
    static constexpr const char* RESTART_DIALOG = "Confirm_Restart_Finish";
    static constexpr const char* NO_HEARTS_DIALOG = "confirm_restart_health_is_empty";
    static constexpr float DIALOG_DELAY = 2.0f;
    // Waited after the win sweep before the finish window opens.
    static constexpr float FINISH_WINDOW_DELAY = 3.0f;
    static constexpr std::int32_t REFILL_HINTS = 4;
    static constexpr const char* FINISH_WINDOW = "GP_Finish";
    static constexpr const char* TUTORIAL_FINISH_WINDOW = "Tutorial_Finish";
    static constexpr const char* END_LEVEL_ANIMATION = "end_level";

    gcGameplay();
    ~gcGameplay() override;
    gcGameplay(const gcGameplay&) = delete;
    gcGameplay& operator=(const gcGameplay&) = delete;

    bool loadShared() override;
    bool loadLevel(const std::string& path) override;
    const std::string& problem() const override { return problem_; }
    void prepare() override;
    bool loaded() const override { return levelLoaded_; }
    bool paused() const override { return paused_; }
    float progress() const override { return process_.progress(); }
    int hintsLeft() const override { return counters_.hints; }
    bool dragging() const override { return inputAllowed() && process_.isSelecting(); }
    void startTutorial(const std::string& levelName) override;
    void reseedHints(std::uint32_t seed) override { hintRandom_.seed(seed); }
    void setTraceName(const std::string& reference) override { traceName_ = reference; }

    void update() override;
    void draw() override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    void mouseMove() override;
    // The words after "gameplay".
    void receiveMessage(const std::vector<std::string>& words) override;

    // Steps of the rules, also reached by messages and controls.
    bool closeLevel();
    void restartLevel();
    void pause();
    void resume();
    // Flies a hint to an unopened, unblocked picture cell; nothing without one.
    void startHint();
    // A lost level plays on with its errors cleared; a won one stays won.
    void grantSecondChance();
    // The reset drop zone drops the selection; the hint button flies a hint.
    void onControlAction(int code) override;

    const gcProcess& process() const { return process_; }
    gcProcess& process() { return process_; }
    const gcLevelCounters& counters() const { return counters_; }
    const gcGameplayRules& rules() const { return rules_; }
    const gcGameplayRules& levelRules() const { return levelRules_; }
    const std::string& levelPath() const { return levelPath_; }
    bool finished() const { return finished_; }
    bool inputLocked() const { return inputLocked_; }
    bool hintFlying() const { return hintFlight_.busy(); }
    const gcFieldView& view() const { return view_; }
    const gcGameplayControls& controls() const { return controls_; }
    const gcKeyboardPlay& keyboard() const { return keyboard_; }
    const gcFlyingBonuses& bonuses() const { return bonuses_; }

private:
    // Level load and close.
    bool readLevel(const std::string& path);
    bool loadEffects(const pugi::xml_node& effects);
    void placeBackground();
    void releaseVisuals();
    KCLevel* currentLevel() const;
    void closeSteps();
    void stopLevelEffects();
    void sendSelf(const std::string& message);
    bool inputAllowed() const;
    bool fillMode() const;

    // Rules on the process's events.
    void cellOpenedRight(gcElement* cell);
    void cellOpenedWrong(gcElement* cell);
    void moveFinishedRight(gcCellList cells);
    void moveFinishedWrong(gcCellList cells);
    void moveUndone(gcCellList cells);
    void awardHint();
    bool payOnce(const gcElement& cell);
    void addMoney(std::int32_t amount);
    bool inTutorialPack() const;

    // Hints, win and loss.
    void hintArrived(gcElement* cell);
    void bonusLanded(int amount);
    void finishLevel(bool won);
    void winLevel();
    void openFinishWindow();
    void duckMusic();
    void restoreMusic();
    bool winSoundPlaying() const;
    void loseLevel();
    void offerSecondChance();
    void openDialog(const std::string& name);
    void onSecondChanceAnswer(int answer);
    void onRestartAnswer(int answer);
    void onNoHeartsAnswer(int answer);
    void leaveLevel(bool restart);
    bool playerHasHearts() const;
    void onBuy(const std::string& item);
    void traceResult(bool won) const;

    // The parts the scene drives: view, controls, effects.
    void showHints();
    void showMoney();
    void showErrorLimit();
    void resetErrorPanel();
    void startBonus(const gcElement& cell);
    void landBonuses();
    void flyHint(gcElement& cell);
    void startWinSweep(float seconds);
    void fillFinishWindow();
    const char* finishWindowName() const;
    void addFirstPlayMoney(std::int32_t amount);

    gcGameplayRules rules_;
    gcGameplayRules levelRules_;
    gcLevelCounters counters_;
    std::unordered_set<const gcElement*> paidCells_;  // picture cells paid for in this run of the level
    std::string levelPath_;
    std::string traceName_;  // how the trace names the level
    std::string problem_;
    gcEffectResources effects_;
    gcProcess process_;
    gcProcessCommands commands_{process_};
    gcFieldView view_;
    gcGameplayControls controls_;
    gcFlyingBonuses bonuses_;
    gcHintFlight hintFlight_;
    gcKeyboardPlay keyboard_{process_};
    gcTutorialRunner tutorial_;
    KAD::G_SPRITE background_;
    gcHintRandom hintRandom_;
    // Timed steps of the scene (the finish window, the music restore); they
    // run while paused, and stop when the level closes.
    KAD::KCObjectList behaviours_;
    bool levelLoaded_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool won_ = false;  // the finish was a win: no second chance undoes it
    bool inputLocked_ = false;
    bool musicDucked_ = false;
    bool sharedLoaded_ = false;
};

}  // namespace nonograms
