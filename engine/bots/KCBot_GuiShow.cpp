/*
 * Fades a GUI subtree in. The constructor hides it at alpha 0. start makes it visible and adds a
 * child lerp from 0 to 1 that writes each value to the whole subtree. tick waits for the children
 * to empty, then lets finish set the end state.
 */
#include "engine/bots/KCBot_GuiShow.h"

#include "engine/bots/KCBot_Lerp.h"

namespace KAD {

KCBot_GuiShow::KCBot_GuiShow(float duration, KC_GUI_OBJECT* target, float startDelay)
    : KCBot(startDelay), duration_(duration), target_(target) {
    target_->setVisibleTree(false);
    target_->setAlphaTree(0.0f);
}

void KCBot_GuiShow::start() {
    target_->setVisibleTree(true);
    target_->setAlphaTree(0.0f);
    // The lambda captures a copy of the GUI pointer, not this, so each call reaches the target
    // object directly.
    KC_GUI_OBJECT* target = target_;
    children().add(std::make_unique<KCBot_LerpTick<float>>(duration_, 0.0f, 1.0f, 0.0f,
                                                           [target](const float& a) { target->setAlphaTree(a); }));
}

int KCBot_GuiShow::tick(float /*dt*/) {
    // This returns 0 while the fade child is still listed. Once children() is empty, finish pins
    // visibility and full alpha, and the bot answers DONE.
    if (!children().empty()) return 0;
    finish();
    return DONE;
}

void KCBot_GuiShow::finish() {
    target_->setVisibleTree(true);
    target_->setAlphaTree(1.0f);
    complete();
}

}  // namespace KAD
