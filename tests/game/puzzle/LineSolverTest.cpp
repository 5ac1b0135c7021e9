/*
 * Checks the one-word line solver against exhaustive enumeration of short lines, then on lines of
 * 64 cells and lines with no runs. The solver takes a line's runs and its known filled and empty
 * cells as bit masks, and adds every cell that all fitting arrangements agree on.
 */
#include "game/puzzle/gcLineSolver.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

using namespace nonograms;

namespace {

// Collects runs of set bits from bit 0 up. Looping to length included flushes a run that ends on
// the last cell, e.g. 0b0110 over 4 cells gives {2}. A mask with no set bit gives an empty list.
std::vector<int> runsOf(std::uint64_t cells, int length) {
    std::vector<int> runs;
    int run = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && ((cells >> i) & 1U)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

constexpr int MAX_LENGTH = 14;

// Every line of every length up to MAX_LENGTH, grouped by its clues.
const std::map<std::vector<int>, std::vector<std::uint64_t>>& arrangements(int length) {
    // Built once, on first use, for all lengths 1 to 14 with 2^n masks each; index 0 stays empty.
    static std::vector<std::map<std::vector<int>, std::vector<std::uint64_t>>> byLength;
    if (byLength.empty()) {
        byLength.resize(MAX_LENGTH + 1);
        for (int n = 1; n <= MAX_LENGTH; ++n)
            for (std::uint64_t m = 0; m < (1ULL << n); ++m) byLength[n][runsOf(m, n)].push_back(m);
    }
    return byLength[length];
}

// Every arrangement of the clues, tried one by one.
bool bruteForce(const std::vector<int>& clues, int length, gcLineCells& cells) {
    // always keeps the cells filled in every fitting arrangement, ever those filled in any. A mask
    // fits when it fills no known-empty cell and every known-filled one.
    std::uint64_t always = ~0ULL;
    std::uint64_t ever = 0;
    bool any = false;
    for (std::uint64_t m : arrangements(length).at(clues)) {
        if ((m & cells.empty) != 0 || (m & cells.filled) != cells.filled) continue;
        any = true;
        always &= m;
        ever |= m;
    }
    // With no fitting mask, cells is left as given and the line is a contradiction.
    if (!any) return false;
    const std::uint64_t all = (1ULL << length) - 1;
    cells.filled |= always & all;
    cells.empty |= ~ever & all;
    return true;
}

}  // namespace

// The solver's deductions match exhaustive enumeration on thousands of random
// lines: random pictures give clues, random subsets of cells are known, and
// some known cells are flipped so that contradictions occur too.
TEST(LineSolver, AgreesWithEnumerationOfAllArrangements) {
    std::mt19937 random(12345);
    gcLineSolver solver;
    int contradictions = 0;
    for (int round = 0; round < 20000; ++round) {
        const int length = 1 + static_cast<int>(random() % MAX_LENGTH);
        const std::uint64_t all = (1ULL << length) - 1;
        const std::uint64_t picture = random() & all;
        const std::vector<int> clues = runsOf(picture, length);
        // Two draws ANDed make about a quarter of the cells known, and in one round of four a
        // single known cell is flipped.
        const std::uint64_t known = random() & random() & all;
        const std::uint64_t flips = (random() % 4 == 0) ? (1ULL << (random() % length)) & known : 0;
        // Known cells take the picture value after any flip: the filled mask first, the empty mask
        // second.
        gcLineCells given{(picture ^ flips) & known, ~(picture ^ flips) & known};
        gcLineCells expected = given;
        gcLineCells actual = given;
        const bool expectedOk = bruteForce(clues, length, expected);
        const bool actualOk = solver.solve(clues.data(), static_cast<int>(clues.size()), length, actual);
        ASSERT_EQ(actualOk, expectedOk) << "round " << round;
        contradictions += expectedOk ? 0 : 1;
        if (expectedOk) {
            ASSERT_EQ(actual.filled, expected.filled) << "round " << round;
            ASSERT_EQ(actual.empty, expected.empty) << "round " << round;
        }
    }
    EXPECT_GT(contradictions, 100);
}

TEST(LineSolver, HandlesFullWidthLines) {
    gcLineSolver solver;
    const int whole[] = {64};
    gcLineCells cells;
    ASSERT_TRUE(solver.solve(whole, 1, 64, cells));
    EXPECT_EQ(cells.filled, ~0ULL);

    const int twoRuns[] = {40, 20};  // slack 3: cells 3..39 and 44..60 are certain
    gcLineCells partial;
    ASSERT_TRUE(solver.solve(twoRuns, 2, 64, partial));
    // 40 + 1 + 20 = 61 leaves 3 spare cells, so the first run starts at 0 to 3 and the second at
    // 41 to 44.
    EXPECT_EQ(partial.filled, ((1ULL << 37) - 1) << 3 | ((1ULL << 17) - 1) << 44);

    gcLineCells blocked;
    blocked.empty = 1ULL << 63;
    EXPECT_FALSE(solver.solve(whole, 1, 64, blocked));
}

TEST(LineSolver, EmptyLineClearsEveryCellOrFailsOnAPictureCell) {
    gcLineSolver solver;
    gcLineCells cells;
    // With zero clues and a null array, all five cells (0x1F) become empty; a known filled cell 2
    // (0x4) below contradicts that.
    ASSERT_TRUE(solver.solve(nullptr, 0, 5, cells));
    EXPECT_EQ(cells.empty, 0x1FU);
    gcLineCells filled{0x4U, 0};
    EXPECT_FALSE(solver.solve(nullptr, 0, 5, filled));
}
