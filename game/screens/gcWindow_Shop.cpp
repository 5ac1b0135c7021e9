/*
 * Runs the shop window. It reads its paged grid from the layout and keeps the money label and each
 * item's buy state in step with the current profile's money. It also walks a purchase from choice
 * to confirmation to buying. The constructor subscribes to game events, so a money change calls
 * refresh. Showing pauses the level and announces the shop; hiding resumes the level unless the
 * gameplay menu is still shown. chosenItem_ holds the chosen item's name between question and
 * answer, and buy looks the store item up again by that name.
 */
#include "game/screens/gcWindow_Shop.h"

#include "engine/core/KCListenerList.h"
#include "engine/core/KCProperty.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/resources/KUtf.h"
#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcLocalizedText.h"
#include "game/screens/gcPagesItem_Shop.h"
#include "game/screens/gcWidgetLookup.h"

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* OFFERWALL = "Offerwall";
constexpr const char* GAMEPLAY_MENU = "GP_Menu";
constexpr const char* REFILL_HINT = "refill_hint";

}  // namespace

gcWindow_Shop::gcWindow_Shop() {
    registerHandler(gcGameEvent::STATISTIC_CHANGED,
                    Closure<void(std::string, const KCProperty*)>(this, &gcWindow_Shop::onStatisticChanged));
    // listening_ records whether the subscription happened, so the destructor removes only what
    // was added.
    if (gcGameAccess* game = gameAccess()) {
        game->events().add(this);
        listening_ = true;
    }
}

gcWindow_Shop::~gcWindow_Shop() {
    if (gcGameAccess* game = gameAccess(); game != nullptr && listening_) game->events().remove(this);
}

void gcWindow_Shop::readAttributes(const pugi::xml_node& element) {
    const pugi::xml_node grid = element.child("gPages");
    // Without a gPages child the shop has no grid, and pages_ stays null, which refresh checks.
    if (!grid) return;
    auto pages = std::make_unique<KCPages>();
    pages->delegate = this;
    // The grid's content is placed relative to the window's own transform.
    pages->content.parent = &transform();
    pages->load(grid.attribute("file").as_string(), stringTable());
    // The window's child list takes ownership; pages_ only points into it.
    pages_ = children().add(std::move(pages));
}

void gcWindow_Shop::onBeforeShow() {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    game->sendMessage("gameplay::pause");
    refresh();
    // notifyAll sends this event right away, after the refresh above, while onShown and onHidden
    // post theirs.
    game->events().notifyAll(gcGameEvent::SHOP_SHOWING);
}

void gcWindow_Shop::onShown() {
    if (gcGameAccess* game = gameAccess()) game->events().post(gcGameEvent::SHOP_SHOWN);
}

void gcWindow_Shop::onHidden() {
    gcGameAccess* game = gameAccess();
    // Outside a level there is nothing to resume and no refill to reset.
    if (game == nullptr || !game->levelPlaying()) return;
    // While the gameplay menu is open, the level stays paused behind it.
    if (game->windowManager().findShownWindow(GAMEPLAY_MENU) == nullptr) {
        game->sendMessage("gameplay::resume");
        game->events().post(gcGameEvent::SHOP_HIDDEN);
    }
    // A refill is bought for the level it was offered in.
    gcPlayer* player = game->progression().current();
    if (player != nullptr && player->item(REFILL_HINT) > 0) player->items[REFILL_HINT] = 0;
}

void gcWindow_Shop::refresh() {
    gcGameAccess* game = gameAccess();
    const gcPlayer* player = game != nullptr ? game->progression().current() : nullptr;
    if (player == nullptr) return;
    const std::int32_t money = player->counter(gcStatistic::MONEY);
    if (KC_GUI_WLABEL* label = gcFindWidget<KC_GUI_WLABEL>(&gui(), MONEY_LABEL)) {
        // Sixteen characters hold any int32 in decimal with its sign and terminator, e.g.
        // -2147483648 takes 11 plus the terminator.
        char16_t text[16] = {};
        formatWide(text, 16, u"%d", {static_cast<int>(money)});
        label->setText(std::u16string(text));
    }
    if (pages_ == nullptr) return;
    for (const auto& entry : pages_->items()) {
        // Each item first gets a page-item event, then its buy flag compares money with its price,
        // e.g. 120 money against a price of 150 is not buyable.
        entry->message(MSG::PAGE_ITEM_EVENT, {}, 0);
        if (auto* item = dynamic_cast<gcPagesItem_Shop*>(&*entry)) item->setBuyable(money >= item->price());
    }
}

