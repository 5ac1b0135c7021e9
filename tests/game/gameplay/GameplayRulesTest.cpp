// The play scene's rules on small levels: money, hints earned and spent,
// errors against the allowance with undo, stars and best times, the second
// chance and the end-of-level dialogs, and closing a level while its hint
// or its bonus money is still in flight.

#include "GameplayFixture.h"

#include "engine/windows/KCWindow_Confirm.h"
#include "game/gameplay/gcHintRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nonograms::playtest {
namespace {

using KAD::KCWindow_Confirm;

// Ten picture cells over two rows.
const Picture TEN = {"#####", "#####", "....."};
// Four picture cells in the top row, the rest empty.
const Picture SMALL = {"####.", ".....", "....."};

TEST_F(GameplayTest, PictureCellsPayEvenWhenCrossedAndEmptyCellsPayNothing) {
    writePacks({SMALL});
    play();
    const int perCell = scene->levelRules().moneyPerCell;
    ASSERT_GT(perCell, 0);
    move(0, 0, 0, 0, GEElement::FILL);
    EXPECT_EQ(scene->counters().moneyEarned, perCell);
    move(1, 0, 1, 0, GEElement::CROSS);  // wrong, yet a picture cell
    EXPECT_EQ(scene->counters().moneyEarned, 2 * perCell);
    EXPECT_EQ(scene->counters().errors, 1);
    move(0, 1, 4, 1, GEElement::CROSS);  // empty cells, rightly crossed
    EXPECT_EQ(scene->counters().moneyEarned, 2 * perCell);
}

TEST_F(GameplayTest, HintsComeAtEachFifthOfThePictureAndStopAtTheMaximum) {
    writePacks({TEN});
    play();
    ASSERT_EQ(scene->levelRules().maxHints, 4);
    // Progress must pass 0.2, 0.4, 0.6 and 0.8: cells 3, 5, 7 and 9.
    std::vector<int> hintsAfter;
    for (int i = 0; i < 10; ++i) {
        openPicture(1);
        hintsAfter.push_back(scene->counters().hints);
    }
    EXPECT_EQ(hintsAfter, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(scene->counters().hintsEarned, 4);
}

TEST_F(GameplayTest, NoHintIsEarnedWhileTheButtonHoldsTheMaximum) {
    writePacks({TEN});
    play();
    scene->receiveMessage({"buy", "refill_hint"});
    EXPECT_EQ(scene->counters().hints, gcGameplay::REFILL_HINTS);
    openPicture(9);
    EXPECT_EQ(scene->counters().hints, 4);
    EXPECT_EQ(scene->counters().hintsEarned, 0);
}

TEST_F(GameplayTest, AHintOpensTheCellTheSeededSequenceChoosesAndCountsItsUse) {
    writePacks({TEN});
    play();
    openPicture(3);  // one hint earned; seven candidates left
    ASSERT_EQ(scene->counters().hints, 1);
    std::vector<std::pair<int, int>> candidates;
    for (const gcElement* cell : scene->process().cells(CELLS_FILLED))
        if (!cell->opened) candidates.emplace_back(cell->col, cell->row);
    gcHintRandom expected;
    expected.seed(12345u);
    const auto target = candidates[expected.pick(static_cast<std::uint32_t>(candidates.size()))];

    scene->reseedHints(12345u);
    scene->startHint();
    EXPECT_TRUE(scene->inputLocked());
    EXPECT_EQ(scene->counters().hints, 0);
    EXPECT_EQ(scene->counters().hintsUsed, 1);
    for (int i = 0; i < 200 && scene->hintFlying(); ++i) run(1, 0.05f);
    run(4);
    EXPECT_FALSE(scene->inputLocked());
    EXPECT_TRUE(scene->process().cellAt(target.first, target.second)->opened);
    EXPECT_EQ(player().counter(gcStatistic::HINT_USE), 1);
}

TEST_F(GameplayTest, AHintWithNothingLeftToOpenSpendsNothing) {
    writePacks({SMALL});
    play();
    scene->receiveMessage({"buy", "refill_hint"});
    scene->process().setBlocked(true, scene->process().cells(CELLS_FILLED));
    scene->startHint();
    EXPECT_FALSE(scene->hintFlying());
    EXPECT_FALSE(scene->inputLocked());
    EXPECT_EQ(scene->counters().hints, gcGameplay::REFILL_HINTS);
}

TEST_F(GameplayTest, StarsFollowTheErrorsAndAreNeverLoweredNorTheBestTimeLengthened) {
    writePacks({SMALL});
    struct Case {
        int wrongCells;
        float extraSeconds;
        int storedStars;
    };
    // Each replay: its errors, time spent before the last cell, the stars kept.
    const Case cases[] = {{1, 0.0f, 2}, {0, 0.0f, 3}, {2, 0.0f, 3}, {0, 30.0f, 3}};
    float bestTime = gcLevelKey::NO_TIME;
    for (const Case& c : cases) {
        play();
        for (int i = 0; i < c.wrongCells; ++i) move(i, 0, i, 0, GEElement::CROSS);
        run(static_cast<int>(c.extraSeconds / 0.125f));
        openPicture();
        ASSERT_TRUE(scene->finished());
        EXPECT_EQ(level(1).property(gcLevelKey::STARS).asInt, c.storedStars) << c.wrongCells << " errors";
        // The time runs on through the win sweep, so the one recorded is at most the scene's.
        const float time = level(1).property(gcLevelKey::TIME).asFloat;
        EXPECT_LE(time, scene->counters().levelTime);
        if (c.extraSeconds > 0.0f) {
            EXPECT_FLOAT_EQ(time, bestTime) << "a slower win keeps the best time";
        } else {
            EXPECT_LE(time, bestTime);
        }
        bestTime = time;
        scene->closeLevel();
    }
}

TEST_F(GameplayTest, ErrorsReachingTheAllowanceLoseAndUndoGivesThemBack) {
    writePacks({SMALL});
    play();
    ASSERT_EQ(scene->levelRules().errorLimit, 3);
    move(0, 1, 1, 1, GEElement::FILL);  // two empty cells filled: two errors
    EXPECT_EQ(scene->counters().errors, 2);
    scene->process().undoCommand();
    run(1);
    EXPECT_EQ(scene->counters().errors, 0);
    move(0, 1, 2, 1, GEElement::FILL);
    EXPECT_EQ(scene->counters().errors, 3);
    EXPECT_TRUE(scene->finished());
    EXPECT_TRUE(scene->inputLocked());
    EXPECT_EQ(player().counter(gcStatistic::FAIL_LEVEL_IN_ROW), 1);
    EXPECT_EQ(player().health.count, 4) << "a lost level costs a heart";
}

// The loss waits before its question, pauses the scene while it is asked,
// and a restart plays on: nothing stays paused with no window open.
TEST_F(GameplayTest, TheRestartQuestionAfterALossLeavesTheLevelPlayable) {
    writePacks({SMALL});
    play();
    move(0, 1, 2, 1, GEElement::FILL);
    ASSERT_TRUE(scene->finished());
    EXPECT_EQ(dialog(gcGameplay::SECOND_CHANCE_DIALOG), nullptr) << "the question waits its delay";
    EXPECT_FALSE(scene->paused());
    run(static_cast<int>(gcGameplay::DIALOG_DELAY / 0.125f));
    KAD::KCWindow* question = dialog(gcGameplay::SECOND_CHANCE_DIALOG);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(scene->paused());
    question->onCommand(KCWindow_Confirm::YES_ID);
    run(3);
    EXPECT_TRUE(scene->loaded());
    EXPECT_FALSE(scene->paused());
    EXPECT_FALSE(scene->finished());
    EXPECT_FALSE(scene->inputLocked());
    EXPECT_EQ(scene->counters().errors, 0);
    move(0, 0, 0, 0, GEElement::FILL);
    EXPECT_TRUE(scene->process().cellAt(0, 0)->opened);
}

TEST_F(GameplayTest, ASecondChanceClearsTheErrorsAndPlaysOnToAWin) {
    writePacks({SMALL});
    play();
    move(0, 1, 2, 1, GEElement::FILL);
    run(20);
    KAD::KCWindow* question = dialog(gcGameplay::SECOND_CHANCE_DIALOG);
    ASSERT_NE(question, nullptr);
    question->onCommand(KCWindow_Confirm::NO_ID);  // "no" takes the second chance
    run(3);
    EXPECT_FALSE(scene->paused());
    EXPECT_FALSE(scene->finished());
    EXPECT_EQ(scene->counters().errors, 0);
    openPicture();
    EXPECT_TRUE(scene->finished());
    EXPECT_EQ(level(1).property(gcLevelKey::STARS).asInt, 3);
}

TEST_F(GameplayTest, LeavingFromTheQuestionReturnsToTheMenusAndClosesTheLevel) {
    writePacks({SMALL});
    play();
    move(0, 1, 2, 1, GEElement::FILL);
    run(20);
    KAD::KCWindow* question = dialog(gcGameplay::SECOND_CHANCE_DIALOG);
    ASSERT_NE(question, nullptr);
    question->onCommand(KCWindow_Confirm::CLOSE_ID);
    run(3);
    EXPECT_EQ(game->menuReturns, 1);
    EXPECT_FALSE(scene->loaded());
    EXPECT_FALSE(scene->paused());
}

TEST_F(GameplayTest, FirstPlayMoneyIsPaidOnceAndAnUnknownMessageDoesNothing) {
    writePacks({SMALL});
    play();
    const int before = player().counter(gcStatistic::MONEY);
    scene->receiveMessage({"add_money", "25"});
    scene->receiveMessage({"no_such_message", "25"});
    EXPECT_EQ(player().counter(gcStatistic::MONEY), before + 25);
    scene->closeLevel();
    play();
    scene->receiveMessage({"add_money", "25"});
    EXPECT_EQ(player().counter(gcStatistic::MONEY), before + 25);
}

TEST_F(GameplayTest, ClosingDuringAHintFlightStopsItAndUnlocksInput) {
    writePacks({TEN});
    play();
    openPicture(3);
    scene->startHint();
    run(1, 0.01f);
    ASSERT_TRUE(scene->hintFlying());
    scene->closeLevel();
    EXPECT_FALSE(scene->hintFlying());
    EXPECT_FALSE(scene->inputLocked());
    EXPECT_EQ(scene->counters().hintsUsed, 0);
    run(100);  // nothing lands on the freed cells (the sanitizers watch)
    play();
    EXPECT_EQ(scene->process().cells(CELLS_FILLED_AND_OPENED).size(), 0u);
}

// Bonus money still flying when the level is won is paid before the
// results are recorded; money flying when a level closes goes nowhere.
TEST_F(GameplayTest, BonusMoneyInFlightIsCreditedAtAWinAndDroppedAtAClose) {
    writePacks({SMALL}, 4);  // every picture cell pays a bonus
    play();
    const int money = player().counter(gcStatistic::MONEY);
    openPicture();
    ASSERT_TRUE(scene->finished());
    const gcGameplayRules& rules = scene->levelRules();
    const int earned = 4 * (rules.moneyPerCell + rules.bonusMoney);
    EXPECT_EQ(scene->counters().moneyEarned, earned);
    EXPECT_EQ(player().counter(gcStatistic::MONEY), money + earned);

    scene->closeLevel();
    play();
    move(0, 0, 0, 0, GEElement::FILL);
    ASSERT_FALSE(scene->bonuses().empty());
    scene->closeLevel();
    EXPECT_TRUE(scene->bonuses().empty());
    run(100);
    EXPECT_EQ(player().counter(gcStatistic::MONEY), money + earned);
}

}  // namespace
}  // namespace nonograms::playtest
