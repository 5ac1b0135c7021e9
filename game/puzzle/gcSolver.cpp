#include "game/puzzle/gcSolver.h"

#include <algorithm>
#include <bit>

namespace nonograms {

gcSolver::gcSolver(const gcNonogram& puzzle)
    : width_(puzzle.width), height_(puzzle.height), propagator_(puzzle), grid_(puzzle.width, puzzle.height) {}

gcSolveResult gcSolver::solve(Clock::time_point deadline) {
    deadline_ = deadline;
    timedOut_ = false;
    solutions_.clear();
    grid_.undo(0);
    propagator_.queueAll();
    propagator_.resetSolveCount();
    gcSolveResult result;
    if (!propagator_.propagate(grid_)) {
        result.verdict = gcVerdict::NO_SOLUTION;
        return result;
    }
    if (grid_.unknown() == 0) {
        record();
        result.verdict = gcVerdict::UNIQUE_LINE_SOLVABLE;
    } else {
        propagator_.rememberLines();
        const std::size_t cells = static_cast<std::size_t>(width_) * height_;
        probeStamp_.assign(cells, 0);
        lineWords_ = (width_ + height_ + 63) / 64;
        lineTime_.assign(width_ + height_, 0);
        touched_.assign(lineWords_, 0);
        probedAt_.assign(cells, 0);
        changes_ = 1;
        probeScore_.assign(cells, 0);
        probeLines_.assign(cells * lineWords_, 0);
        search();
        if (solutions_.size() >= 2)
            result.verdict = gcVerdict::MULTIPLE;
        else if (timedOut_)
            result.verdict = gcVerdict::UNDECIDED;
        else
            result.verdict = solutions_.empty() ? gcVerdict::NO_SOLUTION : gcVerdict::UNIQUE_NEEDS_SEARCH;
    }
    result.solutions = solutions_;
    result.lineSolves = propagator_.solveCount();
    return result;
}

// Depth first, without recursion: a dead state goes back to the latest open
// branch and takes its other value.
void gcSolver::search() {
    std::vector<Decision> decisions;
    bool alive = true;
    while (!timedOut_ && solutions_.size() < 2) {
        if (alive) {
            Branch best;
            const ProbeOutcome outcome = reduce(best);
            if (outcome == ProbeOutcome::TIMED_OUT) return;
            if (outcome == ProbeOutcome::STALLED) {
                alive = branch(decisions, best);
                continue;
            }
        }
        if (decisions.empty()) return;
        alive = backtrack(decisions);
    }
}

bool gcSolver::branch(std::vector<Decision>& decisions, const Branch& best) {
    const std::size_t mark = grid_.trailSize();
    decisions.push_back({mark, best.row, best.col});
    const bool alive = tryValue(best.row, best.col, true);
    noteChanges(mark);
    return alive;
}

bool gcSolver::backtrack(std::vector<Decision>& decisions) {
    const Decision last = decisions.back();
    decisions.pop_back();
    noteChanges(last.mark);
    grid_.undo(last.mark);
    const bool alive = tryValue(last.row, last.col, false);
    noteChanges(last.mark);
    return alive;
}

// The lines of the cells fixed or unfixed from trail entry `from` on have
// changed. Kept probes must never match again after the count wraps.
void gcSolver::noteChanges(std::size_t from) {
    if (++changes_ == std::numeric_limits<std::uint32_t>::max()) {
        std::fill(probedAt_.begin(), probedAt_.end(), 0);
        std::fill(lineTime_.begin(), lineTime_.end(), 0);
        changes_ = 1;
    }
    for (std::size_t i = from; i < grid_.trailSize(); ++i) {
        const int entry = grid_.trailEntry(i);
        lineTime_[gcSolverGrid::entryRow(entry)] = changes_;
        lineTime_[height_ + gcSolverGrid::entryCol(entry)] = changes_;
    }
}

// Probes round the grid until it is solved, dead, or a whole round since the
// last progress teaches nothing. Going on from where progress was made, not
// from the first cell, spares probing again cells whose state is unchanged;
// the last round probes every unknown cell in the final state, so `best`
// compares them all.
gcSolver::ProbeOutcome gcSolver::reduce(Branch& best) {
    const int cells = width_ * height_;
    best = Branch{};
    for (int index = 0, quiet = 0; quiet < cells; index = (index + 1) % cells) {
        if (grid_.unknown() == 0) {
            record();
            return ProbeOutcome::DONE;
        }
        const int row = index / width_;
        const int col = index % width_;
        const bool settled = grid_.isKnown(row, col) || reuseProbe(index, row, col, best);
        const ProbeOutcome outcome = settled ? ProbeOutcome::STALLED : probeCell(row, col, best);
        if (outcome == ProbeOutcome::DONE || outcome == ProbeOutcome::TIMED_OUT) return outcome;
        if (outcome == ProbeOutcome::PROGRESS) {
            quiet = 0;
            best = Branch{};
        } else {
            ++quiet;
        }
    }
    return ProbeOutcome::STALLED;
}

gcSolver::ProbeOutcome gcSolver::probeCell(int row, int col, Branch& best) {
    if (timeUp()) return ProbeOutcome::TIMED_OUT;
    std::fill(touched_.begin(), touched_.end(), 0);
    const std::size_t mark = grid_.trailSize();
    const bool filledOk = tryValue(row, col, true);
    const bool filledSolved = filledOk && grid_.unknown() == 0;
    if (filledSolved) record();
    if (filledOk) rememberFilledSide(mark);
    const long gainFilled = static_cast<long>(grid_.trailSize() - mark);
    grid_.undo(mark);
    const bool emptyOk = tryValue(row, col, false);
    const bool emptySolved = emptyOk && grid_.unknown() == 0;
    if (emptySolved) record();
    if (solutions_.size() >= 2) return ProbeOutcome::DONE;
    // A side that completes the grid holds the only solution with that value.
    if (!filledOk || !emptyOk || filledSolved || emptySolved) {
        const ProbeOutcome outcome = keepOneSide(mark, filledOk && !filledSolved, emptyOk && !emptySolved);
        if (outcome == ProbeOutcome::PROGRESS) noteChanges(mark);
        return outcome;
    }
    const long gainEmpty = static_cast<long>(grid_.trailSize() - mark);
    // Branch where the weaker side fixes much and the two sides are alike: a
    // cell whose one side fixes far more than the other makes a lopsided,
    // deeper tree. The weaker side counts four times against the stronger.
    const long score = std::min(gainFilled, gainEmpty) * 4 - std::max(gainFilled, gainEmpty);
    consider(best, row, col, score);
    const ProbeOutcome outcome = learnCommonCells(mark);
    if (outcome == ProbeOutcome::STALLED) keepProbe(row * width_ + col, score);
    if (outcome == ProbeOutcome::PROGRESS) noteChanges(mark);
    return outcome;
}

// Ties go to the first cell in row-major order, wherever the round began.
void gcSolver::consider(Branch& best, int row, int col, long score) const {
    const bool earlier = row < best.row || (row == best.row && col < best.col);
    if (score > best.score || (score == best.score && earlier)) best = {row, col, score};
}

// Every line a probe solved holds a cell it fixed, and so is among the lines
// it touched: when none of those has changed since, the probe would fix the
// same cells again and still find no contradiction, so its score stands.
bool gcSolver::reuseProbe(int cell, int row, int col, Branch& best) const {
    const std::uint32_t at = probedAt_[cell];
    if (at == 0) return false;
    const std::uint64_t* lines = &probeLines_[static_cast<std::size_t>(cell) * lineWords_];
    for (int w = 0; w < lineWords_; ++w) {
        for (std::uint64_t bits = lines[w]; bits != 0; bits &= bits - 1) {
            if (lineTime_[w * 64 + std::countr_zero(bits)] > at) return false;
        }
    }
    consider(best, row, col, probeScore_[cell]);
    return true;
}

void gcSolver::keepProbe(int cell, long score) {
    probedAt_[cell] = changes_;
    probeScore_[cell] = score;
    std::copy(touched_.begin(), touched_.end(), probeLines_.begin() + static_cast<std::ptrdiff_t>(cell) * lineWords_);
}

// The grid holds the empty side; at most one side is left to explore.
gcSolver::ProbeOutcome gcSolver::keepOneSide(std::size_t mark, bool filledLeft, bool emptyLeft) {
    if (emptyLeft) return ProbeOutcome::PROGRESS;
    grid_.undo(mark);
    if (!filledLeft) return ProbeOutcome::DONE;
    replayFilledSide();
    return ProbeOutcome::PROGRESS;
}

// Cells that both sides fix to the same value hold whatever the probed cell
// is. The grid holds the empty side on entry.
gcSolver::ProbeOutcome gcSolver::learnCommonCells(std::size_t mark) {
    common_.clear();
    const std::uint32_t stamp = probeNumber_ * 2;
    touch(grid_.trailEntry(mark));
    for (std::size_t i = mark + 1; i < grid_.trailSize(); ++i) {
        const int entry = grid_.trailEntry(i);
        touch(entry);
        if (probeStamp_[cellIndex(entry)] == stamp + (entry & 1)) common_.push_back(entry);
    }
    grid_.undo(mark);
    if (common_.empty()) return ProbeOutcome::STALLED;
    for (int entry : common_) {
        propagator_.setCell(grid_, gcSolverGrid::entryRow(entry), gcSolverGrid::entryCol(entry),
                            gcSolverGrid::entryFilled(entry));
    }
    return propagator_.propagate(grid_) ? ProbeOutcome::PROGRESS : ProbeOutcome::DONE;
}

bool gcSolver::tryValue(int row, int col, bool filled) {
    propagator_.setCell(grid_, row, col, filled);
    return propagator_.propagate(grid_);
}

void gcSolver::rememberFilledSide(std::size_t mark) {
    // Stamps of earlier probes must never match again: start over before the
    // numbers wrap.
    if (++probeNumber_ == std::numeric_limits<std::uint32_t>::max() / 2) {
        std::fill(probeStamp_.begin(), probeStamp_.end(), 0);
        probeNumber_ = 1;
    }
    filledSide_.clear();
    for (std::size_t i = mark; i < grid_.trailSize(); ++i) filledSide_.push_back(grid_.trailEntry(i));
    for (int entry : filledSide_) {
        probeStamp_[cellIndex(entry)] = probeNumber_ * 2 + (entry & 1);
        touch(entry);
    }
}

// The filled side was propagated to the end already: its cells are a fixed point.
void gcSolver::replayFilledSide() {
    for (int entry : filledSide_)
        grid_.set(gcSolverGrid::entryRow(entry), gcSolverGrid::entryCol(entry), gcSolverGrid::entryFilled(entry));
}

void gcSolver::record() {
    if (solutions_.size() < 2) solutions_.push_back(grid_.picture());
}

bool gcSolver::timeUp() {
    if (!timedOut_ && (++clockChecks_ & 15U) == 0 && Clock::now() >= deadline_) timedOut_ = true;
    return timedOut_;
}

}  // namespace nonograms
