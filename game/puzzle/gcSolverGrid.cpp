#include "game/puzzle/gcSolverGrid.h"

#include <algorithm>
#include <bit>

namespace nonograms {

void gcSolverGrid::copyFrom(const gcSolverGrid& other, int height, int width) {
    std::copy_n(other.rows.begin(), height, rows.begin());
    std::copy_n(other.columns.begin(), width, columns.begin());
    unknown = other.unknown;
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

gcSolverGrid gcLinePropagator::emptyGrid() const {
    gcSolverGrid grid;
    grid.unknown = width_ * height_;
    return grid;
}

void gcLinePropagator::setCell(gcSolverGrid& grid, int row, int col, bool filled) {
    if (filled) {
        grid.rows[row].filled |= 1ULL << col;
        grid.columns[col].filled |= 1ULL << row;
    } else {
        grid.rows[row].empty |= 1ULL << col;
        grid.columns[col].empty |= 1ULL << row;
    }
    --grid.unknown;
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

// Writes the cells the line solver fixed into the crossing lines and queues them.
bool gcLinePropagator::solveLine(gcSolverGrid& grid, int line) {
    const bool isRow = line < height_;
    const int index = isRow ? line : line - height_;
    gcLineCells& cells = isRow ? grid.rows[index] : grid.columns[index];
    const gcLineCells before = cells;
    bool solvable = true;
    if (!cache_.find(line, cells, solvable)) {
        const int first = clueStart_[line];
        solvable =
            lineSolver_.solve(clues_.data() + first, clueStart_[line + 1] - first, isRow ? width_ : height_, cells);
        cache_.store(line, before, cells, solvable);
    }
    if (!solvable) return false;
    auto& crossing = isRow ? grid.columns : grid.rows;
    const int crossingBase = isRow ? height_ : 0;
    const std::uint64_t bit = 1ULL << index;
    for (std::uint64_t added = cells.filled & ~before.filled; added != 0; added &= added - 1) {
        int other = std::countr_zero(added);
        crossing[other].filled |= bit;
        queue(crossingBase + other);
        --grid.unknown;
    }
    for (std::uint64_t added = cells.empty & ~before.empty; added != 0; added &= added - 1) {
        int other = std::countr_zero(added);
        crossing[other].empty |= bit;
        queue(crossingBase + other);
        --grid.unknown;
    }
    return true;
}

}  // namespace nonograms
