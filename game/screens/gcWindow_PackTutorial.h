#pragma once
// The tutorial screen ("Tutorial"): the tutorial packs in a paged grid. Every
// tutorial pack can be entered; there is nothing to buy or to unlock.

#include "game/screens/gcWindow_Pack.h"

namespace nonograms {

class gcWindow_PackTutorial : public gcWindow_Pack {
public:
    static constexpr const char* TITLE_WINDOW = "Tutorial_Title";

    gcWindow_PackTutorial();

protected:
    void choosePack(KCPack& pack) override { enterPack(pack); }
    void showPackStates() override {}
};

}  // namespace nonograms
