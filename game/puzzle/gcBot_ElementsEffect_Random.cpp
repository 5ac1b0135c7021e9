/*
 * Plays an animation on cells in shuffled rounds, one cell per tick at most, and only once
 * interval seconds have gathered. The two factories choose whether source_ refers to an outside
 * live list or to ownCells_. shuffle copies the source into pending_, reachNext takes cells from
 * its back, and tick starts a new round whenever pending_ runs out, until the run limit has been
 * passed.
 */
#include "game/puzzle/gcBot_ElementsEffect_Random.h"

#include <algorithm>

namespace nonograms {

std::unique_ptr<gcBot_ElementsEffect_Random> gcBot_ElementsEffect_Random::following(const KAD::G_ANIMATION& animation,
                                                                                    const gcCellList& source,
                                                                                    float runLimit, float delay,
                                                                                    float interval,
                                                                                    std::mt19937& random) {
    return std::unique_ptr<gcBot_ElementsEffect_Random>(
        new gcBot_ElementsEffect_Random(animation, &source, {}, runLimit, delay, interval, random));
}

std::unique_ptr<gcBot_ElementsEffect_Random> gcBot_ElementsEffect_Random::copying(const KAD::G_ANIMATION& animation,
                                                                                  gcCellList cells, float runLimit,
                                                                                  float delay, float interval,
                                                                                  std::mt19937& random) {
    return std::unique_ptr<gcBot_ElementsEffect_Random>(
        new gcBot_ElementsEffect_Random(animation, nullptr, std::move(cells), runLimit, delay, interval, random));
}

// source_ may refer to ownCells_ only because ownCells_ is declared, and so constructed, before
// it.
gcBot_ElementsEffect_Random::gcBot_ElementsEffect_Random(const KAD::G_ANIMATION& animation, const gcCellList* source,
                                                         gcCellList ownCells, float runLimit, float delay,
                                                         float interval, std::mt19937& random)
    : KCBot(delay),
      animation_(animation),
      ownCells_(std::move(ownCells)),
      source_(source != nullptr ? *source : ownCells_),
      random_(random),
      repeating_(!(runLimit > 0.0f)),
      runLimit_(runLimit),
      interval_(interval) {
    // The first round is shuffled at construction, so pending_ is full before the first tick.
    shuffle();
}

void gcBot_ElementsEffect_Random::shuffle() {
    // pending_ is a copy, so later changes to a live source reach only the next round.
    pending_ = source_;
    std::shuffle(pending_.begin(), pending_.end(), random_);
}

// A cell that left the live set since the shuffle (an undone opening, a
// cleared field) is passed over: only cells of the source are touched.
void gcBot_ElementsEffect_Random::reachNext() {
    gcElement* cell = pending_.back();
    pending_.pop_back();
    // A linear search of the source is made for each cell reached.
    if (std::find(source_.begin(), source_.end(), cell) != source_.end()) cell->playEffect(animation_);
}

// At most one cell per tick, however long the tick.
int gcBot_ElementsEffect_Random::tick(float dt) {
    stepClock_ += dt;
    if (stepClock_ >= interval_ && !pending_.empty()) {
        // runTime_ grows only by the clock at each step. For example, with interval 0.5 and ticks
        // of 0.2, the third tick brings the clock to 0.6, runTime_ gains 0.6 and the clock
        // restarts at zero; time waited after a round's last step is not counted.
        runTime_ += stepClock_;
        stepClock_ = 0.0f;
        reachNext();
    }
    if (!pending_.empty()) return 0;
    // With runLimit 3, a round ending at runTime 2.4 is followed by a new shuffle, while one
    // ending at 3.2 finishes the effect; the check is made only once a round is used up.
    if (repeating_ || runLimit_ >= runTime_) {
        shuffle();
        return 0;
    }
    finish();
    return KAD::DONE;
}

void gcBot_ElementsEffect_Random::finish() {
    // The stop reaches the source's present cells, whatever was left in pending_.
    for (gcElement* cell : source_) cell->effectAnimation.playing = false;
    complete();
}

}  // namespace nonograms
