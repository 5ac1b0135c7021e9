#pragma once
// The levels screen ("Levels"): the levels of the current pack in a paged
// grid, laid out by the pack's own page layout. Each level shows closed or
// open with its number, its stars, its best time and, once won, its picture.
// Choosing an open level fades the screen out and starts the level; with no
// hearts left, a level of a regular pack offers the shop instead.

#include "engine/core/KCPropertyMap.h"
#include "engine/gui/KIPagesDelegate.h"
#include "engine/windows/KCWindow.h"
#include "game/screens/gcLevelPicture.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>

namespace KAD {
class KCPages;
}

namespace nonograms {

class KCLevel;
class KCPack;

class gcWindow_Level : public KAD::KCWindow, public KAD::KIPagesDelegate {
public:
    static constexpr const char* TITLE_WINDOW = "Level_Title";
    static constexpr const char* NO_HEARTS_WINDOW = "confirm_health_is_empty";
    static constexpr const char* SHOP_WINDOW = "Shop";
    static constexpr const char* FADE_WINDOW = "Fade_Transition";
    // Settings: the id of the page-number widget bound to the grid.
    static constexpr const char* PAGINATION = "gui_pagination";

    gcWindow_Level();
    ~gcWindow_Level() override;

    // Child "level_item": the tile of a level whose pack gives it no layout
    // of its own (an item element: "GUI" and "property").
    void readAttributes(const pugi::xml_node& element) override;
    void readSettings(const pugi::xml_node& settings) override;
    void onBeforeShow() override;
    void onShown() override;
    void onBeforeHide() override;
    void onHidden() override;
    void refresh() override;
    void renderOverlay() override;
    void onCommand(int /*id*/) override {}

    std::unique_ptr<KAD::KCPagesItem> createItem(const pugi::xml_node& element, int index) override;
    void itemChosen(KAD::KCPagesItem* item) override;

    // Null while the window is not shown.
    KAD::KCPages* grid() const { return grid_; }
    KCPack* pack() const { return pack_; }
    const std::string& lastChosen() const { return lastChosen_; }
    const KAD::KCPropertyMap& settings() const { return settings_; }

private:
    void buildGrid(KCPack& pack);
    void showLevel(KCLevel& level);
    void showPicture(KCLevel& level, bool won);
    void startChosenLevel();
    void onFadeShown(KAD::KCWindow* fade);
    void onNoHeartsAnswer(bool confirmed);

    KAD::KCPropertyMap settings_;
    pugi::xml_document levelItem_;
    KAD::KCPages* grid_ = nullptr;  // one of the window's children while shown
    KCPack* pack_ = nullptr;
    std::string lastChosen_;
    KAD::Closure<void(KAD::KCWindow*)> fadeFollower_;  // the fade's own follower, given back after the fade
    std::map<const KCLevel*, std::unique_ptr<gcLevelPicture>> pictures_;
};

}  // namespace nonograms
