#pragma once
// Fades a GUI subtree out: its alpha runs from 1 to 0 over the duration; a
// duration of 0 hides it at once. The bot stays in its list with the fade
// complete until the list is cleared.

#include "engine/bots/KCBot.h"
#include "engine/gui/KC_GUI_OBJECT.h"

namespace KAD {

class KCBot_GuiHide : public KCBot {
public:
    KCBot_GuiHide(float duration, KC_GUI_OBJECT* target, float startDelay = 0.0f);

    void start() override;
    int tick(float dt) override;
    // Hidden at alpha 0.
    void finish() override;

private:
    float duration_;
    KC_GUI_OBJECT* target_;
};

}  // namespace KAD
