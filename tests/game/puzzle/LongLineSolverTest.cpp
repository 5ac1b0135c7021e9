/*
 * Checks gcLongLineSolver, which works on lines spread over several 64-bit words, and gcLineSolver
 * where the line fits its single word. Both are compared against a slow reference that asks, for
 * every unknown cell, whether each value still allows an arrangement. Lines are kept as strings of
 * '#', '.' and '?' and turned into word masks before each solve, with cell i at bit i % 64 of word
 * i / 64. The masks are turned back into strings afterwards for comparison. Random lines come from
 * a seeded generator, so a failing round repeats.
 */
#include "game/puzzle/gcLineSolver.h"
#include "game/puzzle/gcLongLineSolver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace nonograms;

namespace {

constexpr char FILLED = '#';
constexpr char EMPTY = '.';
constexpr char UNKNOWN = '?';

// The slow reference: a cell takes a value in some arrangement exactly when
// the line with that value set still has one, asked afresh for every cell
// and value by a memoised walk (position, runs placed) from the left.
class Reference {
public:
    Reference(std::vector<int> clues, std::string cells) : clues_(std::move(clues)), cells_(std::move(cells)) {}

    // False when no arrangement fits; otherwise the line with every forced cell set.
    bool deduce(std::string& result) {
        if (!arrangeable()) return false;
        result = cells_;
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (cells_[i] != UNKNOWN) continue;
            const bool canFill = arrangeableWith(i, FILLED);
            const bool canEmpty = arrangeableWith(i, EMPTY);
            // A cell that cannot be empty is forced filled, and one that cannot be filled is
            // forced empty; both cannot fail at once, as the line was arrangeable.
            if (!canEmpty) result[i] = FILLED;
            if (!canFill) result[i] = EMPTY;
        }
        return true;
    }

private:
    bool arrangeableWith(std::size_t cell, char value) {
        cells_[cell] = value;
        const bool ok = arrangeable();
        cells_[cell] = UNKNOWN;
        return ok;
    }

    bool arrangeable() {
        const int n = static_cast<int>(cells_.size());
        // The memo is rebuilt on every call, since arrangeableWith changes cells_ between calls;
        // −1 marks a state not yet computed.
        memo_.assign((n + 2) * (clues_.size() + 1), -1);
        return from(0, 0);
    }

    // Runs `placed` and on fit in cells `at` and after.
    bool from(int at, std::size_t placed) {
        const int n = static_cast<int>(cells_.size());
        // Past the end, the line fits only when every run has been placed.
        if (at >= n) return placed == clues_.size();
        signed char& known = memo_[at * (clues_.size() + 1) + placed];
        if (known >= 0) return known != 0;
        // First choice: leave cell at empty, which is allowed unless it is known filled.
        bool ok = cells_[at] != FILLED && from(at + 1, placed);
        if (!ok && placed < clues_.size()) {
            const int end = at + clues_[placed];
            // The run covers at to end − 1 and must be followed by the line's end or by a cell not
            // known filled, which becomes the gap.
            bool fits = end <= n && (end == n || cells_[end] != FILLED);
            for (int i = at; fits && i < end; ++i) fits = cells_[i] != EMPTY;
            // A run ending on the last cell must be the last run; otherwise the walk continues
            // after the gap, at end + 1.
            ok = fits && (end == n ? placed + 1 == clues_.size() : from(end + 1, placed + 1));
        }
        known = ok ? 1 : 0;
        return ok;
    }

    std::vector<int> clues_;
    std::string cells_;
    std::vector<signed char> memo_;
};

