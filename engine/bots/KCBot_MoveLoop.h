#pragma once
// Moves a transform back and forth between two points for ever, one child
// move per leg, waiting a delay between legs. Its completion callback runs at
// the end of every leg; finish ends the loop at the next tick.

#include "engine/bots/KCBot.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

namespace KAD {

class KCBot_MoveLoop : public KCBot {
public:
    KCBot_MoveLoop(KS_TRANSFORM3_AUTO* target, const glm::vec3& begin, const glm::vec3& end, float duration,
                   float legDelay, float startDelay = 0.0f);

    void start() override;
    int tick(float dt) override;
    void finish() override;

private:
    void startLeg(const glm::vec3& from, float delay);
    void onLegEnd();

    KS_TRANSFORM3_AUTO* target_;
    glm::vec3 begin_, end_, goal_;
    float duration_, legDelay_;
};

}  // namespace KAD
