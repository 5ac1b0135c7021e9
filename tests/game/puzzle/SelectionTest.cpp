/*
 * Checks how the puzzle turns pointer moves into a line selection, and how mouse buttons and drags
 * choose a tool. The fixture puts its own KS_INPUT in place as the global input state, and pointAt
 * moves the pointer onto a cell's centre. The begin and extend calls then read that pointer, so
 * each test calls pointAt before them. Results are read back as the selected cells, the recorded
 * events, or the return values of begin, apply, reset and trackPointer.
 */
#include "PuzzleFixture.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KKeyStates.h"
#include "game/puzzle/gcToolMapping.h"

using namespace nonograms;

namespace {

// Eight rows of "#.#.#.#.", an 8 by 8 grid whose even columns are picture cells.
const gcPicture FIELD(8, "#.#.#.#.");

class SelectionTest : public PuzzleTest {
protected:
    // The input state is installed before load so that the loaded process already sees this
    // fixture's pointer.
    SelectionTest() {
        KAD::setInputState(&input);
        load(FIELD);
    }
    // Clears the global pointer in the destructor body, before the input member is destroyed, so
    // no dangling pointer outlives the fixture.
    ~SelectionTest() override { KAD::setInputState(nullptr); }
    // Cell centres are truncated to whole pixels, which still lands inside the cell.
    void pointAt(int col, int row) {
        const glm::vec3 c = process.cellAt(col, row)->center();
        input.mouseX = static_cast<int>(c.x);
        input.mouseY = static_cast<int>(c.y);
    }
    // (0,0) lies outside the grid; HoverMarksOneCellAndIsNeverApplied relies on no cell being
    // found there.
    void pointOutside() { input.mouseX = input.mouseY = 0; }

    KAD::KS_INPUT input;
};

}  // namespace

