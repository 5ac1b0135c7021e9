#pragma once
// Plays one animation as the effect of a group of cells, all at once: once
// (the cells stop showing it after one run of its frames, even when it
// loops), or over and over with a pause between the runs.

#include "engine/bots/KCBot.h"
#include "game/puzzle/gcElement.h"

namespace nonograms {

class gcBot_ElementsEffect_Cell : public KAD::KCBot {
public:
    // repeat <= 0 repeats until finished; pause: seconds between the runs.
    gcBot_ElementsEffect_Cell(const KAD::G_ANIMATION& animation, gcCellList cells, float repeat, float delay,
                              float pause);

    void start() override;
    int tick(float dt) override;
    // The cells stop showing the effect.
    void finish() override;

    float duration() const { return duration_; }
    float period() const { return period_; }
    bool repeating() const { return repeating_; }

private:
    KAD::G_ANIMATION animation_;
    float duration_;
    float period_ = 0.0f;
    float elapsed_ = 0.0f;
    bool repeating_;
    gcCellList cells_;
};

// Seconds of one run of an animation's frames; 0 for one without a frame rate.
float playTime(const KAD::G_ANIMATION& animation);

}  // namespace nonograms
