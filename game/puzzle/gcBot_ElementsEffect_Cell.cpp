/*
 * Starts one animation on every cell at once, then either stops the cells after one play time or
 * restarts them every period. The constructor derives the duration and the period; start and tick
 * share elapsed_.
 */
#include "game/puzzle/gcBot_ElementsEffect_Cell.h"

namespace nonograms {

float playTime(const KAD::G_ANIMATION& animation) {
    // For example, 12 frames at 24 fps give 0.5 seconds.
    return animation.fps > 0.0f ? static_cast<float>(animation.frameCount()) / animation.fps : 0.0f;
}

gcBot_ElementsEffect_Cell::gcBot_ElementsEffect_Cell(const KAD::G_ANIMATION& animation, gcCellList cells, float repeat,
                                                     float delay, float pause)
    : KCBot(delay),
      animation_(animation),
      duration_(playTime(animation)),
      repeating_(!(repeat > 0.0f)),
      cells_(std::move(cells)) {
    // For example, a 0.5 s run plus a 1 s pause gives a 1.5 s period; a one-shot effect leaves it
    // at 0 and never reads it.
    if (repeating_) period_ = duration_ + pause;
}

void gcBot_ElementsEffect_Cell::start() {
    for (gcElement* cell : cells_) cell->playEffect(animation_);
    elapsed_ = 0.0f;
}

int gcBot_ElementsEffect_Cell::tick(float dt) {
    elapsed_ += dt;
    if (repeating_) {
        // start replays on every cell and resets elapsed to zero, so any overshoot past the period
        // is dropped.
        if (elapsed_ >= period_) start();
        return 0;
    }
    if (elapsed_ < duration_) return 0;
    // The cells are stopped and the bot completed before DONE is returned.
    finish();
    return KAD::DONE;
}

void gcBot_ElementsEffect_Cell::finish() {
    for (gcElement* cell : cells_) cell->effectAnimation.playing = false;
    complete();
}

}  // namespace nonograms
