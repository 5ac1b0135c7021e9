#pragma once
// Complete deduction on a line of any length: the same answer as
// gcLineSolver, which is limited to one 64-bit word, by a dynamic programme
// over cells. Forward, which prefixes can hold the first j runs; backward,
// which suffixes can hold the runs from j on; a cell can be empty when some
// split around it fits, and filled when some placement of a run over it fits.
// O(n * k) for k runs on a line of n cells.

#include <cstdint>
#include <vector>

namespace nonograms {

class gcLongLineSolver {
public:
    // The known cells are bit masks of words(length) words each, cell i at bit
    // i % 64 of word i / 64. False when no arrangement agrees with them (they
    // are then unchanged); otherwise both masks gain every forced cell.
    bool solve(const int* clues, int count, int length, std::uint64_t* filled, std::uint64_t* empty);

    static int words(int length) { return (length + 63) / 64; }

private:
    void readCells(int length, const std::uint64_t* filled, const std::uint64_t* empty);
    void fillForward(const int* clues, int count, int length);
    void fillBackward(const int* clues, int count, int length);
    bool markPossible(const int* clues, int count, int length);
    static int cellsNeeded(const int* clues, int count);
    bool canFill(int from, int length) const { return emptyBefore_[from + length] == emptyBefore_[from]; }
    bool canEmpty(int cell) const { return !isFilled_[cell]; }
    // A run of `length` may start at `start`: its cells may be filled and the
    // cells on both sides, where inside the line, may be empty.
    bool runFits(int start, int length, int lineLength) const;

    int stride_ = 0;                      // length + 2 entries per row of the tables
    std::vector<std::uint8_t> isFilled_;  // per cell: known filled
    std::vector<int> emptyBefore_;        // known empty cells among the first i
    // forward_[j * stride_ + i]: FITS when runs 0..j-1 fit in cells 0..i-1,
    // and RUN_ENDS as well when they fit with run j-1 ending at cell i-1.
    static constexpr std::uint8_t FITS = 1;
    static constexpr std::uint8_t RUN_ENDS = 2;
    std::vector<std::uint8_t> forward_;
    // backward_[j * stride_ + i]: runs j..count-1 fit in cells i..length-1.
    std::vector<std::uint8_t> backward_;
    std::vector<std::uint8_t> mayBeEmpty_;
    std::vector<int> coverage_;  // run starts and ends as +1 / -1, summed along the line
};

}  // namespace nonograms
