#pragma once
// Plays an animation from its start until it stops by itself.

#include "engine/bots/KCBot.h"

namespace KAD {

class G_ANIMATION;

class KCBot_Animation : public KCBot {
public:
    explicit KCBot_Animation(G_ANIMATION* target, float startDelay = 0.0f);

    void start() override;
    // DONE, without completion callback, once the animation stopped playing.
    int tick(float dt) override;
    void finish() override {}

private:
    G_ANIMATION* target_;
};

}  // namespace KAD
