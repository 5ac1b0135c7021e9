/*
 * A shop grid cell that mirrors one store item of the current profile. load reads the item name
 * and the gameplay-only flag and keeps the layout's own annotation and picture as defaults.
 * refresh looks the item up, falls back to those defaults when it is gone, writes the texts, and
 * sets the visibility and the buy button. setBuyable combines the caller's affordability with the
 * item's availability, the gameplay-only rule, and per-item rules for refills.
 */
#include "game/screens/gcPagesItem_Shop.h"

#include "engine/bots/KC_BASE.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/resources/KXmlValue.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcLocalizedText.h"
#include "game/screens/gcWidgetLookup.h"

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* REFILL_HINT = "refill_hint";
constexpr const char* HINT_START = "hint_start";
constexpr const char* LIFE_REFILL = "life_refill";

}  // namespace

void gcPagesItem_Shop::load(const pugi::xml_node& element, const KCStringTable* strings) {
    KCPagesItem::load(element, strings);
    itemName_ = attrText(element, "type");
    gameplayOnly_ = textToBool(attrText(element, "gameplayonly"));
    // The defaults must be read before refresh, which overwrites these widgets.
    if (KC_GUI_WLABEL* label = gcFindWidget<KC_GUI_WLABEL>(layout(), ANNOTATION_LABEL))
        defaultAnnotation_ = label->text();
    if (KC_GUI_IMAGE* picture = gcFindWidget<KC_GUI_IMAGE>(layout(), PICTURE))
        defaultImage_ = picture->animation().textureName();
    refresh();
}

void gcPagesItem_Shop::refresh() {
    gcGameAccess* game = gameAccess();
    const KCStoreItem* item = game != nullptr ? game->progression().findStoreItem(itemName_) : nullptr;
    available_ = item != nullptr;
    if (item != nullptr) {
        // The annotation is a string id and is localised here; the price and image are taken as
        // stored.
        annotation_ = gcLocalizedText(item->value("annotation").asString);
        price_ = item->value("price").asInt;
        image_ = item->value("image").asString;
    } else {
        annotation_ = defaultAnnotation_;
        price_ = 0;
        image_ = defaultImage_;
    }
    writeTexts();
    showState();
}

// The price is a number the typed formatter writes; names and annotations
// come from the string table and are set as they stand.
void gcPagesItem_Shop::writeTexts() {
    if (KC_GUI_WLABEL* title = gcFindWidget<KC_GUI_WLABEL>(layout(), TITLE_LABEL))
        title->setText(gcLocalizedText(itemName_));
    // An empty annotation leaves the text the label already has.
    if (KC_GUI_WLABEL* note = gcFindWidget<KC_GUI_WLABEL>(layout(), ANNOTATION_LABEL);
        note != nullptr && !annotation_.empty()) {
        note->setText(annotation_);
    }
    if (KC_GUI_WLABEL* price = gcFindWidget<KC_GUI_WLABEL>(layout(), PRICE_LABEL)) {
        char16_t text[16] = {};
        // A sold-out item leaves the price label empty, because the buffer stays zeroed.
        if (available_) formatWide(text, 16, u"%d", {static_cast<int>(price_)});
        price->setText(std::u16string(text));
    }
    // An empty image name keeps the picture's current texture.
    if (KC_GUI_IMAGE* picture = gcFindWidget<KC_GUI_IMAGE>(layout(), PICTURE); picture != nullptr && !image_.empty()) {
        picture->animation().setTextureName(image_);
    }
}

void gcPagesItem_Shop::showState() {
    gcShowWidget(layout(), SOLD_OUT, !available_);
    // The picture is shown in both states; only its texture differs.
    gcShowWidget(layout(), PICTURE, true);
    gcShowWidget(layout(), BUY_BUTTON, available_);
    // Availability is passed as the affordability, so after a refresh the button does not reflect
    // the price until setBuyable is called again.
    setBuyable(available_);
}

void gcPagesItem_Shop::open() {
    // The texts are rewritten before the base opens the item, so they are current when the item is
    // shown.
    writeTexts();
    KCPagesItem::open();
}

int gcPagesItem_Shop::released(int key) {
    (void)key;
    if (layout() == nullptr) return 0;
    const KS_GUI_EVENT* event = layout()->buttonReleased();
    // Only a release on the buy button returns STOP; any other release, or a missing layout,
    // returns 0.
    return event != nullptr && event->id == BUY_BUTTON ? STOP : 0;
}

bool gcPagesItem_Shop::allowedByKind() const {
    gcGameAccess* game = gameAccess();
    // This is reached only from setBuyable, which has already checked the game and the current
    // player.
    gcPlayer* player = game->progression().current();
    if (itemName_ == REFILL_HINT) {
        // A hint refill is offered only while the level has no hints left and the profile holds at
        // least one hint_start item.
        return game->levelHints() == 0 && player->item(HINT_START) > 0;
    }
    if (itemName_ == LIFE_REFILL) return player->health.updateHealth();
    return true;
}

void gcPagesItem_Shop::setBuyable(bool affordable) {
    KC_GUI_BUTTON5* button = gcFindWidget<KC_GUI_BUTTON5>(layout(), BUY_BUTTON);
    gcGameAccess* game = gameAccess();
    if (button == nullptr || game == nullptr || game->progression().current() == nullptr) return;
    // A gameplay-only item can be bought only while a level is being played.
    const bool allowedByPlay = !gameplayOnly_ || game->levelPlaying();
    button->setEnabled(affordable && available_ && allowedByPlay && allowedByKind());
}

}  // namespace nonograms
