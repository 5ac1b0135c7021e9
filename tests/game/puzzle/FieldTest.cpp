/*
 * Checks cell placement, point lookup, bonus choice, progress with undo and reset, and unblocking
 * at level start, all through the puzzle fixture on small pictures.
 */
#include "PuzzleFixture.h"

#include <set>

using namespace nonograms;

namespace {

// Ten identical rows alternating picture and empty cells, so 50 of the 100 cells are filled.
const gcPicture TEN_BY_TEN(10, "#.#.#.#.#.");

}  // namespace

TEST_F(PuzzleTest, CellsArePlacedWithBlockGaps) {
    load(TEN_BY_TEN);
    const gcFieldLayout& layout = process.layout();
    ASSERT_EQ(layout.fieldSize, glm::ivec2(206, 206));
    const glm::vec2 origin = layout.fieldOrigin;
    // The grid starts 2 pixels inside the field and a cell is 20 wide, so the first centre is at 2
    // + 10 = 12. Cell 4 is at 12 + 80 = 92, and cell 5 at 12 + 100 + 2 = 114, past the block gap.
    EXPECT_EQ(glm::vec2(process.cellAt(0, 0)->center()), origin + glm::vec2(12, 12));
    EXPECT_EQ(process.cellAt(5, 0)->center().x, origin.x + 114);  // 2 pixels right of a gapless grid
    EXPECT_EQ(process.cellAt(4, 0)->center().x, origin.x + 92);
    EXPECT_EQ(process.cellAt(0, 5)->center().y, origin.y + 114);
    EXPECT_EQ(process.cellAt(9, 9)->topLeft, glm::vec2(process.cellAt(9, 9)->center()) - glm::vec2(10, 10));
    EXPECT_EQ(process.cells(CELLS_ALL).size(), 100U);
    EXPECT_EQ(process.cells(CELLS_FILLED).size(), 50U);
    EXPECT_EQ(process.cellAt(3, 7)->col, 3);
    EXPECT_EQ(process.cellAt(3, 7)->row, 7);
}

TEST_F(PuzzleTest, PointLookupTruncatesTowardZero) {
    load(TEN_BY_TEN);
    const glm::vec2 g = process.layout().gridOrigin;
    const int x = static_cast<int>(g.x);
    const int y = static_cast<int>(g.y);
    // Expected cells follow the offset from the grid origin divided by 20 and truncated: −10 gives
    // 0, −20 gives −1 and no cell, 45 and 21 give (2, 1), and 200 gives column 10, past the grid.
    EXPECT_EQ(process.cellUnderPoint(x, y), process.cellAt(0, 0));
    EXPECT_EQ(process.cellUnderPoint(x - 10, y), process.cellAt(0, 0));  // half a cell left
    EXPECT_EQ(process.cellUnderPoint(x - 20, y), nullptr);               // a full cell left
    EXPECT_EQ(process.cellUnderPoint(x + 45, y + 21), process.cellAt(2, 1));
    EXPECT_EQ(process.cellUnderPoint(x + 200, y), nullptr);
    EXPECT_EQ(process.cellAt(-1, 0), nullptr);
    EXPECT_EQ(process.cellAt(0, 10), nullptr);
}

TEST_F(PuzzleTest, BonusesAreChosenAmongPictureCells) {
    for (unsigned bonuses : {0U, 3U, 50U}) {
        // The seed equals the bonus count, so each of 0, 3 and 50 draws repeatably; 50 is every
        // picture cell.
        process.setRandomSeed(bonuses);
        load(TEN_BY_TEN, bonuses);
        process.chooseBonuses();
        unsigned count = 0;
        for (const gcElement* cell : process.cells(CELLS_ALL)) {
            count += cell->bonus ? 1 : 0;
            EXPECT_TRUE(!cell->bonus || cell->type == GEElement::FILL);
        }
        EXPECT_EQ(count, bonuses);
    }
    process.setBonus(1, 0);
    process.setBonus(99, 0);  // no such cell: nothing happens
    EXPECT_TRUE(process.cellAt(1, 0)->bonus);
}

// Opening fills "filled_and_opened" in opening order and raises progress;
// undo takes the cells out again.
TEST_F(PuzzleTest, ProgressFollowsOpeningsAndUndo) {
    load({"##.", "..#"});
    EXPECT_FLOAT_EQ(process.progress(), 0.0f);
    // (2, 0) is not a picture cell, so it is left out of the list, and progress is 2 of the 3
    // picture cells.
    for (gcCell cell : {gcCell{1, 0}, gcCell{2, 0}, gcCell{0, 0}}) open({cell});
    EXPECT_EQ(cellsOf(CELLS_FILLED_AND_OPENED), (std::vector<gcCell>{{1, 0}, {0, 0}}));
    EXPECT_FLOAT_EQ(process.progress(), 2.0f / 3.0f);
    open({{2, 1}});
    EXPECT_FLOAT_EQ(process.progress(), 1.0f);
    EXPECT_TRUE(process.undoCommand());
    EXPECT_FLOAT_EQ(process.progress(), 2.0f / 3.0f);
    process.resetField();
    EXPECT_FLOAT_EQ(process.progress(), 0.0f);
    EXPECT_EQ(process.cellAt(0, 0), nullptr);
    EXPECT_EQ(process.historySize(), 0U);
}

TEST_F(PuzzleTest, LevelStartUnblocksEveryCell) {
    load({"#.", ".#"});
    process.setBlocked(true, process.cells(CELLS_ALL));
    process.notify(gcGameEvent::LEVEL_STARTED);
    for (const gcElement* cell : process.cells(CELLS_ALL)) EXPECT_FALSE(cell->blocked);
}
