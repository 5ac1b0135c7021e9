#include "game/puzzle/gcSolverGrid.h"

#include <algorithm>
#include <bit>

namespace nonograms {

gcSolverGrid::gcSolverGrid(int width, int height)
    : width_(width),
      height_(height),
      words_(gcLongLineSolver::words(std::max(width, height))),
      unknown_(width * height),
      bits_(static_cast<std::size_t>(width + height) * 2 * words_, 0) {
    trail_.reserve(static_cast<std::size_t>(unknown_));
}

void gcSolverGrid::set(int row, int col, bool filled) {
    *word(row, filled, col) |= std::uint64_t{1} << (col & 63);
    *word(height_ + col, filled, row) |= std::uint64_t{1} << (row & 63);
    trail_.push_back(cellEntry(row, col, filled));
    --unknown_;
}

void gcSolverGrid::undo(std::size_t mark) {
    while (trail_.size() > mark) {
        const int entry = trail_.back();
        trail_.pop_back();
        const bool filled = entryFilled(entry);
        const int row = entryRow(entry);
        const int col = entryCol(entry);
        *word(row, filled, col) &= ~(std::uint64_t{1} << (col & 63));
        *word(height_ + col, filled, row) &= ~(std::uint64_t{1} << (row & 63));
        ++unknown_;
    }
}

gcPicture gcSolverGrid::picture() const {
    gcPicture rows(height_, std::string(width_, '.'));
    for (int row = 0; row < height_; ++row) {
        for (int col = 0; col < width_; ++col) {
            if (isFilled(row, col)) rows[row][col] = '#';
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

void gcLinePropagator::queue(int line) {
    if (!queued_[line]) {
        queued_[line] = 1;
        pending_.push_back(line);
    }
}

bool gcLinePropagator::propagate(gcSolverGrid& grid) {
    bool ok = true;
    while (ok && head_ < pending_.size()) {
        int line = pending_[head_++];
        queued_[line] = 0;
        ok = solveLine(grid, line);
    }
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
    if (!cache_.find(line, cells, solvable)) {
        solvable = lineSolver_.solve(clues, count, grid.lineLength(line), cells);
        cache_.store(line, before, cells, solvable);
    }
    if (!solvable) return false;
    fixCells(grid, line, &cells.filled, true, 1);
    fixCells(grid, line, &cells.empty, false, 1);
    return true;
}

bool gcLinePropagator::solveLongLine(gcSolverGrid& grid, int line, const int* clues, int count) {
    const int words = grid.words();
    longFilled_.assign(grid.filled(line), grid.filled(line) + words);
    longEmpty_.assign(grid.empty(line), grid.empty(line) + words);
    if (!longLineSolver_.solve(clues, count, grid.lineLength(line), longFilled_.data(), longEmpty_.data()))
        return false;
    fixCells(grid, line, longFilled_.data(), true, words);
    fixCells(grid, line, longEmpty_.data(), false, words);
    return true;
}

// The line itself needs no new look: its solver's answer is complete.
void gcLinePropagator::fixCells(gcSolverGrid& grid, int line, const std::uint64_t* after, bool filled, int words) {
    const bool isRow = line < height_;
    const int index = isRow ? line : line - height_;
    const std::uint64_t* known = filled ? grid.filled(line) : grid.empty(line);
    for (int w = 0; w < words; ++w) {
        for (std::uint64_t added = after[w] & ~known[w]; added != 0; added &= added - 1) {
            const int other = w * 64 + std::countr_zero(added);
            grid.set(isRow ? index : other, isRow ? other : index, filled);
            queue(isRow ? height_ + other : other);
        }
    }
}

}  // namespace nonograms
