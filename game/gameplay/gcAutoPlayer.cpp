#include "game/gameplay/gcAutoPlayer.h"

#include "engine/platform/KVirtualKeyCodes.h"
#include "game/puzzle/gcSolver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace nonograms {

namespace {

using KAD::KS_INPUT_EVENT;
using Kind = KS_INPUT_EVENT::Kind;

// A person's pace: a look before each move, a beat around the press and the
// release, a drag of eight cells a second.
constexpr float LOOK_SECONDS = 0.35f;
constexpr float PRESS_SECONDS = 0.15f;
constexpr float CELL_SECONDS = 1.0f / 8.0f;
// The shipped levels solve in milliseconds; a level that takes longer than
// this is played no further rather than holding the game.
constexpr auto SOLVE_LIMIT = std::chrono::seconds(10);

KS_INPUT_EVENT moveTo(glm::ivec2 at) { return {Kind::Move, 0, at.x, at.y, {}}; }
KS_INPUT_EVENT button(Kind kind) { return {kind, KAD::VK_LBUTTON, 0, 0, {}}; }

glm::ivec2 centreOf(const gcElement& cell) {
    const glm::vec3& c = cell.center();
    return {static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))};
}

gcNonogram cluesOf(const gcProcess& process) {
    const auto values = [](const std::vector<gcClueList>& lines) {
        std::vector<gcClueLine> out;
        for (const gcClueList& line : lines) {
            gcClueLine& numbers = out.emplace_back();
            for (const gcClue* clue : line)
                if (clue->value > 0) numbers.push_back(clue->value);
        }
        return out;
    };
    gcNonogram puzzle;
    puzzle.width = process.layout().grid.x;
    puzzle.height = process.layout().grid.y;
    puzzle.rows = values(process.clues().rowClues());
    puzzle.columns = values(process.clues().columnClues());
    return puzzle;
}

bool sameClues(const gcNonogram& a, const gcNonogram& b) {
    return a.width == b.width && a.height == b.height && a.rows == b.rows && a.columns == b.columns;
}

// A move still opening: the next one waits for it, as a player watching the
// cells would.
bool moveInFlight(const gcProcess& process) {
    const gcCellList& cells = process.cells(CELLS_ALL);
    return std::any_of(cells.begin(), cells.end(), [](const gcElement* cell) { return cell->isPending(); });
}

bool closed(const gcElement& cell) { return !cell.opened && !cell.isPending(); }

}  // namespace

gcAutoPlayer::gcAutoPlayer(Pace pace, int stepsPerSecond) : pace_(pace), stepsPerSecond_(stepsPerSecond) {}

std::vector<KS_INPUT_EVENT> gcAutoPlayer::step(const gcProcess* process, bool inputAllowed,
                                               std::optional<glm::ivec2> blockingButton) {
    // A window that came up over the level mid-move swallows the rest of the
    // move; held back, the move would wait for the level forever while the
    // window waits for its click.
    if (blockingButton && !plan_.empty() && plan_.front().needsInput) {
        plan_.clear();
        waited_ = 0;
    }
    if (plan_.empty()) {
        if (blockingButton) {
            planClick(*blockingButton);
        } else if (process != nullptr && inputAllowed && !moveInFlight(*process)) {
            solveFor(*process);
            planRun(*process);
        }
    }
    if (plan_.empty()) return {};
    const Planned& next = plan_.front();
    if (next.needsInput && (process == nullptr || !inputAllowed)) return {};
    if (++waited_ < next.wait) return {};
    waited_ = 0;
    std::vector<KS_INPUT_EVENT> events{next.event};
    plan_.pop_front();
    return events;
}

void gcAutoPlayer::planClick(glm::ivec2 at) {
    add(steps(LOOK_SECONDS), moveTo(at), false);
    add(steps(PRESS_SECONDS), button(Kind::ButtonDown), false);
    add(steps(PRESS_SECONDS), button(Kind::ButtonUp), false);
}

// The first run of solution cells, row by row, that still has a closed
// cell. Blocked cells end a run: a drag may not start or end on one.
bool gcAutoPlayer::planRun(const gcProcess& process) {
    for (int row = 0; row < static_cast<int>(solution_.size()); ++row) {
        const std::string& line = solution_[static_cast<std::size_t>(row)];
        int col = 0;
        const int width = static_cast<int>(line.size());
        while (col < width) {
            const auto open = [&](int c) {
                const gcElement* cell = process.cellAt(c, row);
                return line[static_cast<std::size_t>(c)] == '#' && cell != nullptr && !cell->blocked;
            };
            if (!open(col)) {
                ++col;
                continue;
            }
            const int first = col;
            bool worth = false;
            for (; col < width && open(col); ++col) worth = worth || closed(*process.cellAt(col, row));
            if (!worth) continue;
            add(steps(LOOK_SECONDS), moveTo(centreOf(*process.cellAt(first, row))));
            add(steps(PRESS_SECONDS), button(Kind::ButtonDown));
            const int last = col - 1;
            for (int c = pace_ == Pace::FAST ? last : first + 1; c <= last && c > first; ++c)
                add(steps(CELL_SECONDS), moveTo(centreOf(*process.cellAt(c, row))));
            add(steps(PRESS_SECONDS), button(Kind::ButtonUp));
            return true;
        }
    }
    return false;
}

void gcAutoPlayer::solveFor(const gcProcess& process) {
    gcNonogram puzzle = cluesOf(process);
    if (sameClues(puzzle, solvedFor_)) return;
    solution_.clear();
    if (puzzle.validate().empty()) {
        gcSolver solver(puzzle);
        gcSolveResult result = solver.solve(gcSolver::Clock::now() + SOLVE_LIMIT);
        if (result.verdict != gcVerdict::NO_SOLUTION && !result.solutions.empty())
            solution_ = std::move(result.solutions.front());
    }
    solvedFor_ = std::move(puzzle);
}

void gcAutoPlayer::add(int wait, KS_INPUT_EVENT event, bool needsInput) {
    plan_.push_back({pace_ == Pace::FAST ? 0 : wait, std::move(event), needsInput});
}

int gcAutoPlayer::steps(float seconds) const {
    return static_cast<int>(std::lround(seconds * static_cast<float>(stepsPerSecond_)));
}

}  // namespace nonograms
