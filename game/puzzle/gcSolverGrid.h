#pragma once
// The known cells of a whole grid, kept twice, by rows and by columns, so
// that every line is one pair of masks; plus the line propagation that runs
// the line solver over lines whose cells changed until nothing more follows.

#include "game/puzzle/gcLineCache.h"
#include "game/puzzle/gcLineSolver.h"
#include "game/puzzle/gcNonogram.h"

#include <array>
#include <cstdint>
#include <vector>

namespace nonograms {

struct gcSolverGrid {
    std::array<gcLineCells, gcNonogram::MAX_SIDE> rows{};
    std::array<gcLineCells, gcNonogram::MAX_SIDE> columns{};
    int unknown = 0;

    bool isKnown(int row, int col) const { return ((rows[row].filled | rows[row].empty) >> col) & 1U; }
    bool isFilled(int row, int col) const { return (rows[row].filled >> col) & 1U; }
    // Copies the lines in use only: probing copies grids all the time.
    void copyFrom(const gcSolverGrid& other, int height, int width);
};

class gcLinePropagator {
public:
    explicit gcLinePropagator(const gcNonogram& puzzle);

    gcSolverGrid emptyGrid() const;
    // Sets an unknown cell and queues its row and column.
    void setCell(gcSolverGrid& grid, int row, int col, bool filled);
    void queueAll();
    // Remembers line solutions from now on; worth it once the search starts.
    void rememberLines() { cache_.enable(); }
    // Solves queued lines until none is left. False on a contradiction
    // (the queue is then empty and the grid partly updated).
    bool propagate(gcSolverGrid& grid);

private:
    void queue(int line);
    bool solveLine(gcSolverGrid& grid, int line);

    int width_;
    int height_;
    // Clue numbers of all lines, rows first then columns.
    std::vector<int> clues_;
    std::vector<int> clueStart_;  // line -> first clue; one extra entry at the end
    gcLineSolver lineSolver_;
    gcLineCache cache_;
    std::vector<int> pending_;
    std::size_t head_ = 0;
    std::vector<std::uint8_t> queued_;
};

}  // namespace nonograms
