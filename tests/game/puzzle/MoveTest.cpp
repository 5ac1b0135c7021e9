/*
 * Checks how an applied move opens its cells one by one with a delay, how undo picks among moves,
 * and how hints and field resets interact with moves that are still opening. Each test plays moves
 * through the shared fixture and counts frames of 0.25 s against a 0.5 s open delay, so one delay
 * spans two frames.
 */
#include "PuzzleFixture.h"

using namespace nonograms;

namespace {

class MoveTest : public PuzzleTest {
protected:
    MoveTest() {
        // Row 0 has picture cells at columns 0, 1, 3 and 4; row 1 has none, so any fill there
        // opens wrong.
        load({"##.##", "....."});
        process.setOpenDelay(0.5f);
    }
    bool isOpen(int col, int row) const { return process.cellAt(col, row)->opened; }
};

}  // namespace

// The first cell opens on the next update, the k-th (k - 1) delays later;
// cells already open are skipped without leaving a gap.
TEST_F(MoveTest, CellsOpenOneAfterAnotherSkippingOpenCells) {
    // With a zero delay, (1, 0) opens on the first update, so the second move meets a cell that is
    // already open.
    process.setOpenDelay(0.0f);
    ASSERT_TRUE(move({1, 0}, {1, 0}, GEElement::FILL));
    run(1);
    process.setOpenDelay(0.5f);
    ASSERT_TRUE(move({0, 0}, {3, 0}, GEElement::FILL));
    recorder.records.clear();
    EXPECT_TRUE(process.cellAt(0, 0)->isPending());
    EXPECT_FALSE(process.cellAt(1, 0)->isPending());
    run(1);
    EXPECT_TRUE(isOpen(0, 0));
    EXPECT_FALSE(isOpen(2, 0));
    // Two frames are 0.5 s, one delay: (2, 0) is the second cell to open, because the open (1, 0)
    // takes no slot.
    run(2);
    EXPECT_TRUE(isOpen(2, 0));
    EXPECT_FALSE(isOpen(3, 0));
    run(2);
    EXPECT_TRUE(isOpen(3, 0));
    EXPECT_EQ(recorder.records,
              (std::vector<gcEventRecord>{{gcGameEvent::CELL_OPENED_RIGHT, {{0, 0}}},
                                          {gcGameEvent::CELL_OPENED_WRONG, {{2, 0}}},
                                          {gcGameEvent::CELL_OPENED_RIGHT, {{3, 0}}},
                                          {gcGameEvent::MOVE_FINISHED_WRONG, {{0, 0}, {2, 0}, {3, 0}}}}));
}

TEST_F(MoveTest, AMoveOfOnlyOpenOrPendingCellsPushesNothingButEndsTheSelection) {
    ASSERT_TRUE(move({0, 0}, {1, 0}, GEElement::FILL));
    EXPECT_EQ(process.historySize(), 1U);
    EXPECT_TRUE(move({1, 0}, {0, 0}, GEElement::FILL));  // both still pending
    EXPECT_EQ(process.historySize(), 1U);
    EXPECT_FALSE(process.isSelecting());
    EXPECT_TRUE(process.cells(CELLS_SELECTED).empty());
}

TEST_F(MoveTest, UndoTakesTheNewestFinishedMoveAndPassesOverOpeningOnes) {
    EXPECT_FALSE(process.undoCommand());  // empty history
    ASSERT_TRUE(move({0, 1}, {1, 1}, GEElement::CROSS));
    // Four frames give 1 s, enough for both cross cells, opening at 0.25 s and 0.75 s, to finish
    // the first move.
    run(4);
    ASSERT_TRUE(move({0, 0}, {4, 0}, GEElement::FILL));
    run(1);  // the long move has only begun
    recorder.records.clear();
    ASSERT_TRUE(process.undoCommand());
    EXPECT_EQ(recorder.records, (std::vector<gcEventRecord>{{gcGameEvent::MOVE_UNDONE, {{0, 1}, {1, 1}}}}));
    EXPECT_FALSE(isOpen(0, 1));
    EXPECT_EQ(process.historySize(), 1U);
    EXPECT_FALSE(process.undoCommand());  // only the opening move is left
    // Ten frames reach 2.5 s; the five cells open at 0.25, 0.75, 1.25, 1.75 and 2.25 s, so the
    // long move has finished.
    run(10);
    EXPECT_TRUE(process.undoCommand());
    EXPECT_FALSE(isOpen(0, 0));
    EXPECT_FALSE(isOpen(4, 0));
}

TEST_F(MoveTest, AHintOpensOneCellAsAnUndoableMove) {
    // (9, 9) lies outside the 5 by 2 grid.
    EXPECT_FALSE(process.openByHint(9, 9));
    ASSERT_TRUE(process.openByHint(3, 0));
    run(1);
    EXPECT_TRUE(isOpen(3, 0));
    EXPECT_TRUE(process.cellAt(3, 0)->correct);
    EXPECT_TRUE(process.undoCommand());
    EXPECT_FALSE(isOpen(3, 0));
    EXPECT_TRUE(process.cellAt(3, 0)->correct);  // kept until the next opening
}

TEST_F(MoveTest, ResettingTheFieldDropsMovesStillOpening) {
    ASSERT_TRUE(move({0, 0}, {4, 0}, GEElement::FILL));
    run(1);
    process.resetField();
    recorder.records.clear();
    run(10);
    EXPECT_EQ(process.historySize(), 0U);
    EXPECT_TRUE(recorder.records.empty());
}
