#include "game/puzzle/gcSolver.h"

#include <algorithm>
#include <bit>

namespace nonograms {

gcSolver::gcSolver(const gcNonogram& puzzle) : puzzle_(puzzle), propagator_(puzzle) {}

gcSolveResult gcSolver::solve(Clock::time_point deadline) {
    deadline_ = deadline;
    timedOut_ = false;
    solutions_.clear();
    gcSolverGrid grid = propagator_.emptyGrid();
    propagator_.queueAll();
    gcSolveResult result;
    if (!propagator_.propagate(grid)) {
        result.verdict = gcVerdict::NO_SOLUTION;
        return result;
    }
    if (grid.unknown == 0) {
        record(grid);
        result.verdict = gcVerdict::UNIQUE_LINE_SOLVABLE;
    } else {
        propagator_.rememberLines();
        search(grid);
        if (solutions_.size() >= 2)
            result.verdict = gcVerdict::MULTIPLE;
        else if (timedOut_)
            result.verdict = gcVerdict::UNDECIDED;
        else
            result.verdict = solutions_.empty() ? gcVerdict::NO_SOLUTION : gcVerdict::UNIQUE_NEEDS_SEARCH;
    }
    result.solutions = solutions_;
    return result;
}

void gcSolver::search(gcSolverGrid grid) {
    for (;;) {
        if (grid.unknown == 0) {
            record(grid);
            return;
        }
        Branch best;
        ProbeOutcome outcome = probeAll(grid, best);
        if (outcome == ProbeOutcome::PROGRESS) continue;
        if (outcome != ProbeOutcome::STALLED) return;
        for (bool value : {true, false}) {
            gcSolverGrid child;
            if (tryValue(grid, best.row, best.col, value, child)) search(child);
            if (solutions_.size() >= 2 || timedOut_) return;
        }
        return;
    }
}

gcSolver::ProbeOutcome gcSolver::probeAll(gcSolverGrid& grid, Branch& best) {
    bool progress = false;
    for (int row = 0; row < puzzle_.height; ++row) {
        for (int col = 0; col < puzzle_.width; ++col) {
            if (grid.isKnown(row, col)) continue;
            ProbeOutcome outcome = probeCell(grid, row, col, best);
            if (outcome == ProbeOutcome::CONTRADICTION || outcome == ProbeOutcome::TIMED_OUT) return outcome;
            progress = progress || outcome == ProbeOutcome::PROGRESS;
            if (grid.unknown == 0) return ProbeOutcome::PROGRESS;
        }
    }
    return progress ? ProbeOutcome::PROGRESS : ProbeOutcome::STALLED;
}

gcSolver::ProbeOutcome gcSolver::probeCell(gcSolverGrid& grid, int row, int col, Branch& best) {
    if (timeUp()) return ProbeOutcome::TIMED_OUT;
    gcSolverGrid& ifFilled = probes_[0];
    gcSolverGrid& ifEmpty = probes_[1];
    const bool filledOk = tryValue(grid, row, col, true, ifFilled);
    const bool emptyOk = tryValue(grid, row, col, false, ifEmpty);
    if (!filledOk && !emptyOk) return ProbeOutcome::CONTRADICTION;
    if (!filledOk || !emptyOk) {
        grid.copyFrom(filledOk ? ifFilled : ifEmpty, puzzle_.height, puzzle_.width);
        return ProbeOutcome::PROGRESS;
    }
    const long gainFilled = grid.unknown - ifFilled.unknown;
    const long gainEmpty = grid.unknown - ifEmpty.unknown;
    // Branch where the weaker side still fixes the most; among equals prefer
    // the cell whose stronger side fixes less, which keeps the tree balanced.
    const long score = std::min(gainFilled, gainEmpty) * 64 - std::max(gainFilled, gainEmpty);
    if (score > best.score) best = {row, col, score};
    if (!learnCommonCells(grid, ifFilled, ifEmpty)) return ProbeOutcome::STALLED;
    return propagator_.propagate(grid) ? ProbeOutcome::PROGRESS : ProbeOutcome::CONTRADICTION;
}

// Cells that both branches fix to the same value hold whatever this cell is.
bool gcSolver::learnCommonCells(gcSolverGrid& grid, const gcSolverGrid& ifFilled, const gcSolverGrid& ifEmpty) {
    bool learned = false;
    for (int row = 0; row < puzzle_.height; ++row) {
        const gcLineCells& known = grid.rows[row];
        const std::uint64_t unknown = ~(known.filled | known.empty);
        std::uint64_t filled = ifFilled.rows[row].filled & ifEmpty.rows[row].filled & unknown;
        std::uint64_t empty = ifFilled.rows[row].empty & ifEmpty.rows[row].empty & unknown;
        learned = learned || (filled | empty) != 0;
        for (; filled != 0; filled &= filled - 1) propagator_.setCell(grid, row, std::countr_zero(filled), true);
        for (; empty != 0; empty &= empty - 1) propagator_.setCell(grid, row, std::countr_zero(empty), false);
    }
    return learned;
}

bool gcSolver::tryValue(const gcSolverGrid& grid, int row, int col, bool filled, gcSolverGrid& out) {
    out.copyFrom(grid, puzzle_.height, puzzle_.width);
    propagator_.setCell(out, row, col, filled);
    return propagator_.propagate(out);
}

void gcSolver::record(const gcSolverGrid& grid) {
    if (solutions_.size() >= 2) return;
    gcSolution solution(puzzle_.height);
    for (int row = 0; row < puzzle_.height; ++row) solution[row] = grid.rows[row].filled;
    solutions_.push_back(std::move(solution));
}

bool gcSolver::timeUp() {
    if (!timedOut_ && (++clockChecks_ & 15U) == 0 && Clock::now() >= deadline_) timedOut_ = true;
    return timedOut_;
}

}  // namespace nonograms