std::vector<int> runsOf(const std::string& picture) {
    std::vector<int> runs;
    int run = 0;
    // The appended EMPTY flushes a run that reaches the last cell.
    for (char c : picture + EMPTY) {
        if (c == FILLED) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

void toMasks(const std::string& cells, std::vector<std::uint64_t>& filled, std::vector<std::uint64_t>& empty) {
    // Masks are reset to the word count gcLongLineSolver::words gives for the length, so a second
    // call replaces the first call's cells.
    const int words = gcLongLineSolver::words(static_cast<int>(cells.size()));
    filled.assign(words, 0);
    empty.assign(words, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == FILLED) filled[i / 64] |= std::uint64_t{1} << (i % 64);
        if (cells[i] == EMPTY) empty[i / 64] |= std::uint64_t{1} << (i % 64);
    }
}

std::string fromMasks(std::size_t length, const std::uint64_t* filled, const std::uint64_t* empty) {
    std::string cells(length, UNKNOWN);
    for (std::size_t i = 0; i < length; ++i) {
        if ((filled[i / 64] >> (i % 64)) & 1U) cells[i] = FILLED;
        // A cell set in both masks reads as empty.
        if ((empty[i / 64] >> (i % 64)) & 1U) cells[i] = EMPTY;
    }
    return cells;
}

// A random line of `length`: a picture with runs of random lengths, some of
// its cells known, and now and then one known cell flipped so that
// contradictions occur too.
struct RandomLine {
    std::vector<int> clues;
    std::string known;
};

RandomLine randomLine(std::mt19937& random, int length) {
    const int longestRun = 1 + static_cast<int>(random() % 12);
    std::string picture;
    while (static_cast<int>(picture.size()) < length) {
        const bool run = random() % 2 == 0;
        const int size = 1 + static_cast<int>(random() % longestRun);
        picture.append(size, run ? FILLED : EMPTY);
    }
    // Runs are appended whole and the last one is cut to length; the clues are read from the cut
    // picture, so they match it.
    picture.resize(length);
    RandomLine line{runsOf(picture), std::string(length, UNKNOWN)};
    // Between 0 and 59 percent of the cells are revealed.
    const unsigned knownPercent = random() % 60;
    for (int i = 0; i < length; ++i) {
        if (random() % 100 < knownPercent) line.known[i] = picture[i];
    }
    if (random() % 4 == 0) {
        const int flip = static_cast<int>(random() % length);
        if (line.known[flip] != UNKNOWN) line.known[flip] = line.known[flip] == FILLED ? EMPTY : FILLED;
    }
    return line;
}

}  // namespace

// Both line solvers against the reference, by line length; the one-word
// solver where it applies. Seeded, so a failure repeats.
TEST(LongLineSolver, AgreesWithTheSlowReferenceOnRandomLines) {
    std::mt19937 random(20261214);
    gcLongLineSolver longSolver;
    gcLineSolver wordSolver;
    int contradictions = 0;
    // Lengths around 64 and 128 cross one and two word boundaries.
    for (int length : {15, 31, 63, 64, 65, 100, 127, 128, 129, 160, 200}) {
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE("length " + std::to_string(length) + ", round " + std::to_string(round));
            const RandomLine line = randomLine(random, length);
            std::string expected;
            const bool expectedOk = Reference(line.clues, line.known).deduce(expected);
            contradictions += expectedOk ? 0 : 1;
            const int count = static_cast<int>(line.clues.size());

            std::vector<std::uint64_t> filled;
            std::vector<std::uint64_t> empty;
            toMasks(line.known, filled, empty);
            ASSERT_EQ(longSolver.solve(line.clues.data(), count, length, filled.data(), empty.data()), expectedOk);
            const std::string solved = fromMasks(length, filled.data(), empty.data());
            ASSERT_EQ(solved, expectedOk ? expected : line.known) << "a contradiction leaves the cells unchanged";

            // Masks are rebuilt because the long solver wrote its deductions into them; the
            // one-word solver's cells are compared only when the line is solvable.
            if (length > gcLineSolver::MAX_LENGTH) continue;
            toMasks(line.known, filled, empty);
            gcLineCells cells{filled[0], empty[0]};
            ASSERT_EQ(wordSolver.solve(line.clues.data(), count, length, cells), expectedOk);
            if (expectedOk) {
                ASSERT_EQ(fromMasks(length, &cells.filled, &cells.empty), expected);
            }
        }
    }
    EXPECT_GT(contradictions, 10) << "the flips make some lines impossible";
}

TEST(LongLineSolver, HandlesEmptyAndFullLines) {
    gcLongLineSolver solver;
    std::vector<std::uint64_t> filled(4, 0);
    std::vector<std::uint64_t> empty(4, 0);
    // 200 cells need 4 words; with no runs, every cell becomes empty.
    ASSERT_TRUE(solver.solve(nullptr, 0, 200, filled.data(), empty.data()));
    EXPECT_EQ(fromMasks(200, filled.data(), empty.data()), std::string(200, EMPTY));

    const int whole[] = {200};
    filled.assign(4, 0);
    empty.assign(4, 0);
    ASSERT_TRUE(solver.solve(whole, 1, 200, filled.data(), empty.data()));
    EXPECT_EQ(fromMasks(200, filled.data(), empty.data()), std::string(200, FILLED));

    filled.assign(4, 0);
    empty.assign(4, 0);
    // Bit 199 % 64 = 7 of word 3 is cell 199.
    empty[3] = std::uint64_t{1} << (199 % 64);  // the last cell is known empty
    EXPECT_FALSE(solver.solve(whole, 1, 200, filled.data(), empty.data()));
}
