/*
 * Plays one scripted selection through gcProcess over successive frames. The constructor keeps the
 * path on one axis and shares its duration among the steps. update waits out the delay, begins the
 * selection at the start cell and extends it one cell per step time. finish extends to the end
 * cell, applies a fill move and calls the callback once.
 */
#include "game/puzzle/gcScriptedMove.h"

#include "game/puzzle/gcProcess.h"

#include <algorithm>
#include <cstdlib>

namespace nonograms {

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

gcScriptedMove::gcScriptedMove(gcProcess& process, const Path& path, GEElement::Type tool, bool apply)
    : process_(process), path_(path), tool_(tool), apply_(apply), position_(path.start) {
    const glm::ivec2 delta = path.end - path.start;
    if (delta == glm::ivec2(0)) {
        stepTime_ = path.duration;  // one cell: ends after the whole duration
        return;
    }
    // The longer axis wins and ties go to the row: start (2,3) to end (5,4) gives step (1,0), end
    // (5,3) and a step time of duration / 3.
    if (std::abs(delta.x) >= std::abs(delta.y)) {
        step_ = {sign(delta.x), 0};
        path_.end.y = path.start.y;
    } else {
        step_ = {0, sign(delta.y)};
        path_.end.x = path.start.x;
    }
    stepTime_ = path.duration / static_cast<float>(std::max(std::abs(delta.x), std::abs(delta.y)));
}

bool gcScriptedMove::update(float frameDelta) {
    if (finished_) return true;
    clock_ += frameDelta;
    if (!started_) {
        if (clock_ < path_.delay) return false;
        started_ = true;
        clock_ = 0.0f;
        process_.beginSelectionAt(tool_, path_.start.x, path_.start.y, true);
        return false;
    }
    // Once the end cell is reached, one more step time passes before finish runs.
    if (clock_ < stepTime_) return false;
    clock_ = 0.0f;
    if (position_ == path_.end) {
        finish();
        return true;
    }
    position_ += step_;
    process_.extendSelectionTo(tool_, position_.x, position_.y, true);
    return false;
}

void gcScriptedMove::finish() {
    if (finished_) return;
    finished_ = true;
    process_.extendSelectionTo(tool_, path_.end.x, path_.end.y, true);
    if (apply_) process_.applySelection(tool_, true);
    if (onFinished_) onFinished_();
}

}  // namespace nonograms
