/*
 * Fades a GUI object's tree alpha from 1 to 0 over the duration, using a child lerp bot. It then
 * hides the tree and runs the completion callback.
 */
#include "engine/bots/KCBot_GuiHide.h"

#include "engine/bots/KCBot_Lerp.h"

namespace KAD {

KCBot_GuiHide::KCBot_GuiHide(float duration, KC_GUI_OBJECT* target, float startDelay)
    : KCBot(startDelay), duration_(duration), target_(target) {}

void KCBot_GuiHide::start() {
    // A zero duration hides the tree at once, and the first tick then finds no children and
    // finishes.
    if (duration_ == 0.0f) {
        target_->setAlphaTree(0.0f);
        target_->setVisibleTree(false);
        return;
    }
    target_->setAlphaTree(1.0f);
    // The pointer is copied so that the lambda captures the target by value and not this.
    KC_GUI_OBJECT* target = target_;
    children().add(std::make_unique<KCBot_LerpTick<float>>(duration_, 1.0f, 0.0f, 0.0f,
                                                           [target](const float& a) { target->setAlphaTree(a); }));
}

int KCBot_GuiHide::tick(float /*dt*/) {
    // The bot waits while the fade child is still in the list; once it has gone, the tree is
    // hidden and the completion callback runs.
    if (!children().empty()) return 0;
    finish();
    return DONE;
}

void KCBot_GuiHide::finish() {
    target_->setAlphaTree(0.0f);
    target_->setVisibleTree(false);
    complete();
}

}  // namespace KAD
