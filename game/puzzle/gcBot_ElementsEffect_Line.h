#pragma once
// Sweeps an animation diagonally across a group of cells: a segment through
// the first cell, running from lower left to upper right, moves towards the
// lower right, and each cell whose diagonal it crosses starts the effect.
// The sweep never ends by itself; its segment rests at the end until the
// effect is deleted.

#include "engine/bots/KCBot.h"
#include "engine/graphics/KGraphicsTypes.h"
#include "game/puzzle/gcElement.h"

namespace nonograms {

class gcBot_ElementsEffect_Line : public KAD::KCBot {
public:
    // duration <= 0 sweeps for 5 seconds. The cells must not be empty.
    gcBot_ElementsEffect_Line(const KAD::G_ANIMATION& animation, gcCellList cells, float duration, float delay);

    int tick(float dt) override;
    void finish() override {}

    float duration() const { return duration_; }
    const KAD::KS_VECTOR2& segmentStart() const { return p1_; }
    const KAD::KS_VECTOR2& segmentEnd() const { return p2_; }
    std::size_t remaining() const { return remaining_.size(); }

private:
    bool crosses(const gcElement& cell) const;

    const KAD::G_ANIMATION& animation_;
    KAD::KS_VECTOR2 p1_;
    KAD::KS_VECTOR2 p2_;
    float duration_;
    gcCellList remaining_;
};

}  // namespace nonograms