void gcWindow_Shop::onStatisticChanged(std::string name, const KCProperty*) {
    if (name == gcStatistic::MONEY) refresh();
}

void gcWindow_Shop::onCommand(int id) {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    if (id == CLOSE_BUTTON) {
        // Closing goes through the window manager's shown window under this window's name.
        if (KCWindow* shown = game->windowManager().findShownWindow(name())) shown->hide();
    } else if (id == OFFERWALL_BUTTON) {
        game->windowManager().openWindow(OFFERWALL);
    }
}

std::unique_ptr<KCPagesItem> gcWindow_Shop::createItem(const pugi::xml_node&, int) {
    return std::make_unique<gcPagesItem_Shop>();
}

void gcWindow_Shop::itemChosen(KCPagesItem* chosen) {
    auto* item = dynamic_cast<gcPagesItem_Shop*>(chosen);
    gcGameAccess* game = gameAccess();
    if (item == nullptr || game == nullptr) return;
    // The price comes from the progression's store item, not from the grid entry; an unknown name
    // does nothing.
    const KCStoreItem* storeItem = game->progression().findStoreItem(item->itemName());
    if (storeItem == nullptr) return;
    chosenItem_ = item->itemName();
    const std::int32_t price = storeItem->value("price").asInt;
    // Too little money skips the question and shows the no-money notice instead.
    if (game->progression().current()->counter(gcStatistic::MONEY) < price) {
        tellNoMoney(chosenItem_, price);
        return;
    }
    auto* confirm = dynamic_cast<KCWindow_Confirm*>(
        game->windowManager().openConfirm(CONFIRM_WINDOW, this, &gcWindow_Shop::onBuyConfirmed));
    // Without a confirmation window of the expected type, the purchase goes ahead at once.
    if (confirm == nullptr) {
        buy();
        return;
    }
    const std::u16string title = gcLocalizedText(chosenItem_);
    // The question gets the localized item title for %s and the price for %d.
    confirm->formatMessage({title.c_str(), static_cast<int>(price)});
}

void gcWindow_Shop::onBuyConfirmed(bool confirmed) {
    if (confirmed) buy();
}

void gcWindow_Shop::buy() {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    gcProgression& progression = game->progression();
    const KCStoreItem* storeItem = progression.findStoreItem(chosenItem_);
    if (storeItem == nullptr) return;
    const std::int32_t price = storeItem->value("price").asInt;
    // A refused purchase is reported as too little money, with the store item's price.
    if (!progression.buyStoreItem(*storeItem)) {
        tellNoMoney(chosenItem_, price);
        return;
    }
    // An empty save error means the purchase was saved and nothing more is shown; otherwise the
    // reason is widened to UTF-16 for the notice.
    if (progression.saveError().empty()) return;
    auto* notice = dynamic_cast<KCWindow_Confirm*>(game->windowManager().openWindow(SAVE_FAILED_WINDOW));
    const std::u16string reason = utf8ToUtf16(progression.saveError());
    if (notice != nullptr) notice->formatMessage({reason.c_str()});
}

void gcWindow_Shop::tellNoMoney(const std::string& itemName, std::int32_t price) {
    gcGameAccess* game = gameAccess();
    auto* notice = dynamic_cast<KCWindow_Confirm*>(game->windowManager().openWindow(NO_MONEY_WINDOW));
    if (notice == nullptr) return;
    const gcPlayer* player = game->progression().current();
    // Without a profile, the money shown is 0.
    const int money = player != nullptr ? player->counter(gcStatistic::MONEY) : 0;
    const std::u16string title = gcLocalizedText(itemName);
    notice->formatMessage({title.c_str(), static_cast<int>(price), money});
}

}  // namespace nonograms
