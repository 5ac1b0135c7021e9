/*
 * Turns the side bar's buttons into screen switches or opened windows. Screen buttons go through
 * switchTo, which does nothing while the target's main window is shown. Back returns from the
 * level list to the pack group of the current pack; from anywhere else it fades back to the title.
 */
#include "game/screens/gcWindow_Sidebar.h"

#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcFadeTransition.h"
#include "game/progression/gcProgression.h"

namespace nonograms {

void gcWindow_Sidebar::onCommand(int id) {
    switch (id) {
        case PACKS:
            switchTo(gcScreen::PACKS, "Packs");
            break;
        case TROPHIES:
            switchTo(gcScreen::TROPHIES, "Trophy");
            break;
        case OPTIONS:
            gameAccess()->windowManager().openWindow("Options");
            break;
        case BACK:
            back();
            break;
        case SHOP:
            gameAccess()->windowManager().openWindow("Shop");
            break;
        case TUTORIAL:
            switchTo(gcScreen::TUTORIAL, "Tutorial");
            break;
        case OFFERWALL:
            gameAccess()->windowManager().openWindow("Offerwall");
            break;
        default:
            break;
    }
}

void gcWindow_Sidebar::switchTo(gcScreen screen, const char* window) {
    // A press for a screen that is already shown leaves it as it is.
    if (gameAccess()->windowManager().findShownWindow(window) != nullptr) return;
    gameAccess()->showScreen(screen, false);
}

void gcWindow_Sidebar::back() {
    gcGameAccess& game = *gameAccess();
    if (game.windowManager().findShownWindow("Levels") != nullptr) {
        const KCPack* pack = game.progression().packs().currentPack();
        // With no current pack, Back counts it as a regular pack and shows the Packs screen.
        game.showScreen(pack != nullptr && pack->group == KCPack::TUTORIAL ? gcScreen::TUTORIAL : gcScreen::PACKS,
                        false);
        return;
    }
    // The lambda captures nothing and reaches the game through the global gameAccess once the fade
    // covers the screen.
    gcRunBehindFade(game.windowManager(), [] { gameAccess()->returnToTitle(); });
}

}  // namespace nonograms
