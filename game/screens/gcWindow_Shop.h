#pragma once
// The shop: a paged grid of the store's items, each with its picture, text,
// price and buy button, over the current profile's money. It pauses a level
// while open and follows every change of money at once.

#include "engine/core/gListener.h"
#include "engine/gui/KCPages.h"
#include "engine/gui/KIPagesDelegate.h"
#include "engine/windows/KCWindow.h"

#include <string>

namespace KAD {
class KCProperty;
}

namespace nonograms {

class gcWindow_Shop : public KAD::KCWindow, public KAD::KIPagesDelegate, public KAD::gListener {
public:
    static constexpr const char* NAME = "Shop";
    static constexpr int CLOSE_BUTTON = 1;
    static constexpr int MONEY_LABEL = 2;
    static constexpr int OFFERWALL_BUTTON = 9;
    // The question before a purchase ("%s" the item, "%d" the price), the
    // notice when the money does not reach ("%s", "%d", "%d" the money held)
    // and the notice when the purchase could not be saved ("%s" the reason).
    static constexpr const char* CONFIRM_WINDOW = "Shop_Confirm";
    static constexpr const char* NO_MONEY_WINDOW = "Shop_NoMoney";
    static constexpr const char* SAVE_FAILED_WINDOW = "Shop_SaveFailed";

    gcWindow_Shop();
    ~gcWindow_Shop() override;

    void readAttributes(const pugi::xml_node& element) override;
    void onBeforeShow() override;
    void onShown() override;
    void onHidden() override;
    void refresh() override;
    void onCommand(int id) override;

    std::unique_ptr<KAD::KCPagesItem> createItem(const pugi::xml_node& element, int index) override;
    void itemChosen(KAD::KCPagesItem* item) override;

    // Null until a grid was read.
    KAD::KCPages* pages() const { return pages_; }

private:
    void onStatisticChanged(std::string name, const KAD::KCProperty* value);
    void onBuyConfirmed(bool confirmed);
    // Buys the chosen item when the money reaches; says so when it does not
    // or when the purchase could not be saved.
    void buy();
    void tellNoMoney(const std::string& itemName, std::int32_t price);

    KAD::KCPages* pages_ = nullptr;  // owned by the window's object list
    bool listening_ = false;
    std::string chosenItem_;  // the store item name asked about
};

}  // namespace nonograms
