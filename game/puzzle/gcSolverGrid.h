#pragma once
// The known cells of a whole grid, kept twice, by rows and by columns, so
// that every line is a pair of bit masks; every cell fixed is remembered in
// order, so the search winds back to any earlier state without copying
// grids. Plus the line propagation that runs the line solvers over lines
// whose cells changed until nothing more follows.

#include "game/puzzle/gcLineCache.h"
#include "game/puzzle/gcLineSolver.h"
#include "game/puzzle/gcLongLineSolver.h"
#include "game/puzzle/gcNonogram.h"

#include <cstdint>
#include <vector>

namespace nonograms {

class gcSolverGrid {
public:
    gcSolverGrid(int width, int height);

    // Lines are the rows top to bottom, then the columns left to right.
    int lineCount() const { return width_ + height_; }
    int lineLength(int line) const { return line < height_ ? width_ : height_; }
    int words() const { return words_; }
    const std::uint64_t* filled(int line) const { return &filled_[static_cast<std::size_t>(line) * words_]; }
    const std::uint64_t* empty(int line) const { return &empty_[static_cast<std::size_t>(line) * words_]; }

    int unknown() const { return cells_ - static_cast<int>(trailSize_); }
    bool isKnown(int row, int col) const { return bitAt(filled(row), col) || bitAt(empty(row), col); }
    bool isFilled(int row, int col) const { return bitAt(filled(row), col); }

    // Fixes an unknown cell in its row and its column. Inline: line
    // propagation sets every cell through here.
    void set(int row, int col, bool filled) {
        *word(row, filled, col) |= std::uint64_t{1} << (col & 63);
        *word(height_ + col, filled, row) |= std::uint64_t{1} << (row & 63);
        trail_[trailSize_++] = cellEntry(row, col, filled);
    }
    // The cells fixed so far, in order, each as cellEntry gives it.
    std::size_t trailSize() const { return trailSize_; }
    int trailEntry(std::size_t i) const { return trail_[i]; }
    // A cell and its value in one number; rows and columns below 256.
    static int cellEntry(int row, int col, bool filled) { return (row << 9) | (col << 1) | (filled ? 1 : 0); }
    static int entryRow(int entry) { return entry >> 9; }
    static int entryCol(int entry) { return (entry >> 1) & 0xFF; }
    static bool entryFilled(int entry) { return (entry & 1) != 0; }
    // Unknown again every cell fixed after the trail had `mark` entries.
    void undo(std::size_t mark);
    // The grid as a picture, '#' for filled cells.
    gcPicture picture() const;

private:
    static bool bitAt(const std::uint64_t* words, int i) { return (words[i >> 6] >> (i & 63)) & 1U; }
    std::uint64_t* word(int line, bool filled, int i) {
        return (filled ? filled_ : empty_).data() + static_cast<std::size_t>(line) * words_ + (i >> 6);
    }

    int width_;
    int height_;
    int words_;  // per mask: enough for the longer side
    int cells_;
    // The filled and the empty masks of every line, words_ words per line.
    std::vector<std::uint64_t> filled_;
    std::vector<std::uint64_t> empty_;
    // Sized for every cell: each is fixed at most once, so setting a cell
    // needs no capacity check.
    std::vector<int> trail_;
    std::size_t trailSize_ = 0;
};

class gcLinePropagator {
public:
    explicit gcLinePropagator(const gcNonogram& puzzle);

    // Sets an unknown cell and queues its row and column.
    void setCell(gcSolverGrid& grid, int row, int col, bool filled);
    void queueAll();
    // Remembers line solutions from now on; worth it once the search starts.
    void rememberLines() { cache_.enable(); }
    // Solves queued lines until none is left. False on a contradiction
    // (the queue is then empty and the grid partly updated).
    bool propagate(gcSolverGrid& grid);
    // Lines solved since the last reset.
    long solveCount() const { return solves_; }
    void resetSolveCount() { solves_ = 0; }

private:
    void queue(int line) {
        if (!queued_[line]) {
            queued_[line] = 1;
            pending_.push_back(line);
        }
    }
    bool solveLine(gcSolverGrid& grid, int line);
    bool solveShortLine(gcSolverGrid& grid, int line, const int* clues, int count);
    bool solveLongLine(gcSolverGrid& grid, int line, const int* clues, int count);
    // Fixes the cells `added` of word `word` of `line` and queues their crossing lines.
    void fixCells(gcSolverGrid& grid, int line, int word, std::uint64_t added, bool filled);

    int width_;
    int height_;
    // Clue numbers of all lines, rows first then columns.
    std::vector<int> clues_;
    std::vector<int> clueStart_;  // line -> first clue; one extra entry at the end
    gcLineSolver lineSolver_;
    gcLongLineSolver longLineSolver_;
    gcLineCache cache_;
    std::vector<std::uint64_t> longFilled_;
    std::vector<std::uint64_t> longEmpty_;
    std::vector<int> pending_;
    std::size_t head_ = 0;
    std::vector<std::uint8_t> queued_;
    long solves_ = 0;
};

}  // namespace nonograms
