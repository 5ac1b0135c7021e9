/*
 * Each command id is matched against the ids the window's "param" settings give for the keys in
 * kLinks; a match hides this window and opens the linked one. Escape runs whichever of the back or
 * close commands is set, and choosing a page in the solving set starts the tutorial behind a fade.
 */
#include "game/screens/gcWindow_HelpEx.h"

#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcFadeTransition.h"
#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

namespace {

struct Link {
    const char* key;
    const char* window;
};

// Only the first link whose setting matches the id is followed, so if two keys give the same id,
// the earlier entry wins.
constexpr Link kLinks[] = {
    {"gui_solving", "Help_Solving"},
    {"gui_gameplay", "Help_Gameplay"},
    {"gui_tips", "Help_TipsTricks"},
    {"gui_close", "Options"},
    {"gui_back", "Help"},
};

}  // namespace

void gcWindow_HelpEx::readSettings(const pugi::xml_node& settings) { settings_.load(settings); }

bool gcWindow_HelpEx::named(const char* key, int id) const {
    const KAD::KCProperty* entry = settings_.find(key);
    return entry != nullptr && entry->asInt == id;
}

void gcWindow_HelpEx::onCommand(int id) {
    for (const Link& link : kLinks) {
        if (!named(link.key, id)) continue;
        hide();
        gameAccess()->windowManager().openWindow(link.window);
        return;
    }
}

bool gcWindow_HelpEx::onEscape() {
    // "gui_back" is tried before "gui_close", so a window with both goes back. With neither set,
    // escape returns false and is left unhandled.
    for (const char* key : {"gui_back", "gui_close"}) {
        const KAD::KCProperty* entry = settings_.find(key);
        if (entry == nullptr) continue;
        runCommand(entry->asInt);
        return true;
    }
    return false;
}

void gcWindow_HelpEx::itemChosen(KAD::KCPagesItem*) {
    if (name() == SOLVING) gcRunBehindFade(gameAccess()->windowManager(), [this] { startTutorial(); });
}

void gcWindow_HelpEx::startTutorial() {
    KAD::KCWindowManager& windows = gameAccess()->windowManager();
    for (const char* shown : {"GP_Menu", "Title"}) windows.closeWindow(shown, true);
    hide(true);
    gameAccess()->showScreen(gcScreen::TUTORIAL, false);
}

}  // namespace nonograms
