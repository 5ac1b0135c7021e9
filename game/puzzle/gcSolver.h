#pragma once
// Decides whether a nonogram has exactly one solution. Line propagation
// first; when it stalls, every unknown cell is probed both ways: a value that
// leads to a contradiction fixes the other one, and cells that come out the
// same in both branches become facts. When probing learns nothing, the search
// branches on the cell whose probes fixed the most, and stops at the second
// solution.

#include "game/puzzle/gcNonogram.h"
#include "game/puzzle/gcSolverGrid.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

namespace nonograms {

enum class gcVerdict { UNIQUE_LINE_SOLVABLE, UNIQUE_NEEDS_SEARCH, MULTIPLE, NO_SOLUTION, UNDECIDED };

// One solved grid: bit c of rows[r] is set for a picture cell.
using gcSolution = std::vector<std::uint64_t>;

struct gcSolveResult {
    gcVerdict verdict = gcVerdict::UNDECIDED;
    std::vector<gcSolution> solutions;  // at most two
};

class gcSolver {
public:
    using Clock = std::chrono::steady_clock;

    // The puzzle must be valid (gcNonogram::validate).
    explicit gcSolver(const gcNonogram& puzzle);

    // Stops with UNDECIDED once the deadline has passed.
    gcSolveResult solve(Clock::time_point deadline = Clock::time_point::max());

private:
    enum class ProbeOutcome { CONTRADICTION, PROGRESS, STALLED, TIMED_OUT };
    struct Branch {
        int row = -1;
        int col = -1;
        long score = std::numeric_limits<long>::min();
    };

    void search(gcSolverGrid grid);
    ProbeOutcome probeAll(gcSolverGrid& grid, Branch& best);
    ProbeOutcome probeCell(gcSolverGrid& grid, int row, int col, Branch& best);
    bool learnCommonCells(gcSolverGrid& grid, const gcSolverGrid& ifFilled, const gcSolverGrid& ifEmpty);
    bool tryValue(const gcSolverGrid& grid, int row, int col, bool filled, gcSolverGrid& out);
    void record(const gcSolverGrid& grid);
    bool timeUp();

    gcNonogram puzzle_;
    gcLinePropagator propagator_;
    std::vector<gcSolution> solutions_;
    std::array<gcSolverGrid, 2> probes_;  // the two branches of the cell being probed
    Clock::time_point deadline_;
    unsigned clockChecks_ = 0;
    bool timedOut_ = false;
};

}  // namespace nonograms
