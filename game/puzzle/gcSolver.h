#pragma once
// Decides whether a nonogram has exactly one solution. Line propagation
// first; when it stalls, every unknown cell is probed both ways: a value that
// leads to a contradiction fixes the other one, cells that come out the same
// in both branches become facts, and a branch that completes the grid is a
// solution, which leaves the other value for any further one. When probing
// learns nothing, the search branches on the cell whose probes fixed the
// most, and stops at the second solution. A probe whose lines are all as
// they were at its last run would run the same way: its earlier result stands.
//
// The search keeps its state on the heap: one grid that is wound back along
// its trail of fixed cells, and one entry per open branch. Each branch fixes
// at least one cell, so both stay below the cell count whatever the depth.

#include "game/puzzle/gcNonogram.h"
#include "game/puzzle/gcSolverGrid.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

namespace nonograms {

enum class gcVerdict { UNIQUE_LINE_SOLVABLE, UNIQUE_NEEDS_SEARCH, MULTIPLE, NO_SOLUTION, UNDECIDED };

// One solved grid, '#' for a picture cell.
using gcSolution = gcPicture;

struct gcSolveResult {
    gcVerdict verdict = gcVerdict::UNDECIDED;
    std::vector<gcSolution> solutions;  // at most two
    // Lines solved on the way, remembered answers included: how much work
    // the puzzle takes, a measure of its difficulty.
    long lineSolves = 0;
};

class gcSolver {
public:
    using Clock = std::chrono::steady_clock;

    // The puzzle must be valid (gcNonogram::validate).
    explicit gcSolver(const gcNonogram& puzzle);

    // Stops with UNDECIDED once the deadline has passed.
    gcSolveResult solve(Clock::time_point deadline = Clock::time_point::max());

private:
    // DONE: nothing more to find below this state (a contradiction, or every
    // solution in it recorded).
    enum class ProbeOutcome { DONE, PROGRESS, STALLED, TIMED_OUT };
    struct Branch {
        int row = -1;
        int col = -1;
        long score = std::numeric_limits<long>::min();
    };
    // One open branch: the trail length before it and the cell it set filled;
    // going back sets that cell empty.
    struct Decision {
        std::size_t mark;
        int row;
        int col;
    };

    void search();
    bool branch(std::vector<Decision>& decisions, const Branch& best);
    bool backtrack(std::vector<Decision>& decisions);
    ProbeOutcome reduce(Branch& best);
    ProbeOutcome probeCell(int row, int col, Branch& best);
    ProbeOutcome keepOneSide(std::size_t mark, bool filledOk, bool emptyOk);
    ProbeOutcome learnCommonCells(std::size_t mark);
    void consider(Branch& best, int row, int col, long score) const;
    bool reuseProbe(int cell, int row, int col, Branch& best) const;
    void keepProbe(int cell, long score);
    void touch(int entry) {
        const int lines[] = {gcSolverGrid::entryRow(entry), height_ + gcSolverGrid::entryCol(entry)};
        for (int line : lines) touched_[line >> 6] |= std::uint64_t{1} << (line & 63);
    }
    void noteChanges(std::size_t from);
    bool tryValue(int row, int col, bool filled);
    void rememberFilledSide(std::size_t mark);
    void replayFilledSide();
    void record();
    int cellIndex(int entry) const { return gcSolverGrid::entryRow(entry) * width_ + gcSolverGrid::entryCol(entry); }
    bool timeUp();

    // The clues live in the propagator; the solver needs only the size.
    int width_;
    int height_;
    gcLinePropagator propagator_;
    gcSolverGrid grid_;
    std::vector<gcSolution> solutions_;
    // The cells the filled probe fixed, and per cell (row-major) the probe
    // that last fixed it: probe number * 2 + value.
    std::vector<int> filledSide_;
    std::vector<std::uint32_t> probeStamp_;
    std::uint32_t probeNumber_ = 0;
    std::vector<int> common_;
    // Probe reuse. A line's time is the change count when it last changed
    // outside a probe (a probe winds its cells back). Per cell, the last probe
    // that taught nothing: the change count then, its branch score and the
    // lines either side touched, lineWords_ words per cell.
    std::uint32_t changes_ = 0;
    std::vector<std::uint32_t> lineTime_;
    int lineWords_ = 0;
    std::vector<std::uint64_t> touched_;
    std::vector<std::uint32_t> probedAt_;  // 0: no result kept
    std::vector<long> probeScore_;
    std::vector<std::uint64_t> probeLines_;
    Clock::time_point deadline_;
    unsigned clockChecks_ = 0;
    bool timedOut_ = false;
};

}  // namespace nonograms
