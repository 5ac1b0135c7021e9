#pragma once
// Moves a transform in a straight line between two points (only x and y).

#include "engine/bots/KCBot.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

namespace KAD {

class KCBot_Move : public KCBot {
public:
    // Puts the target on `from` at once.
    KCBot_Move(KS_TRANSFORM3_AUTO* target, const glm::vec3& from, const glm::vec3& to, float duration,
               float startDelay = 0.0f);

    int tick(float dt) override;
    void finish() override;

private:
    KS_TRANSFORM3_AUTO* target_;
    glm::vec3 from_, to_;
    float duration_, elapsed_ = 0.0f;
};

}  // namespace KAD
