#include "game/puzzle/gcLineSolver.h"

#include <bit>

namespace nonograms {

namespace {

// Bits 0..count-1.
inline std::uint64_t lowBits(int count) { return count >= 64 ? ~0ULL : (1ULL << count) - 1; }

// Bits p such that some seed q <= p has every bit q..p set in `open` (seeds lie in `open`).
inline std::uint64_t spreadUp(std::uint64_t seeds, std::uint64_t open) {
    seeds &= open;
    seeds |= open & (seeds << 1);
    open &= open << 1;
    seeds |= open & (seeds << 2);
    open &= open << 2;
    seeds |= open & (seeds << 4);
    open &= open << 4;
    seeds |= open & (seeds << 8);
    open &= open << 8;
    seeds |= open & (seeds << 16);
    open &= open << 16;
    return seeds | (open & (seeds << 32));
}

// Bits p such that some seed q >= p has every bit p..q set in `open`.
inline std::uint64_t spreadDown(std::uint64_t seeds, std::uint64_t open) {
    seeds &= open;
    seeds |= open & (seeds >> 1);
    open &= open >> 1;
    seeds |= open & (seeds >> 2);
    open &= open >> 2;
    seeds |= open & (seeds >> 4);
    open &= open >> 4;
    seeds |= open & (seeds >> 8);
    open &= open >> 8;
    seeds |= open & (seeds >> 16);
    open &= open >> 16;
    return seeds | (open & (seeds >> 32));
}

// Shifts that give 0 for a shift of the whole word or more.
inline std::uint64_t shiftUp(std::uint64_t bits, int by) { return by >= 64 ? 0 : bits << by; }
inline std::uint64_t shiftDown(std::uint64_t bits, int by) { return by >= 64 ? 0 : bits >> by; }

// Every start s whose `length` cells s.. are all in `open` (`open` ends at the
// line's end). Windows double in length; the last step overlaps two windows.
inline std::uint64_t windowStarts(std::uint64_t open, int length) {
    std::uint64_t starts = open;
    int have = 1;
    for (; have * 2 <= length; have *= 2) starts &= starts >> have;
    return have < length ? starts & (starts >> (length - have)) : starts;
}

// The cells covered by a run of `length` starting at any bit of `starts`.
inline std::uint64_t cover(std::uint64_t starts, int length) {
    std::uint64_t cells = starts;
    int have = 1;
    for (; have * 2 <= length; have *= 2) cells |= cells << have;
    return have < length ? cells | (cells << (length - have)) : cells;
}

}  // namespace

bool gcLineSolver::solve(const int* clues, int count, int length, gcLineCells& cells) {
    const std::uint64_t all = lowBits(length);
    const std::uint64_t filled = cells.filled & all;
    if (count == 0) {
        if (filled != 0) return false;
        cells.empty = all;
        return true;
    }
    const std::uint64_t notEmpty = ~cells.empty & all;
    for (int i = 0; i < count; ++i)
        fits_[i] = windowStarts(notEmpty, clues[i]) & ~(filled << 1) & ~shiftDown(filled, clues[i]);
    if (!placeFromLeft(clues, count, filled) || !placeFromRight(clues, count, filled)) return false;
    std::uint64_t canFill = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t starts = fromLeft_[i] & fromRight_[i];
        if (starts == 0) return false;
        canFill |= cover(starts, clues[i]);
    }
    const std::uint64_t canEmpty = possiblyEmpty(clues, count, filled, all);
    if ((canFill | canEmpty) != all) return false;
    cells.filled |= canFill & ~canEmpty;
    cells.empty |= canEmpty & ~canFill;
    return true;
}

// Run i may start at s when run i-1 ends (its separating cell e) at or before
// s-1 with no picture cell between e and s.
bool gcLineSolver::placeFromLeft(const int* clues, int count, std::uint64_t filled) {
    const std::uint64_t open = ~filled;
    const std::uint64_t beforeFirstFilled = filled == 0 ? ~0ULL : lowBits(std::countr_zero(filled) + 1);
    fromLeft_[0] = fits_[0] & beforeFirstFilled;
    for (int i = 1; i < count && fromLeft_[i - 1] != 0; ++i) {
        const std::uint64_t separators = shiftUp(fromLeft_[i - 1], clues[i - 1]);
        gapFromLeft_[i] = spreadUp(separators, open);
        fromLeft_[i] = fits_[i] & (gapFromLeft_[i] << 1);
    }
    return fromLeft_[count - 1] != 0;
}

// Run i may start at s when run i+1 starts at s'' > s+clue with no picture
// cell from s+clue up to s''-1.
bool gcLineSolver::placeFromRight(const int* clues, int count, std::uint64_t filled) {
    const std::uint64_t open = ~filled;
    const int last = count - 1;
    const int firstAllowed = filled == 0 ? 0 : 64 - std::countl_zero(filled) - clues[last];
    fromRight_[last] = fits_[last] & (firstAllowed <= 0 ? ~0ULL : ~lowBits(firstAllowed));
    for (int i = last - 1; i >= 0 && fromRight_[i + 1] != 0; --i) {
        const std::uint64_t separators = fromRight_[i + 1] >> 1;
        gapFromRight_[i + 1] = spreadDown(separators, open);
        fromRight_[i] = fits_[i] & shiftDown(gapFromRight_[i + 1], clues[i]);
    }
    return fromRight_[0] != 0;
}

// A cell can be empty when, for some gap g, runs 0..g-1 fit left of it and
// runs g..count-1 fit right of it: an empty cell splits the line in two. The
// placement passes left the inner gaps; only the two outer ones are new.
std::uint64_t gcLineSolver::possiblyEmpty(const int* clues, int count, std::uint64_t filled, std::uint64_t all) const {
    const std::uint64_t open = ~filled & all;
    const std::uint64_t upToFirstFilled = filled == 0 ? all : lowBits(std::countr_zero(filled) + 1);
    const std::uint64_t fromLastFilled = filled == 0 ? all : ~lowBits(63 - std::countl_zero(filled)) & all;
    std::uint64_t result = upToFirstFilled & spreadDown(fromRight_[0] >> 1, open);
    for (int g = 1; g < count; ++g) result |= gapFromLeft_[g] & gapFromRight_[g];
    result |= spreadUp(shiftUp(fromLeft_[count - 1], clues[count - 1]), open) & fromLastFilled;
    return result & open;
}

}  // namespace nonograms
