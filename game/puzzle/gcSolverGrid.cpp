/*
 * Holds the solver's cell state and runs line propagation over it. gcSolverGrid stores each line's
 * bits under both its row and its column, and logs every set cell on a trail so undo returns to
 * any earlier trail length. gcLinePropagator flattens the clues and queues lines, flagged against
 * duplicates. It solves each queued line and writes newly known cells back, queueing their
 * crossing lines, until the queue empties or a line has no solution.
 */
#include "game/puzzle/gcSolverGrid.h"

#include <algorithm>
#include <bit>

namespace nonograms {

// Rows and columns share one stride of words_ words, so line * words_ locates either kind of line.
gcSolverGrid::gcSolverGrid(int width, int height)
    : width_(width),
      height_(height),
      words_(gcLongLineSolver::words(std::max(width, height))),
      cells_(width * height),
      filled_(static_cast<std::size_t>(width + height) * words_, 0),
      empty_(filled_.size(), 0),
      trail_(static_cast<std::size_t>(cells_)) {}

void gcSolverGrid::undo(std::size_t mark) {
    // Entries come off newest first, each clearing its bit in both its row and column masks. For
    // example, entry 1547 from cellEntry(3, 5, true) gives row 1547 >> 9 = 3, col (1547 >> 1) &
    // 0xFF = 5, filled. undo(0) clears the grid.
    while (trailSize_ > mark) {
        const int entry = trail_[--trailSize_];
        const bool filled = entryFilled(entry);
        const int row = entryRow(entry);
        const int col = entryCol(entry);
        *word(row, filled, col) &= ~(std::uint64_t{1} << (col & 63));
        *word(height_ + col, filled, row) &= ~(std::uint64_t{1} << (row & 63));
    }
}

gcPicture gcSolverGrid::picture() const {
    gcPicture rows(height_, std::string(width_, '.'));
    for (int row = 0; row < height_; ++row) {
        const std::uint64_t* cells = filled(row);
        for (int w = 0; w < words_; ++w) {
            // Only filled bits are read, so empty and unknown cells both print as '.'.
            for (std::uint64_t bits = cells[w]; bits != 0; bits &= bits - 1)
                rows[row][w * 64 + std::countr_zero(bits)] = '#';
        }
    }
    return rows;
}

gcLinePropagator::gcLinePropagator(const gcNonogram& puzzle)
    : width_(puzzle.width), height_(puzzle.height), queued_(puzzle.width + puzzle.height, 0) {
    auto add = [this](const std::vector<gcClueLine>& lines) {
        for (const auto& line : lines) {
            clueStart_.push_back(static_cast<int>(clues_.size()));
            clues_.insert(clues_.end(), line.begin(), line.end());
        }
    };
    add(puzzle.rows);
    add(puzzle.columns);
    clueStart_.push_back(static_cast<int>(clues_.size()));
    pending_.reserve(queued_.size());
}

void gcLinePropagator::setCell(gcSolverGrid& grid, int row, int col, bool filled) {
    grid.set(row, col, filled);
    queue(row);
    queue(height_ + col);
}

void gcLinePropagator::queueAll() {
    for (int line = 0; line < width_ + height_; ++line) queue(line);
}

bool gcLinePropagator::propagate(gcSolverGrid& grid) {
    bool ok = true;
    // head_ walks pending_ in order; a line changed again after its solve is queued anew, and
    // solves_ counts cache hits too.
    while (ok && head_ < pending_.size()) {
        int line = pending_[head_++];
        queued_[line] = 0;
        ++solves_;
        ok = solveLine(grid, line);
    }
    // Lines left behind by a contradiction lose their flag; otherwise queue would never add them
    // again.
    for (std::size_t i = head_; i < pending_.size(); ++i) queued_[pending_[i]] = 0;
    pending_.clear();
    head_ = 0;
    return ok;
}

bool gcLinePropagator::solveLine(gcSolverGrid& grid, int line) {
    const int first = clueStart_[line];
    const int count = clueStart_[line + 1] - first;
    if (grid.lineLength(line) <= gcLineSolver::MAX_LENGTH)
        return solveShortLine(grid, line, clues_.data() + first, count);
    return solveLongLine(grid, line, clues_.data() + first, count);
}

// Lines of one word go through the bit-parallel solver and the cache.
bool gcLinePropagator::solveShortLine(gcSolverGrid& grid, int line, const int* clues, int count) {
    const gcLineCells before{grid.filled(line)[0], grid.empty(line)[0]};
    gcLineCells cells = before;
    bool solvable = true;
    // On a hit, cells and solvable come from the cache; on a miss the answer is solved and stored
    // under the line and its state before.
    if (!cache_.find(line, cells, solvable)) {
        solvable = lineSolver_.solve(clues, count, grid.lineLength(line), cells);
        cache_.store(line, before, cells, solvable);
    }
    if (!solvable) return false;
    // Most solves during probing fix nothing new.
    const std::uint64_t newFilled = cells.filled & ~before.filled;
    const std::uint64_t newEmpty = cells.empty & ~before.empty;
    // Only bits new since before are written: before.filled 0b0010 and cells.filled 0b0110 give
    // newFilled 0b0100, cell 2.
    if ((newFilled | newEmpty) != 0) {
        fixCells(grid, line, 0, newFilled, true);
        fixCells(grid, line, 0, newEmpty, false);
    }
    return true;
}

bool gcLinePropagator::solveLongLine(gcSolverGrid& grid, int line, const int* clues, int count) {
    const int words = grid.words();
    longFilled_.assign(grid.filled(line), grid.filled(line) + words);
    longEmpty_.assign(grid.empty(line), grid.empty(line) + words);
    if (!longLineSolver_.solve(clues, count, grid.lineLength(line), longFilled_.data(), longEmpty_.data()))
        return false;
    for (int w = 0; w < words; ++w) {
        const std::uint64_t newFilled = longFilled_[w] & ~grid.filled(line)[w];
        const std::uint64_t newEmpty = longEmpty_[w] & ~grid.empty(line)[w];
        fixCells(grid, line, w, newFilled, true);
        fixCells(grid, line, w, newEmpty, false);
    }
    return true;
}

// The line itself needs no new look: its solver's answer is complete.
void gcLinePropagator::fixCells(gcSolverGrid& grid, int line, int word, std::uint64_t added, bool filled) {
    const bool isRow = line < height_;
    const int index = isRow ? line : line - height_;
    for (; added != 0; added &= added - 1) {
        const int other = word * 64 + std::countr_zero(added);
        grid.set(isRow ? index : other, isRow ? other : index, filled);
        queue(isRow ? height_ + other : other);
    }
}

}  // namespace nonograms
