#pragma once
// Fades a GUI subtree in: hidden from the moment the bot is made, shown at
// its start, then its alpha runs from 0 to 1 over the duration. The bot
// stays in its list with the fade complete until the list is cleared.

#include "engine/bots/KCBot.h"
#include "engine/gui/KC_GUI_OBJECT.h"

namespace KAD {

class KCBot_GuiShow : public KCBot {
public:
    KCBot_GuiShow(float duration, KC_GUI_OBJECT* target, float startDelay = 0.0f);

    void start() override;
    int tick(float dt) override;
    // Shown at full alpha.
    void finish() override;

private:
    float duration_;
    KC_GUI_OBJECT* target_;
};

}  // namespace KAD
