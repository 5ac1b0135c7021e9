/*
 * Drives the title screen. Play and Options run directly when a profile exists; otherwise
 * newProfile_ asks for a name and calls the same method once the profile is made. Play fades out,
 * hides the title and shows the packs. Exit and Escape share one confirmation, and a yes stops the
 * engine loop.
 */
#include "game/screens/gcWindow_Title.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcFadeTransition.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"

namespace nonograms {

namespace {

bool hasProfile() { return gameAccess()->progression().current() != nullptr; }

}  // namespace

// The greeting bar opens before the title shows and closes before it hides, so it appears only
// with the title.
void gcWindow_Title::onBeforeShow() { gameAccess()->windowManager().openWindow(TOP_WINDOW); }

void gcWindow_Title::onBeforeHide() { gameAccess()->windowManager().closeWindow(TOP_WINDOW, true); }

void gcWindow_Title::onCommand(int id) {
    switch (id) {
        case PLAY:
            if (hasProfile()) {
                play();
            } else {
                newProfile_.ask({this, &gcWindow_Title::play});
            }
            break;
        case OPTIONS:
            if (hasProfile()) {
                openOptions();
            } else {
                newProfile_.ask({this, &gcWindow_Title::openOptions});
            }
            break;
        case EXIT:
            gameAccess()->windowManager().openConfirm(EXIT_WINDOW, this, &gcWindow_Title::exitAnswered);
            break;
        default:
            break;
    }
}

bool gcWindow_Title::onEscape() {
    onCommand(EXIT);
    return true;
}

void gcWindow_Title::play() {
    // The packs are entered from the fade callback, so the title hides and the packs screen opens
    // behind the fade.
    gcRunBehindFade(gameAccess()->windowManager(), [this] { enterPacks(); });
}

void gcWindow_Title::enterPacks() {
    hide(true);
    gameAccess()->showScreen(gcScreen::PACKS, false);
}

void gcWindow_Title::openOptions() { gameAccess()->windowManager().openWindow(OPTIONS_WINDOW); }

void gcWindow_Title::exitAnswered(bool confirmed) {
    // A refusal leaves everything as it was.
    if (confirmed) KAD::engineState().running = false;
}

}  // namespace nonograms
