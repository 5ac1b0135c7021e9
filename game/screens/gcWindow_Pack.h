#pragma once
// The packs screen ("Packs"): the regular packs in a paged grid, each shown
// open or closed, with its stars won, the stars that open it, or its lock and
// price. The window is the grid's delegate: a chosen pack leads to its levels,
// explains why it is closed, or offers the purchase. The tutorial screen is
// the same window over the tutorial packs, without states or purchases.

#include "engine/gui/KIPagesDelegate.h"
#include "engine/windows/KCWindow.h"
#include "game/progression/KCPack.h"

#include <memory>
#include <string>

namespace KAD {
class KCPages;
}

namespace nonograms {

class gcWindow_Pack : public KAD::KCWindow, public KAD::KIPagesDelegate {
public:
    static constexpr const char* TITLE_WINDOW = "Pack_Title";
    static constexpr const char* CLOSED_WINDOW = "confirm_pack_is_close";
    static constexpr const char* BUY_WINDOW = "confirm_pack_buy";
    static constexpr const char* NO_MONEY_WINDOW = "confirm_pack_buy_dont_have_money";

    gcWindow_Pack();
    ~gcWindow_Pack() override;

    // Child "pages": "file" names the grid definition, "gui" the id of the
    // page-number widget in the window's layout.
    void readAttributes(const pugi::xml_node& element) override;
    void onGuiLoaded(const pugi::xml_node& gui) override;
    void onBeforeShow() override;
    void onShown() override;
    void onBeforeHide() override;
    void refresh() override;
    void onCommand(int /*id*/) override {}

    // The grid shows the packs of the pack list; it builds none of its own.
    std::unique_ptr<KAD::KCPagesItem> createItem(const pugi::xml_node& element, int index) override;
    void itemChosen(KAD::KCPagesItem* item) override;

    KAD::KCPages* grid() const { return grid_; }
    const std::string& lastChosen() const { return lastChosen_; }

protected:
    gcWindow_Pack(std::int32_t group, const char* titleWindow);
    virtual void choosePack(KCPack& pack);
    virtual void showPackStates();
    // Closes this screen, makes the pack current and shows its levels.
    void enterPack(KCPack& pack);

private:
    void attachPacks();
    void offerPurchase(KCPack& pack);
    void onBuyAnswer(bool confirmed);

    std::int32_t group_;
    const char* titleWindow_;
    KAD::KCPages* grid_ = nullptr;  // one of the window's children
    std::string pageNumberId_;
    std::string lastChosen_;
};

}  // namespace nonograms
