// Rules of the play scene that a player who undoes and replays, or a
// purchase or a hint arriving at the wrong moment, must not bend: a cell
// pays once, a second chance is only for a lost level, and a lost level
// takes no more moves.

#include "GameplayFixture.h"

#include <gtest/gtest.h>

namespace nonograms::playtest {
namespace {

// Four picture cells in the top row, the rest empty.
const Picture SMALL = {"####.", ".....", "....."};

TEST_F(GameplayTest, ACellUndoneAndOpenedAgainPaysNothingMore) {
    for (const unsigned bonuses : {0u, 4u}) {  // with four bonus cells, every picture cell is one
        writePacks({SMALL}, bonuses);
        play();
        const int once = scene->levelRules().moneyPerCell + (bonuses > 0 ? scene->levelRules().bonusMoney : 0);
        ASSERT_GT(once, 0);
        move(0, 0, 0, 0, GEElement::FILL);
        run(40);  // the coin lands
        EXPECT_EQ(scene->counters().moneyEarned, once) << bonuses;
        for (int i = 0; i < 3; ++i) {
            scene->process().undoCommand();
            run(1);
            move(0, 0, 0, 0, GEElement::FILL);
            run(40);
        }
        EXPECT_EQ(scene->counters().moneyEarned, once) << bonuses;
        // A wrong cross on a picture cell pays like a fill, once.
        move(1, 0, 1, 0, GEElement::CROSS);
        scene->process().undoCommand();
        run(1);
        move(1, 0, 1, 0, GEElement::FILL);
        run(40);
        EXPECT_EQ(scene->counters().moneyEarned, once + scene->levelRules().moneyPerCell) << bonuses;
        scene->restartLevel();
        move(0, 0, 0, 0, GEElement::FILL);
        run(40);
        EXPECT_EQ(scene->counters().moneyEarned, once) << "a restart pays afresh";
        scene->closeLevel();
    }
}

TEST_F(GameplayTest, ASecondChanceIsOnlyForALostLevel) {
    writePacks({SMALL});
    play();
    move(0, 1, 0, 1, GEElement::FILL);  // an empty cell filled
    ASSERT_EQ(scene->counters().errors, 1);
    scene->receiveMessage({"buy", "secondchance"});
    EXPECT_EQ(scene->counters().errors, 1) << "nothing to forgive while playing";

    openPicture();
    ASSERT_TRUE(scene->finished());
    const int money = player().counter(gcStatistic::MONEY);
    const int wins = player().counter(gcStatistic::WITHOUT_HINT_IN_ROW);
    scene->receiveMessage({"buy", "secondchance"});
    run(3);
    EXPECT_TRUE(scene->finished());
    EXPECT_TRUE(scene->inputLocked());
    EXPECT_EQ(player().counter(gcStatistic::MONEY), money) << "the win is recorded once";
    EXPECT_EQ(player().counter(gcStatistic::WITHOUT_HINT_IN_ROW), wins);
}

// A move still opening loses the level while a hint flies: the hint lands
// on nothing, and the field stays as the loss left it.
TEST_F(GameplayTest, AHintFlyingWhenTheLevelIsLostOpensNothing) {
    writePacks({SMALL});
    play();
    ASSERT_EQ(scene->levelRules().errorLimit, 3);
    gcProcess& process = scene->process();
    process.beginSelectionAt(GEElement::FILL, 0, 1, false);
    process.extendSelectionTo(GEElement::FILL, 2, 1, false);
    process.applySelection(GEElement::FILL, false);  // three empty cells filled: the third error loses
    scene->startHint();
    ASSERT_TRUE(scene->hintFlying());
    run(40);
    EXPECT_TRUE(scene->finished());
    EXPECT_FALSE(scene->hintFlying());
    EXPECT_TRUE(process.cells(CELLS_FILLED_AND_OPENED).empty()) << "no picture cell opened after the loss";
    EXPECT_EQ(process.historySize(), 1u);
}

}  // namespace
}  // namespace nonograms::playtest
