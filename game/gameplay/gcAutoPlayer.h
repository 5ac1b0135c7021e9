#pragma once
// A player made of input: it solves the clues of the level in play and opens
// every picture cell of the solution with the mouse, as a person would: a
// pointer move to the first cell of a run, a press, a drag along the run's
// row, a release; then it waits until the move's cells have opened. A start
// window that holds the level is dismissed by a click on its button. It
// only produces events; the engine applies them like the window's own, so
// everything they do goes through the game's real input path.
//
// It presses nothing while the level does not accept input, and once every
// cell of the solution is open it does nothing more.

#include "engine/platform/KS_INPUT_EVENT.h"
#include "game/puzzle/gcNonogram.h"
#include "game/puzzle/gcProcess.h"

#include <glm/vec2.hpp>

#include <deque>
#include <optional>
#include <vector>

namespace nonograms {

class gcAutoPlayer {
public:
    // HUMAN: a pace a person can follow (a drag of eight cells a second,
    // short pauses); FAST: one event per update step.
    enum class Pace { HUMAN, FAST };

    explicit gcAutoPlayer(Pace pace, int stepsPerSecond = 60);

    // The events of one update step. `process` is the level in play (null
    // without one); `inputAllowed` says whether it takes a press now; a
    // `blockingButton` is the centre of the button of a window that holds
    // the level until it is dismissed; a move not yet made when one shows is
    // given up for its click.
    std::vector<KAD::KS_INPUT_EVENT> step(const gcProcess* process, bool inputAllowed,
                                          std::optional<glm::ivec2> blockingButton = std::nullopt);

    // The solution of the level last seen ('#' for a picture cell); empty
    // when its clues have no single answer the solver found.
    const gcPicture& solution() const { return solution_; }

private:
    struct Planned {
        int wait = 0;  // update steps since the event before it (one at least)
        KAD::KS_INPUT_EVENT event;
        bool needsInput = true;  // held back while the level takes no input
    };

    void planClick(glm::ivec2 at);
    bool planRun(const gcProcess& process);
    void solveFor(const gcProcess& process);
    void add(int wait, KAD::KS_INPUT_EVENT event, bool needsInput = true);
    int steps(float seconds) const;

    Pace pace_;
    int stepsPerSecond_;
    std::deque<Planned> plan_;
    int waited_ = 0;
    gcNonogram solvedFor_;
    gcPicture solution_;
};

}  // namespace nonograms
