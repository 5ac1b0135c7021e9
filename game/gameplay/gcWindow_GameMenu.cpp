/*
 * Runs the in-level pause menu. Showing it pauses play, and each button resumes, asks before
 * restarting or leaving, or opens the options or shop window. The confirm dialogs call back into
 * onRestartAnswer or onLeaveAnswer, which take a heart before acting. Leaving hides the menu and
 * returns to the menus behind a fade. Levels in a tutorial pack use their own confirm texts.
 */
#include "game/gameplay/gcWindow_GameMenu.h"

#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcCurrentLevel.h"
#include "game/gameplay/gcFadeTransition.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"

namespace nonograms {

namespace {

// The confirm name is chosen on each press, so a level in a tutorial pack gets the tutor variants.
const char* restartConfirm() { return gcInTutorialPack() ? "Confirm_Restart_Level_Tutor" : "Confirm_Restart_Level"; }
const char* leaveConfirm() { return gcInTutorialPack() ? "Confirm_Close_Lvl_Tutor" : "Confirm_Close_Lvl"; }

}  // namespace

void gcWindow_GameMenu::onBeforeShow() {
    if (gcGameAccess* game = gameAccess()) game->sendMessage("gameplay::pause");
}

// A restart costs a heart, so it is offered only while there is one to pay.
void gcWindow_GameMenu::onShowStarted() {
    KAD::KC_GUI_OBJECT* restart = gui().find(RESTART_ID);
    if (restart == nullptr) return;
    gcGameAccess* game = gameAccess();
    const gcPlayer* player = game != nullptr ? game->progression().current() : nullptr;
    // With no player, for instance when no game is reachable, the button stays disabled.
    restart->setEnabled(player != nullptr && player->health.count >= 1);
}

void gcWindow_GameMenu::onCommand(int id) {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    KAD::KCWindowManager& windows = game->windowManager();
    switch (id) {
        case RESUME_ID:
            hide();
            game->sendMessage("gameplay::resume");
            break;
        case RESTART_ID:
            windows.openConfirm(restartConfirm(), this, &gcWindow_GameMenu::onRestartAnswer);
            break;
        case LEAVE_ID:
            windows.openConfirm(leaveConfirm(), this, &gcWindow_GameMenu::onLeaveAnswer);
            break;
        case OPTIONS_ID:
            game->openWindow("Options");
            break;
        case SHOP_ID:
            game->openWindow("Shop");
            break;
        default:
            break;
    }
}

// The menu paused the level; the restarted level plays on.
void gcWindow_GameMenu::onRestartAnswer(bool confirmed) {
    if (!confirmed) return;
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    // The heart is paid before the level restarts and play resumes.
    game->takeHeart();
    game->sendMessage("gameplay::restart");
    game->sendMessage("gameplay::resume");
    hide();
}

// Only a yes leaves: a no or the close button keeps the level and the heart.
void gcWindow_GameMenu::onLeaveAnswer(bool confirmed) {
    gcGameAccess* game = gameAccess();
    if (!confirmed || game == nullptr) return;
    game->takeHeart();
    // The heart is paid at once, while the hide and the return to the menus wait until the fade
    // has covered the screen.
    gcRunBehindFade(game->windowManager(), [this] {
        hide();
        if (gcGameAccess* access = gameAccess()) access->returnToMenus();
    });
}

}  // namespace nonograms
