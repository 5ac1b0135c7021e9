#pragma once
// Complete deduction on one line: given the clues and the cells known so far,
// fixes every cell that takes the same value in all arrangements of the runs
// that agree with the known cells. A dynamic programme over the start
// positions of each run, run by run from the left and from the right, with all
// start positions of one run handled at once as the bits of a 64-bit word:
// O(k * log n) word operations for k runs on a line of n cells.

#include <array>
#include <cstdint>

namespace nonograms {

// Known cells of one line: bit i is cell i.
struct gcLineCells {
    std::uint64_t filled = 0;
    std::uint64_t empty = 0;
};

class gcLineSolver {
public:
    static constexpr int MAX_LENGTH = 64;
    static constexpr int MAX_RUNS = MAX_LENGTH / 2;

    // False when no arrangement agrees with the known cells (they are then unchanged).
    bool solve(const int* clues, int count, int length, gcLineCells& cells);

private:
    bool placeFromLeft(const int* clues, int count, std::uint64_t filled);
    bool placeFromRight(const int* clues, int count, std::uint64_t filled);
    std::uint64_t possiblyEmpty(const int* clues, int count, std::uint64_t filled, std::uint64_t all) const;

    // Bit s of fits_[i]: run i can lie on cells s..s+clue-1 as far as those
    // cells and their two neighbours go. fromLeft_[i]: runs 0..i fit with run
    // i starting at s; fromRight_[i]: runs i..count-1 fit with run i at s.
    std::array<std::uint64_t, MAX_RUNS> fits_{};
    std::array<std::uint64_t, MAX_RUNS> fromLeft_{};
    std::array<std::uint64_t, MAX_RUNS> fromRight_{};
    // For 0 < g < count, the cells an empty gap between runs g-1 and g can
    // take, as seen from the left (runs 0..g-1 fit before it) and from the
    // right (runs g.. fit after it).
    std::array<std::uint64_t, MAX_RUNS> gapFromLeft_{};
    std::array<std::uint64_t, MAX_RUNS> gapFromRight_{};
};

}  // namespace nonograms
