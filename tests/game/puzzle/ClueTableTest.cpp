/*
 * Checks the clue table built from a loaded picture, and how opening and undoing cells set each
 * clue's crossed flag. Each test loads a picture through the fixture and reads the row or column
 * clue lists by reference. It then opens cells and compares spans or flags using the helpers
 * below, so each check sees the table as it stands after the latest open or undo.
 */
#include "PuzzleFixture.h"

using namespace nonograms;

namespace {

// A clue reduced to its value and the x of its first and last cell; the defaulted == lets
// EXPECT_EQ compare whole vectors of them.
struct Span {
    int value, from, to;
    bool operator==(const Span&) const = default;
};

std::vector<Span> rowSpans(const gcClueTable& table, int row) {
    std::vector<Span> spans;
    for (const gcClue* q : table.rowClues()[row]) spans.push_back({q->value, q->start.x, q->end.x});
    return spans;
}

std::vector<bool> crossed(const gcClueList& clues) {
    std::vector<bool> result;
    for (const gcClue* q : clues) result.push_back(q->crossed);
    return result;
}

// Cells of one row from column from to column to, both included; gcCell takes the column first,
// then the row.
std::vector<gcCell> rowCells(int row, int from, int to) {
    std::vector<gcCell> cells;
    for (int c = from; c <= to; ++c) cells.emplace_back(c, row);
    return cells;
}

}  // namespace

TEST_F(PuzzleTest, CluesAreTheRunsOfEachLine) {
    load({"##.###.#", "........", "#.#.#..."});
    const gcClueTable& table = process.clues();
    EXPECT_EQ(rowSpans(table, 0), (std::vector<Span>{{2, 0, 1}, {3, 3, 5}, {1, 7, 7}}));
    // A row with no picture cell still gets one clue, of value 0, spanning the whole row from 0 to
    // 7.
    EXPECT_EQ(rowSpans(table, 1), (std::vector<Span>{{0, 0, 7}}));
    const gcClue* column = table.columnClues()[0][0];
    EXPECT_EQ(column->value, 1);
    EXPECT_EQ(column->start, glm::ivec2(0, 0));
    ASSERT_EQ(table.columnClues()[0].size(), 2U);
    // Column 6 is empty in all three rows, so its single clue has value 0 and ends on the last
    // row, at (6, 2).
    EXPECT_EQ(table.columnClues()[6][0]->value, 0);
    EXPECT_EQ(table.columnClues()[6][0]->end, glm::ivec2(6, 2));
}

// Row of 12 with clues 2, 2, 2 at 0..1, 5..6 and 10..11: the middle run alone
// tells nothing; the first run then crosses itself and, in the same pass, the middle.
TEST_F(PuzzleTest, CrossingFollowsIdentifiedNeighbours) {
    load({"##...##...##"});
    const gcClueList& row = process.clues().rowClues()[0];
    open({{5, 0}, {6, 0}});
    EXPECT_EQ(crossed(row), (std::vector<bool>{false, false, false}));
    open({{0, 0}, {1, 0}});
    EXPECT_EQ(crossed(row), (std::vector<bool>{true, true, false}));
}

TEST_F(PuzzleTest, TheUniqueMaximumIsCrossedWherever) {
    load({"...#.###.."});
    const gcClueList& row = process.clues().rowClues()[0];
    // The 3-run is longer than the only other clue, 1, so opening its three cells is enough to
    // cross the second clue.
    open({{5, 0}, {6, 0}, {7, 0}});
    EXPECT_EQ(crossed(row), (std::vector<bool>{false, true}));
}

TEST_F(PuzzleTest, AResolvedLineCrossesAllItsClues) {
    load({"#.#.#.#", "......."});
    const gcClueList& row = process.clues().rowClues()[0];
    open({{2, 0}, {4, 0}});  // 1 1 1 1 with the inner two open: ambiguous
    EXPECT_EQ(crossed(row), (std::vector<bool>{false, false, false, false}));
    open({{0, 0}, {6, 0}});
    EXPECT_EQ(crossed(row), (std::vector<bool>{true, true, true, true}));
    const gcClueList& empty = process.clues().rowClues()[1];
    open(rowCells(1, 0, 5));
    EXPECT_FALSE(empty[0]->crossed);
    open({{6, 1}});
    EXPECT_TRUE(empty[0]->crossed);
}

// Undo uncrosses only the clue whose run lost a cell; a clue crossed through
// its neighbour stays crossed.
TEST_F(PuzzleTest, UndoUncrossesOnlyTheClueThatLostACell) {
    load({"##...##...##"});
    const gcClueList& row = process.clues().rowClues()[0];
    open({{5, 0}, {6, 0}, {0, 0}, {1, 0}});
    ASSERT_EQ(crossed(row), (std::vector<bool>{true, true, false}));
    ASSERT_TRUE(process.undoCommand());  // closes (1, 0)
    EXPECT_EQ(crossed(row), (std::vector<bool>{false, true, false}));
}
