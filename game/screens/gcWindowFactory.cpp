/*
 * Registers the game's window classes under the type names that window files use. It also installs
 * a fallback that builds two engine window types by name when nothing registered matches. The
 * registrations run through KAD_REGISTER_WINDOW at namespace scope. The fallback table is searched
 * in order and gives null for an unknown type. gcInstallWindowFactory hands the manager a callback
 * bound to a file-level Factory object that lives for the whole program.
 */
#include "game/screens/gcWindowFactory.h"

#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindowRegistry.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "engine/windows/KCWindow_Editbox.h"
#include "engine/windows/KCWindow_Simple.h"
#include "game/gameplay/gcWindow_BarHealth.h"
#include "game/gameplay/gcWindow_BarMoney.h"
#include "game/gameplay/gcWindow_GameFinish.h"
#include "game/gameplay/gcWindow_GameMenu.h"
#include "game/gameplay/gcWindow_GameStart.h"
#include "game/gameplay/gcWindow_TutorialStep.h"
#include "game/screens/gcWindow_ConfirmEx.h"
#include "game/screens/gcWindow_Help.h"
#include "game/screens/gcWindow_HelpEx.h"
#include "game/screens/gcWindow_Level.h"
#include "game/screens/gcWindow_NoHearts.h"
#include "game/screens/gcWindow_Options.h"
#include "game/screens/gcWindow_Pack.h"
#include "game/screens/gcWindow_PackTutorial.h"
#include "game/screens/gcWindow_Players.h"
#include "game/screens/gcWindow_Shop.h"
#include "game/screens/gcWindow_Sidebar.h"
#include "game/screens/gcWindow_Title.h"
#include "game/screens/gcWindow_TitleTop.h"
#include "game/screens/gcWindow_Trophy.h"
#include "game/screens/gcWindow_TrophyGet.h"

#include <string_view>

namespace nonograms {

using KAD::KCWindow_Confirm;
// The string is the type name the class is registered under, and it need not resemble the class
// name, as with gcWindow_BarMoney under "GG_WINDOW_SUNIME".
KAD_REGISTER_WINDOW(KCWindow_Confirm, "G_WINDOW_CONFIRM")
KAD_REGISTER_WINDOW(gcWindow_ConfirmEx, "GG_WINDOW_CONFIRM_EX")
KAD_REGISTER_WINDOW(gcWindow_Pack, "TWindow_Pack")
KAD_REGISTER_WINDOW(gcWindow_PackTutorial, "TWindow_PackTutorial")
KAD_REGISTER_WINDOW(gcWindow_Level, "GG_WINDOW_LEVEL")
KAD_REGISTER_WINDOW(gcWindow_NoHearts, "GG_WINDOW_NO_HEARTS")
KAD_REGISTER_WINDOW(gcWindow_Shop, "GG_WINDOW_SHOP")
KAD_REGISTER_WINDOW(gcWindow_Trophy, "GG_WINDOW_TROPHY")
KAD_REGISTER_WINDOW(gcWindow_TrophyGet, "GG_WINDOW_TROPHY_GET")
KAD_REGISTER_WINDOW(gcWindow_GameStart, "TWindow_GameStart")
KAD_REGISTER_WINDOW(gcWindow_GameMenu, "TWindow_GameMenu")
KAD_REGISTER_WINDOW(gcWindow_GameFinish, "TWindow_GameFinish")
KAD_REGISTER_WINDOW(gcWindow_BarHealth, "GG_WINDOW_HEALTH")
KAD_REGISTER_WINDOW(gcWindow_BarMoney, "GG_WINDOW_SUNIME")
KAD_REGISTER_WINDOW(gcWindow_TutorialStep, "TWindow_TutorialStep")
KAD_REGISTER_WINDOW(gcWindow_Title, "GG_WINDOW_TITLE")
KAD_REGISTER_WINDOW(gcWindow_TitleTop, "GG_WINDOW_TITLE_TOP")
KAD_REGISTER_WINDOW(gcWindow_Players, "GG_WINDOW_PLAYERS")
KAD_REGISTER_WINDOW(gcWindow_Sidebar, "WindowSidebar")
KAD_REGISTER_WINDOW(gcWindow_Help, "GG_WINDOW_HELP")
KAD_REGISTER_WINDOW(gcWindow_HelpEx, "TWindow_HelpEx")
KAD_REGISTER_WINDOW(gcWindow_Options, "GG_WINDOW_OPTIONS")

namespace {

struct FallbackClass {
    std::string_view type;
    KAD::KWindowConstructor construct;
};

// Types here are matched by exact string comparison; adding one takes another row with its
// constructWindow instantiation.
constexpr FallbackClass kFallbackClasses[] = {
    {"G_WINDOW_EDITBOX", &KAD::constructWindow<KAD::KCWindow_Editbox>},
    {"G_WINDOW_SIMPLE", &KAD::constructWindow<KAD::KCWindow_Simple>},
};

// The manager's callbacks are an object and a member function.
struct Factory {
    // This forwards to the free function, so the table is the only place fallback types are
    // listed.
    std::unique_ptr<KAD::KCWindow> create(const std::string& type) { return gcCreateFallbackWindow(type); }
};
// The object has static storage, so the pointer given to the manager stays valid for the program's
// run.
Factory gFactory;

}  // namespace

std::unique_ptr<KAD::KCWindow> gcCreateFallbackWindow(const std::string& type) {
    for (const FallbackClass& entry : kFallbackClasses) {
        if (entry.type == type) return entry.construct();
    }
    // The result is null for any type that matches no row.
    return nullptr;
}

void gcInstallWindowFactory(KAD::KCWindowManager& manager) {
    manager.setFallbackFactory(KAD::KCWindowManager::FallbackFactory(&gFactory, &Factory::create));
}

}  // namespace nonograms
