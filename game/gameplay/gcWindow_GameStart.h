#pragma once
// The window shown as a level begins ("GP_Start"): the level's number and a
// tip picked at random. The level waits, paused, until the window has gone;
// then the level's tutorial, if it has one, begins.

#include "engine/core/KCPropertyMap.h"
#include "engine/windows/KCWindow.h"
#include "game/gameplay/gcWindowLabels.h"

#include <cstdint>
#include <string>

namespace nonograms {

class gcWindow_GameStart : public KAD::KCWindow {
public:
    static constexpr int CLOSE_ID = 1;
    static constexpr int LEVEL_LABEL = 2;
    static constexpr int TIP_LABEL = 3;

    // The tip's key among n tips for a generator seeded with seed: the
    // seeded generator advances once and its value picks among all n (the
    // generator's new state is stored back into seed). -1 without tips.
    static int pickTip(std::uint32_t& seed, int n);

    void onGuiLoaded(const pugi::xml_node& gui) override;
    void readSettings(const pugi::xml_node& settings) override;
    void onBeforeShow() override;
    void onHidden() override;
    void onCommand(int id) override;

    const KAD::KCPropertyMap& tips() const { return tips_; }
    // The key of the tip shown last, -1 for none.
    int shownTip() const { return shownTip_; }

private:
    void showTip();

    KAD::KCPropertyMap tips_;
    gcTemplateLabel levelLabel_;
    int shownTip_ = -1;
};

}  // namespace nonograms
