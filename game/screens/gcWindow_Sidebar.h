#pragma once
// The menu bar's side bar and its "Back" window: Packs 2, Trophies 3,
// Options 4, Back 5, Shop 6, Tutorial 8 and the offer wall 9. A screen that
// is already shown is not opened again. Back leaves the level selection for
// the packs it came from (the tutorial's packs for a tutorial pack) and any
// other menu screen for the title, behind the fade.

#include "engine/windows/KCWindow.h"
#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

class gcWindow_Sidebar : public KAD::KCWindow {
public:
    static constexpr int PACKS = 2;
    static constexpr int TROPHIES = 3;
    static constexpr int OPTIONS = 4;
    static constexpr int BACK = 5;
    static constexpr int SHOP = 6;
    static constexpr int TUTORIAL = 8;
    static constexpr int OFFERWALL = 9;

    void onCommand(int id) override;

private:
    // Opens the screen unless its main window is already shown.
    static void switchTo(gcScreen screen, const char* window);
    static void back();
};

}  // namespace nonograms
