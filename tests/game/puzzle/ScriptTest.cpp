/*
 * Drives the process through text commands and scripted moves, then checks selection timing, what
 * each command changes on the cells, and that bad input changes nothing. A message is split on
 * "::" into the command name and its arguments before gcProcessCommands runs it.
 */
#include "PuzzleFixture.h"

#include "game/puzzle/gcProcessCommands.h"

#include "engine/resources/KXmlValue.h"

using namespace nonograms;

namespace {

class ScriptTest : public PuzzleTest {
protected:
    // Rows: five picture cells, then none, then picture cells at columns 0, 2 and 4.
    ScriptTest() : commands(process) { load({"#####", ".....", "#.#.#"}); }
    void send(const std::string& message) { commands.run(KAD::splitText(message, "::")); }

    gcProcessCommands commands;
};

}  // namespace

// A fill move waits its delay, then selects one cell per step and applies.
TEST_F(ScriptTest, FillMoveSelectsStepByStepThenApplies) {
    // Every cell is blocked first, to show that the scripted move still applies.
    process.setBlocked(true, process.cells(CELLS_ALL));
    send("fill::0 0::4 1::1::0.5");  // the end is moved onto the start's row
    run(1);
    EXPECT_FALSE(process.isSelecting());
    // At 0.5 s the first cell is selected; each further 0.25 s frame adds the next cell, so all
    // five are selected after six frames in total.
    run(1);
    EXPECT_EQ(cellsOf(CELLS_SELECTED), (std::vector<gcCell>{{0, 0}}));
    run(1);
    EXPECT_EQ(cellsOf(CELLS_SELECTED), (std::vector<gcCell>{{0, 0}, {1, 0}}));
    run(3);
    EXPECT_EQ(cellsOf(CELLS_SELECTED).size(), 5U);
    EXPECT_EQ(process.historySize(), 0U);
    run(1);  // one step beyond the end: applied, blocked cells or not
    EXPECT_EQ(process.historySize(), 1U);
    EXPECT_FALSE(process.isSelecting());
    run(1);
    EXPECT_TRUE(process.cellAt(4, 0)->opened);
}

TEST_F(ScriptTest, SelectionMoveOnlySelectsAndUsesTheCrossToolWhenAsked) {
    send("selection::4 2::2 2::0.5::0::cross");
    run(6);
    // Cells are selected in path order, from the start at column 4 down to column 2.
    EXPECT_EQ(cellsOf(CELLS_SELECTED), (std::vector<gcCell>{{4, 2}, {3, 2}, {2, 2}}));
    EXPECT_EQ(process.currentTool(), GEElement::CROSS);
    EXPECT_EQ(process.historySize(), 0U);
    send("reset_selection");
    EXPECT_TRUE(cellsOf(CELLS_SELECTED).empty());
}

// Start and end on the same cell: a one-cell move that ends after its duration.
TEST_F(ScriptTest, OneCellMoveEndsAfterItsDuration) {
    bool finished = false;
    auto move = std::make_unique<gcScriptedMove>(process, gcScriptedMove::Path{{2, 0}, {2, 0}, 1.0f, 0.0f},
                                                 GEElement::FILL, true);
    move->setOnFinished([&] { finished = true; });
    process.startScriptedMove(std::move(move));
    // Four frames reach exactly the 1.0 s duration and the move has not finished; the fifth frame,
    // at 1.25 s, ends it.
    run(4);
    EXPECT_FALSE(finished);
    run(1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(process.historySize(), 1U);
}

TEST_F(ScriptTest, BonusUndoAndBlockCommands) {
    send("make_bonus::3 2");
    EXPECT_TRUE(process.cellAt(3, 2)->bonus);
    // Cell lists are split on '|': (9, 9) lies outside the grid and "x" is not a cell, so both are
    // passed over while (1, 0) and (3, 1) are blocked.
    send("block::1 0|9 9|x|3 1::true::pulse");
    EXPECT_TRUE(process.cellAt(1, 0)->blocked);
    EXPECT_TRUE(process.cellAt(3, 1)->blocked);
    send("block::1 0::0");
    EXPECT_FALSE(process.cellAt(1, 0)->blocked);
    // is_block takes no cell list, yet "1" blocks (4, 2) and later "false" unblocks it.
    send("is_block::1");
    EXPECT_TRUE(process.cellAt(4, 2)->blocked);
    send("is_block::false::glow");
    EXPECT_FALSE(process.cellAt(4, 2)->blocked);

    move({0, 0}, {1, 0}, GEElement::FILL);
    run(2);
    send("undo");
    EXPECT_FALSE(process.cellAt(0, 0)->opened);
}

// Unknown cells, empty lists, out-of-grid coordinates and unknown commands do nothing.
TEST_F(ScriptTest, CommandsOnCellsThatDoNotExistDoNothing) {
    // Row 7, (9, 9) and (50, 50) lie outside the 5 by 3 grid, -1 is negative, "block::::true" has
    // an empty list, "dance" is unknown, "fill" and "make_bonus" lack arguments, and "undo" meets
    // an empty history.
    for (const char* message :
         {"fill::9 9::9 9::1::0", "selection::0 0::0 7::1::0", "make_bonus::-1 0", "block::::true",
          "block::50 50::true::pulse", "fill", "dance::1 1", "", "make_bonus", "undo"}) {
        send(message);
        // Twenty frames are 5 s, so any delayed move would have had time to finish.
        run(20);
    }
    EXPECT_EQ(process.historySize(), 0U);
    for (const gcElement* cell : process.cells(CELLS_ALL)) {
        EXPECT_FALSE(cell->bonus);
        EXPECT_FALSE(cell->blocked);
        EXPECT_FALSE(cell->opened);
    }
}
