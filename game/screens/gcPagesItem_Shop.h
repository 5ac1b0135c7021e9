#pragma once
// One cell of the shop's grid: it sells the store item named by its "type",
// the next step of an upgrade chain for the current profile. What it shows
// is looked up again at every refresh, so purchases and profile changes need
// no rebuild; once nothing is left to buy it shows its layout's own picture
// and text with the sold-out marker and no buy button.

#include "engine/gui/KCPagesItem.h"

#include <cstdint>
#include <string>

namespace nonograms {

class gcPagesItem_Shop : public KAD::KCPagesItem {
public:
    // Element ids of the item's layout.
    static constexpr int BUY_BUTTON = 1;
    static constexpr int TITLE_LABEL = 2;
    static constexpr int ANNOTATION_LABEL = 3;
    static constexpr int PRICE_LABEL = 4;
    static constexpr int PICTURE = 5;
    static constexpr int SOLD_OUT = 6;

    // Attributes "type" and "gameplayonly", the common item form, then a refresh.
    void load(const pugi::xml_node& element, const KAD::KCStringTable* strings) override;
    void open() override;
    // A release chooses the item only on its buy button.
    int released(int key) override;
    void itemEvent() override { refresh(); }

    // Looks the store item up again and writes what the layout shows.
    void refresh();
    // Enables the buy button only when everything allows the purchase now.
    void setBuyable(bool affordable);

    const std::string& itemName() const { return itemName_; }
    std::int32_t price() const { return price_; }
    bool available() const { return available_; }
    bool gameplayOnly() const { return gameplayOnly_; }
    const std::u16string& annotation() const { return annotation_; }
    const std::string& image() const { return image_; }

private:
    void writeTexts();
    void showState();
    bool allowedByKind() const;

    std::u16string defaultAnnotation_;
    std::string defaultImage_;
    std::string itemName_;
    std::int32_t price_ = 0;
    std::u16string annotation_;
    std::string image_;
    bool gameplayOnly_ = false;
    bool available_ = false;
};

}  // namespace nonograms
