#include "game/puzzle/gcLongLineSolver.h"

#include <algorithm>

namespace nonograms {

namespace {

bool bitOf(const std::uint64_t* words, int i) { return (words[i >> 6] >> (i & 63)) & 1U; }
void setBit(std::uint64_t* words, int i) { words[i >> 6] |= std::uint64_t{1} << (i & 63); }

}  // namespace

bool gcLongLineSolver::solve(const int* clues, int count, int length, std::uint64_t* filled, std::uint64_t* empty) {
    readCells(length, filled, empty);
    fillForward(clues, count, length);
    if (!forward_[static_cast<std::size_t>(count) * stride_ + length]) return false;
    fillBackward(clues, count, length);
    if (!markPossible(clues, count, length)) return false;
    int running = 0;
    for (int i = 0; i < length; ++i) {
        running += coverage_[i];
        const bool mayFill = running > 0;
        if (mayFill && !mayBeEmpty_[i]) setBit(filled, i);
        if (!mayFill && mayBeEmpty_[i]) setBit(empty, i);
    }
    return true;
}

void gcLongLineSolver::readCells(int length, const std::uint64_t* filled, const std::uint64_t* empty) {
    stride_ = length + 2;
    isFilled_.assign(length, 0);
    emptyBefore_.assign(length + 1, 0);
    for (int i = 0; i < length; ++i) {
        isFilled_[i] = bitOf(filled, i);
        emptyBefore_[i + 1] = emptyBefore_[i] + (bitOf(empty, i) ? 1 : 0);
    }
}

// The runs with one empty cell after each.
int gcLongLineSolver::cellsNeeded(const int* clues, int count) {
    int cells = 0;
    for (int j = 0; j < count; ++j) cells += clues[j] + 1;
    return cells;
}

bool gcLongLineSolver::runFits(int start, int length, int lineLength) const {
    if (start < 0 || start + length > lineLength || !canFill(start, length)) return false;
    return (start == 0 || canEmpty(start - 1)) && (start + length == lineLength || canEmpty(start + length));
}

void gcLongLineSolver::fillForward(const int* clues, int count, int length) {
    forward_.assign(static_cast<std::size_t>(count + 1) * stride_, 0);
    forward_[0] = 1;
    for (int i = 1; i <= length; ++i) forward_[i] = forward_[i - 1] && canEmpty(i - 1);
    // Runs 0..j-1 need at least `shortest` cells: the prefixes shorter than
    // that stay 0 as assigned, so the loop skips them. The runs from j on
    // leave room for no longer prefix, and no one reads those entries.
    const int total = cellsNeeded(clues, count);
    int shortest = -1;
    for (int j = 1; j <= count; ++j) {
        std::uint8_t* row = &forward_[static_cast<std::size_t>(j) * stride_];
        const std::uint8_t* previous = row - stride_;
        const int run = clues[j - 1];
        shortest += run + 1;
        const int longest = std::min(length, length - total + shortest + 1);
        for (int i = std::max(shortest, 1); i <= longest; ++i) {
            const int start = i - run;
            // Run j-1 ends at cell i-1 after the runs before it and their gap.
            const bool endsHere = (start == 0 ? j == 1 : previous[start - 1] != 0) && runFits(start, run, length);
            row[i] = endsHere ? FITS | RUN_ENDS : (canEmpty(i - 1) && row[i - 1] != 0 ? FITS : 0);
        }
    }
}

void gcLongLineSolver::fillBackward(const int* clues, int count, int length) {
    backward_.assign(static_cast<std::size_t>(count + 1) * stride_, 0);
    std::uint8_t* last = &backward_[static_cast<std::size_t>(count) * stride_];
    last[length] = 1;
    for (int i = length - 1; i >= 0; --i) last[i] = last[i + 1] && canEmpty(i);
    // Runs j..count-1 need at least `shortest` cells: the suffixes shorter
    // than that stay 0 as assigned, so the loop skips them. The runs before j
    // leave room for no longer suffix, and no one reads those entries.
    const int total = cellsNeeded(clues, count);
    int shortest = -1;
    for (int j = count - 1; j >= 0; --j) {
        std::uint8_t* row = &backward_[static_cast<std::size_t>(j) * stride_];
        const std::uint8_t* next = row + stride_;
        const int run = clues[j];
        shortest += run + 1;
        const int firstStart = std::max(0, total - shortest - 1);
        for (int i = std::min(length - shortest, length - 1); i >= firstStart; --i) {
            const int end = i + run;
            const bool startsHere = (end == length ? j == count - 1 : next[end + 1] != 0) && runFits(i, run, length);
            row[i] = startsHere || (canEmpty(i) && row[i + 1]);
        }
    }
}

// False when some cell can be neither filled nor empty. Runs before run j
// take at least `first` cells with their gaps, so each gap and each run has
// only slack + 2 places to look at, not the whole line.
bool gcLongLineSolver::markPossible(const int* clues, int count, int length) {
    mayBeEmpty_.assign(length, 0);
    coverage_.assign(length + 1, 0);
    const int total = cellsNeeded(clues, count);
    for (int j = 0, first = 0; j <= count; ++j) {
        // Cell i empty between runs j-1 and j: runs 0..j-1 in cells 0..i-1, runs j.. in cells i+1..
        const std::size_t row = static_cast<std::size_t>(j) * stride_;
        const int last = length - 1 - std::max(0, total - first - 1);
        for (int i = std::max(0, first - 1); i <= last; ++i)
            mayBeEmpty_[i] |= canEmpty(i) && forward_[row + i] && backward_[row + i + 1];
        if (j < count) first += clues[j] + 1;
    }
    // The forward pass marked where run j can end after the runs before it.
    for (int j = 0, first = 0; j < count; first += clues[j] + 1, ++j) {
        const int run = clues[j];
        const std::uint8_t* ends = &forward_[static_cast<std::size_t>(j + 1) * stride_];
        const std::uint8_t* after = &backward_[static_cast<std::size_t>(j + 1) * stride_];
        const int lastStart = length - total + first + 1;
        for (int start = first; start <= lastStart; ++start) {
            const int end = start + run;
            if ((ends[end] & RUN_ENDS) == 0) continue;
            if (!(end == length ? j == count - 1 : after[end + 1] != 0)) continue;
            ++coverage_[start];
            --coverage_[end];
        }
    }
    int running = 0;
    for (int i = 0; i < length; ++i) {
        running += coverage_[i];
        if (running == 0 && !mayBeEmpty_[i]) return false;
    }
    return true;
}

}  // namespace nonograms
