#pragma once
// A help page set that leads on: its "settings" name, by "param" entries,
// the elements that close it and open another help set ("gui_solving",
// "gui_gameplay", "gui_tips"), the options ("gui_close") or the help's first
// set ("gui_back"). The set named "Help_Solving" starts the tutorial when
// one of its pages is chosen. Escape goes back as "gui_back" does, or
// closes as "gui_close" does.

#include "engine/core/KCPropertyMap.h"
#include "game/screens/gcWindow_Help.h"

namespace nonograms {

class gcWindow_HelpEx : public gcWindow_Help {
public:
    static constexpr const char* SOLVING = "Help_Solving";

    void readSettings(const pugi::xml_node& settings) override;
    void onCommand(int id) override;
    bool onEscape() override;
    void itemChosen(KAD::KCPagesItem* item) override;

    const KAD::KCPropertyMap& settings() const { return settings_; }

private:
    // The element named by the setting, when the window has one.
    bool named(const char* key, int id) const;
    void startTutorial();

    KAD::KCPropertyMap settings_;
};

}  // namespace nonograms
