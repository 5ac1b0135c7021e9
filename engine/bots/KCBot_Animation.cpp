/*
 * Drives a G_ANIMATION through the bot cycle: it is started once the start delay has passed, then
 * updated on each tick until its playing flag clears.
 */
#include "engine/bots/KCBot_Animation.h"

#include "engine/graphics/G_ANIMATION.h"

namespace KAD {

KCBot_Animation::KCBot_Animation(G_ANIMATION* target, float startDelay) : KCBot(startDelay), target_(target) {}

void KCBot_Animation::start() {
    if (target_ != nullptr) target_->start();
}

int KCBot_Animation::tick(float) {
    // A null target makes the bot end on its first tick.
    if (target_ == nullptr) return DONE;
    target_->update();
    return target_->playing ? 0 : DONE;
}

}  // namespace KAD