// The longer of the column and row distances picks the axis: (2,3) to (6,5) moves 4 across and 2
// down, so it stays on row 3. (2,3) to (4,7) moves 2 across and 4 down, so it stays on column 2. A
// tie goes to the row. Each expected list starts at the first cell, so a drag to the left lists
// the cells right to left.
TEST_F(SelectionTest, DragStaysOnTheRowOrColumnOfTheFirstCell) {
    const struct {
        // A gcCell is (column, row), passed to pointAt in that order.
        gcCell from, to;
        std::vector<gcCell> selected;
    } cases[] = {
        {{2, 3}, {6, 5}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {{2, 3}, {4, 7}, {{2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}},
        {{2, 3}, {4, 5}, {{2, 3}, {3, 3}, {4, 3}}},  // a diagonal stays on the row
        {{5, 1}, {3, 1}, {{5, 1}, {4, 1}, {3, 1}}},
        {{4, 4}, {4, 4}, {{4, 4}}},
    };
    for (const auto& c : cases) {
        pointAt(c.from.first, c.from.second);
        // ASSERT stops the test if a case cannot start, rather than checking against a stale
        // selection.
        ASSERT_TRUE(process.beginSelection(GEElement::FILL));
        pointAt(c.to.first, c.to.second);
        process.extendSelection(GEElement::FILL);
        EXPECT_EQ(cellsOf(CELLS_SELECTED), c.selected);
        // A quiet reset leaves the next case starting from no selection.
        process.resetSelection(false);
    }
}

TEST_F(SelectionTest, MovingBackShortensAndTheSameCellChangesNothing) {
    pointAt(1, 2);
    process.beginSelection(GEElement::FILL);
    pointAt(5, 2);
    process.extendSelection(GEElement::FILL);
    // Cleared so that only the events of the following calls are compared.
    recorder.records.clear();
    // An extend that keeps the last cell is ignored entirely, even though it passes another tool.
    process.extendSelection(GEElement::CROSS);  // same last cell: not even the tool changes
    EXPECT_TRUE(recorder.records.empty());
    EXPECT_EQ(process.currentTool(), GEElement::FILL);
    pointAt(3, 2);
    // Moving back over the line trims it to (1,2)..(3,2), and the new tool is taken. The two
    // events carry the new last cell and CROSS.
    process.extendSelection(GEElement::CROSS);
    EXPECT_EQ(cellsOf(CELLS_SELECTED), (std::vector<gcCell>{{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(recorder.records,
              (std::vector<gcEventRecord>{{gcGameEvent::SELECTION_CHANGING, {{3, 2}}, GEElement::CROSS},
                                          {gcGameEvent::SELECTION_CHANGED, {{3, 2}}, GEElement::CROSS}}));
}

// With no press, extend only marks the one cell under the pointer, and apply returns false for
// that hover mark.
TEST_F(SelectionTest, HoverMarksOneCellAndIsNeverApplied) {
    pointAt(3, 3);
    process.extendSelection(GEElement::CROSS);
    EXPECT_EQ(cellsOf(CELLS_SELECTED), (std::vector<gcCell>{{3, 3}}));
    pointAt(4, 3);
    process.extendSelection(GEElement::CROSS);
    EXPECT_EQ(cellsOf(CELLS_SELECTED), (std::vector<gcCell>{{4, 3}}));
    EXPECT_FALSE(process.applySelection(GEElement::CROSS, false));
    pointOutside();
    process.extendSelection(GEElement::CROSS);
    EXPECT_TRUE(cellsOf(CELLS_SELECTED).empty());
    EXPECT_FALSE(process.beginSelection(GEElement::FILL));  // a press over no cell stays idle
    EXPECT_FALSE(process.isSelecting());
}

TEST_F(SelectionTest, BlockedCellsCannotStartOrEndALineButLieWithinOne) {
    // (4,0) is a picture cell of FIELD, marked blocked by hand.
    process.cellAt(4, 0)->blocked = true;
    pointAt(4, 0);
    EXPECT_FALSE(process.beginSelection(GEElement::FILL));
    pointAt(2, 0);
    ASSERT_TRUE(process.beginSelection(GEElement::FILL));
    pointAt(4, 0);
    process.extendSelection(GEElement::FILL);
    // A line that would end on the blocked cell stays at its first cell.
    EXPECT_EQ(cellsOf(CELLS_SELECTED), (std::vector<gcCell>{{2, 0}}));
    pointAt(6, 0);
    process.extendSelection(GEElement::FILL);
    // Columns 2 to 6 of row 0, the blocked column 4 included.
    EXPECT_EQ(cellsOf(CELLS_SELECTED).size(), 5U);
    EXPECT_TRUE(process.applySelection(GEElement::FILL, false));
    run(5);
    EXPECT_TRUE(process.cellAt(4, 0)->opened);
    // With its last argument true, beginSelectionAt starts even on the blocked cell that the
    // pointer press refused.
    EXPECT_TRUE(process.beginSelectionAt(GEElement::FILL, 4, 0, true));  // scripts may force
}

// Pressing the second button while dragging resets loudly and starts nothing.
TEST_F(SelectionTest, LoudResetRaisesItsEventsQuietResetDoesNot) {
    // (1,1) is an empty cell of FIELD, started directly without the pointer.
    process.beginSelectionAt(GEElement::FILL, 1, 1, false);
    recorder.records.clear();
    EXPECT_TRUE(process.resetSelection(true));
    EXPECT_EQ(recorder.numbers(),
              (std::vector<int>{gcGameEvent::SELECTION_RESETTING, gcGameEvent::SELECTION_RESET_CLEARED}));
    EXPECT_FALSE(process.isSelecting());
    // A second loud reset has nothing to clear, returns false and stops there.
    EXPECT_FALSE(process.resetSelection(true));  // nothing selected
    process.beginSelectionAt(GEElement::FILL, 1, 1, false);
    recorder.records.clear();
    // A quiet reset still reports that it cleared something.
    EXPECT_TRUE(process.resetSelection(false));
    EXPECT_TRUE(recorder.records.empty());
}

// The first point inside raises the enter event and the second raises nothing. Leaving returns
// false and raises the leave event, so the log holds exactly two events.
TEST_F(SelectionTest, PointerTrackingRaisesEnterAndLeaveOnce) {
    const glm::vec2 g = process.layout().gridOrigin;
    EXPECT_TRUE(process.trackPointer(static_cast<int>(g.x), static_cast<int>(g.y)));
    EXPECT_TRUE(process.trackPointer(static_cast<int>(g.x) + 5, static_cast<int>(g.y)));
    EXPECT_FALSE(process.trackPointer(0, 0));
    EXPECT_EQ(recorder.numbers(),
              (std::vector<int>{gcGameEvent::CURSOR_ENTERED_FIELD, gcGameEvent::CURSOR_LEFT_FIELD}));
}

// forButton's second argument swaps the two mouse buttons when false, while a keyboard key stays
// FILL. In forDrag the button with the larger count wins: 9 against 5 gives FILL, 5 against 9
// gives CROSS, and a tie of 5 and 5 gives CROSS. The table fixes the results for KEY_UP and
// KEY_RELEASED combinations as they stand.
TEST(ToolMapping, ButtonsAndDragFollowFillModeAndTheLongerHeldButton) {
    using namespace gcToolMapping;
    using KAD::KEY_RELEASED;
    using KAD::KEY_UP;
    EXPECT_EQ(forButton(KAD::VK_LBUTTON, true), GEElement::FILL);
    EXPECT_EQ(forButton(KAD::VK_RBUTTON, true), GEElement::CROSS);
    EXPECT_EQ(forButton(KAD::VK_LBUTTON, false), GEElement::CROSS);
    EXPECT_EQ(forButton(KAD::VK_RBUTTON, false), GEElement::FILL);
    EXPECT_EQ(forButton(KAD::VK_SPACE, false), GEElement::FILL);  // a keyboard key applies with fill
    const struct {
        std::uint8_t left, right;
        GEElement::Type tool;
    } drags[] = {
        {KEY_UP, KEY_UP, GEElement::FILL},
        {5, KEY_UP, GEElement::FILL},
        {KEY_UP, 5, GEElement::CROSS},
        {KEY_RELEASED, KEY_UP, GEElement::CROSS},
        {9, 5, GEElement::FILL},
        {5, 9, GEElement::CROSS},
        {5, 5, GEElement::CROSS},
        {KEY_UP, KEY_RELEASED, GEElement::FILL},
        {5, KEY_RELEASED, GEElement::FILL},
        {KEY_RELEASED, KEY_RELEASED, GEElement::CROSS},
    };
    // Streams both values as numbers so that a failing row can be identified.
    for (const auto& d : drags) EXPECT_EQ(forDrag(d.left, d.right, true), d.tool) << int(d.left) << " " << int(d.right);
}
