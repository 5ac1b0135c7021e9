/*
 * Shows the results of a won level and pops in the stars it earned. showResults stores the results
 * and fills the labels and the star picture. onBeforeShow then pauses play, clears the bots and
 * hides the stars, and onShown adds staggered animation bots for as many stars as the error count
 * earns. The star objects, picture ids and timings come from readSettings. Commands go to the next
 * level, or to a completion screen after a pack's last level, confirm a restart, or fade back to
 * the menus.
 */
#include "game/gameplay/gcWindow_GameFinish.h"

#include "engine/bots/KCBot_Blob.h"
#include "engine/bots/KCBot_GuiShow.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcCurrentLevel.h"
#include "game/gameplay/gcFadeTransition.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"

#include <algorithm>

namespace nonograms {

namespace {

constexpr const char* kStarKeys[] = {"star_one", "star_two", "star_three"};
constexpr const char* kStarImageKeys[] = {"star_image_1", "star_image_2", "star_image_3"};
constexpr float kStartScale = 0.5f;

// A present setting is clamped to 0..kMaxSeconds, even for amplitude, frequency and decay, and a
// missing one keeps the fallback. For example, a star_time of -2 gives 0, and an absent star_time
// keeps 0.3.
float settingOr(const KAD::KCPropertyMap& values, const char* key, float fallback) {
    const KAD::KCProperty* found = values.find(key);
    return found != nullptr ? std::clamp(found->asFloat, 0.0f, KAD::KCWindow::kMaxSeconds) : fallback;
}

}  // namespace

// A negative count also counts as flawless and gives 3.
int gcWindow_GameFinish::starsFor(int errors) {
    if (errors <= 0) return 3;
    return errors == 1 ? 2 : 1;
}

void gcWindow_GameFinish::onGuiLoaded(const pugi::xml_node& /*gui*/) {
    levelLabel_.attach(gcFindLabel(*this, LEVEL_LABEL));
}

void gcWindow_GameFinish::readSettings(const pugi::xml_node& settings) {
    KAD::KCPropertyMap values;
    values.load(settings);
    // Stars are collected in key order and the loop stops at the first missing key or unfound id.
    // A gap at star_two therefore leaves only the first star, even when star_three exists.
    stars_.clear();
    for (const char* key : kStarKeys) {
        const KAD::KCProperty* id = values.find(key);
        KAD::KC_GUI_OBJECT* star = id != nullptr ? gui().find(id->asInt) : nullptr;
        if (star == nullptr) break;
        stars_.push_back(star);
    }
    for (int i = 0; i < 3; ++i) {
        const KAD::KCProperty* id = values.find(kStarImageKeys[i]);
        // -1 marks a missing picture id. showStarPicture skips any id for which gui().find returns
        // nothing.
        starImageIds_[i] = id != nullptr ? id->asInt : -1;
    }
    starTime_ = settingOr(values, "star_time", starTime_);
    starAmplitude_ = settingOr(values, "star_amplitude", starAmplitude_);
    starFrequency_ = settingOr(values, "star_frequency", starFrequency_);
    starDecay_ = settingOr(values, "star_decay", starDecay_);
}

void gcWindow_GameFinish::showResults(float levelTime, int errors, int hintsUsed, int moneyEarned) {
    results_ = {levelTime, errors, hintsUsed, moneyEarned};
    gcSetLabelTime(*this, TIME_LABEL, levelTime);
    gcSetLabelNumber(*this, HINTS_LABEL, hintsUsed);
    gcSetLabelNumber(*this, ERRORS_LABEL, errors);
    gcSetLabelNumber(*this, EARNED_LABEL, moneyEarned);
    if (const KCLevel* level = gcCurrentLevel()) {
        gcSetLabelTime(*this, BEST_TIME_LABEL, level->property(gcLevelKey::TIME).asFloat);
        levelLabel_.fill(level->property(gcLevelKey::NUMBER).asInt);
    }
    if (gcGameAccess* game = gameAccess()) {
        if (const gcPlayer* player = game->progression().current()) {
            gcSetLabelNumber(*this, MONEY_LABEL, player->statistic.value(gcStatistic::MONEY).asInt);
        }
    }
    // The picture and the animated stars both go through starsFor(errors), so they agree.
    showStarPicture(starsFor(errors));
}

void gcWindow_GameFinish::showStarPicture(int stars) {
    for (int i = 0; i < 3; ++i) {
        // Only the picture whose index + 1 equals the count is shown, and the others are hidden.
        // Two stars show the picture at index 1.
        if (KAD::KC_GUI_OBJECT* picture = gui().find(starImageIds_[i])) picture->setVisibleTree(i + 1 == stars);
    }
}

void gcWindow_GameFinish::onBeforeShow() {
    if (gcGameAccess* game = gameAccess()) game->sendMessage("gameplay::pause");
    // Clearing the bots drops animation left from an earlier show before the stars are hidden and
    // animated again in onShown.
    bots().clear();
    for (KAD::KC_GUI_OBJECT* star : stars_) star->setVisibleTree(false);
    gcSetLabelNumber(*this, EARNED_LABEL, results_.moneyEarned);
}

void gcWindow_GameFinish::onShown() { animateStars(); }

void gcWindow_GameFinish::animateStars() {
    // The count is capped by the stars found, so a layout with two star objects pops at most two,
    // even for a flawless level.
    const int count = std::min(starsFor(results_.errors), static_cast<int>(stars_.size()));
    for (int i = 0; i < count; ++i) {
        KAD::KC_GUI_OBJECT* star = stars_[i];
        // Each star waits i * starTime_, so they appear one after another. With 0.3, the third
        // starts at 0.6 seconds.
        const float delay = static_cast<float>(i) * starTime_;
        // Each star starts small and hidden, and the show bot reveals it once its delay has
        // passed.
        star->transform.scale = {kStartScale, kStartScale, 1.0f};
        star->setVisibleTree(false);
        bots().add(std::make_unique<KAD::KCBot_Blob>(starTime_, starAmplitude_, &star->transform, starFrequency_,
                                                     starDecay_, kStartScale, 1.0f, delay));
        bots().add(std::make_unique<KAD::KCBot_GuiShow>(starTime_, star, delay));
    }
}

void gcWindow_GameFinish::onCommand(int id) {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    if (id == NEXT_ID) {
        goNext();
    } else if (id == RESTART_ID) {
        game->windowManager().openConfirm(RESTART_CONFIRM, this, &gcWindow_GameFinish::onRestartAnswer);
    } else if (id == MENU_ID) {
        gcRunBehindFade(game->windowManager(), [this] {
            hide();
            if (gcGameAccess* access = gameAccess()) access->returnToMenus();
        });
    }
}

void gcWindow_GameFinish::goNext() {
    gcGameAccess* game = gameAccess();
    const KCPack* pack = gcCurrentPack();
    const KCLevel* level = gcCurrentLevel();
    if (pack == nullptr || level == nullptr) return;
    // After a pack's last level, the window fades to the after-tutorial or pack-completed screen
    // instead of starting another level.
    if (pack->isLastLevel(*level)) {
        const bool tutorial = pack->group == KCPack::TUTORIAL;
        gcRunBehindFade(game->windowManager(), [this, tutorial] {
            hide();
            gcGameAccess* access = gameAccess();
            if (access == nullptr) return;
            if (tutorial) {
                access->showAfterTutorial();
            } else {
                access->showPackCompleted();
            }
        });
        return;
    }
    const KCLevel* next = pack->nextLevel();
    // Without a next level, the window stays up.
    if (next == nullptr) return;
    // Copied: starting the level makes another level current.
    const std::string name = next->property(gcLevelKey::NAME).asString;
    hide();
    game->startLevel(name);
}

// The finish window paused the level; the restarted level plays on.
void gcWindow_GameFinish::onRestartAnswer(bool confirmed) {
    if (!confirmed) return;
    if (gcGameAccess* game = gameAccess()) {
        game->sendMessage("gameplay::restart");
        game->sendMessage("gameplay::resume");
    }
    hide();
}

}  // namespace nonograms
