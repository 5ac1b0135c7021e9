#pragma once
// Plays an animation on one cell after another in random order, one cell per
// interval, in rounds: each round is a new shuffle of the cells the source
// holds at that moment, so cells that join a live set (the cells opened so
// far) take part from the next round on. A limited effect ends with the
// round in which its run time passed the limit.

#include "engine/bots/KCBot.h"
#include "game/puzzle/gcElement.h"

#include <memory>
#include <random>

namespace nonograms {

class gcBot_ElementsEffect_Random : public KAD::KCBot {
public:
    // Follows a live set, read again at every round and at the finish; the
    // set must outlive the effect (a set of the process).
    // runLimit <= 0 runs until finished; interval: seconds between two cells.
    static std::unique_ptr<gcBot_ElementsEffect_Random> following(const KAD::G_ANIMATION& animation,
                                                                  const gcCellList& source, float runLimit, float delay,
                                                                  float interval, std::mt19937& random);
    // Keeps its own copy of a list that lives no longer than the command.
    static std::unique_ptr<gcBot_ElementsEffect_Random> copying(const KAD::G_ANIMATION& animation, gcCellList cells,
                                                                float runLimit, float delay, float interval,
                                                                std::mt19937& random);

    int tick(float dt) override;
    // The cells of the source stop showing the effect.
    void finish() override;

    float runTime() const { return runTime_; }
    std::size_t pending() const { return pending_.size(); }

private:
    // `source` is null to follow the own cells.
    gcBot_ElementsEffect_Random(const KAD::G_ANIMATION& animation, const gcCellList* source, gcCellList ownCells,
                                float runLimit, float delay, float interval, std::mt19937& random);
    void shuffle();
    void reachNext();

    const KAD::G_ANIMATION& animation_;
    gcCellList ownCells_;
    const gcCellList& source_;
    std::mt19937& random_;
    bool repeating_;
    float runLimit_;
    float interval_;
    float stepClock_ = 0.0f;
    float runTime_ = 0.0f;
    gcCellList pending_;
};

}  // namespace nonograms
