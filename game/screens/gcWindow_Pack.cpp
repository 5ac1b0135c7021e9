/*
 * Shows the packs of one group in a paged grid whose items are the pack objects themselves,
 * attached the first time the window is shown. Each refresh sets every pack's lock, price, score
 * and required-stars elements from the pack's properties. Choosing a pack remembers its name and
 * then either offers to buy it, enters its levels screen, or tells how many stars open it. The buy
 * answer finds the pack again by that name and the window's group. A title window opens and closes
 * along with this one.
 */
#include "game/screens/gcWindow_Pack.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/gui/KCPages.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcPlayer.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcPagedGrid.h"
#include "game/screens/gcSelectionItems.h"

#include <array>

namespace nonograms {

namespace {

using KAD::KCPagesItem;

// The pack's property naming the string id of its shown name.
constexpr const char* TITLE = "title";
// Each level counts for at most three stars, so a pack of 12 levels with 7 stars earned shows
// "7/36".
constexpr int MOST_STARS = 3;
// Two ints with their signs and the slash take at most 23 units, which fits in 32.
constexpr int NUMBER_TEXT = 32;

std::u16string decimal(int value) {
    std::array<char16_t, NUMBER_TEXT> text{};
    KAD::formatWide(text.data(), NUMBER_TEXT, u"%d", {value});
    return text.data();
}

std::u16string starsOf(const KCPack& pack) {
    std::array<char16_t, NUMBER_TEXT> text{};
    KAD::formatWide(text.data(), NUMBER_TEXT, u"%d/%d",
                    {static_cast<int>(pack.packStars()), MOST_STARS * static_cast<int>(pack.levels.size())});
    return text.data();
}

// The pack's shown name; its folder name when the strings do not have it.
std::u16string shownName(const KCPack& pack) {
    const KAD::KCStringTable* strings = KAD::stringTable();
    const std::string& id = pack.property(TITLE).asString;
    // An empty title id or a missing string table falls back to the pack's NAME, converted from
    // UTF-8.
    if (strings == nullptr || id.empty()) return KAD::utf8ToUtf16(pack.property(gcPackKey::NAME).asString);
    return strings->lookup(id);
}

KAD::KCWindow_Confirm* asConfirm(KAD::KCWindow* window) { return dynamic_cast<KAD::KCWindow_Confirm*>(window); }

}  // namespace

// The default window shows the regular packs with the usual title window.
gcWindow_Pack::gcWindow_Pack() : gcWindow_Pack(KCPack::REGULAR, TITLE_WINDOW) {}

gcWindow_Pack::gcWindow_Pack(std::int32_t group, const char* titleWindow) : group_(group), titleWindow_(titleWindow) {}

gcWindow_Pack::~gcWindow_Pack() = default;

void gcWindow_Pack::readAttributes(const pugi::xml_node& element) { grid_ = gcAddPagedGrid(*this, *this, element); }

void gcWindow_Pack::onGuiLoaded(const pugi::xml_node& gui) { gcBindPageNumber(*this, *grid_, gui); }

// The packs are read by the loader after the windows exist, so they join
// the grid the first time it is shown.
void gcWindow_Pack::attachPacks() {
    // A non-empty grid means the packs were attached already, so later showings skip this. With no
    // game access nothing is attached, and the next showing tries again.
    if (!grid_->items().empty() || gameAccess() == nullptr) return;
    for (const auto& pack : gameAccess()->progression().packs().group(group_)) grid_->attachItem(*pack);
    // The newly attached items get windowOpened only when the window's resources are already
    // loaded.
    if (loaded()) grid_->windowOpened();
}

void gcWindow_Pack::onBeforeShow() {
    attachPacks();
    // The title window is opened before the refresh; onBeforeHide closes it.
    if (gameAccess() != nullptr) gameAccess()->windowManager().openWindow(titleWindow_);
    refresh();
}

void gcWindow_Pack::onShown() {
    grid_->currentPageOnly = false;
    grid_->rebuildLayout();
}

void gcWindow_Pack::onBeforeHide() {
    // Only the current page stays laid out while hiding, and the flag stays set until the next
    // onShown.
    grid_->currentPageOnly = true;
    grid_->rebuildLayout();
    if (gameAccess() != nullptr) gameAccess()->windowManager().closeWindow(titleWindow_);
}

void gcWindow_Pack::refresh() {
    if (grid_ != nullptr) showPackStates();
}

void gcWindow_Pack::showPackStates() {
    showOpenStates(grid_->items(),
                   [](const KCPagesItem& item) { return item.property(gcPackKey::IS_OPEN).asBool != 0; });
    for (KCPagesItem* item : grid_->items()) {
        auto& pack = static_cast<KCPack&>(*item);
        const bool locked = pack.property(gcPackKey::IS_LOCK).asBool != 0;
        showItemElement(pack, gcItemKey::GUI_LOCK, locked);
        showItemElement(pack, gcItemKey::GUI_PRICE, locked);
        // The price label is set only on locked packs; otherwise its text is left as it was.
        if (locked) setItemLabel(pack, gcItemKey::GUI_PRICE, decimal(pack.property(gcPackKey::PRICE).asInt));
        // Open packs show their stars out of the most they can hold; other packs show the stars
        // they need, and the label that is not used keeps its old text.
        if (pack.property(gcPackKey::IS_OPEN).asBool != 0) {
            setItemLabel(pack, gcItemKey::GUI_SCORE, starsOf(pack));
        } else {
            setItemLabel(pack, gcItemKey::GUI_REQUIRED, decimal(pack.property(gcPackKey::CONDITION_TO_PASS).asInt));
        }
    }
}

std::unique_ptr<KCPagesItem> gcWindow_Pack::createItem(const pugi::xml_node&, int) { return nullptr; }

void gcWindow_Pack::itemChosen(KCPagesItem* item) {
    auto& pack = static_cast<KCPack&>(*item);
    // The name is stored because the purchase answer comes later and looks the pack up by it.
    lastChosen_ = pack.property(gcPackKey::NAME).asString;
    choosePack(pack);
}

void gcWindow_Pack::choosePack(KCPack& pack) {
    // The lock is checked first, so a locked pack is offered for sale even if it is also marked
    // open.
    if (pack.property(gcPackKey::IS_LOCK).asBool != 0) {
        offerPurchase(pack);
    } else if (pack.property(gcPackKey::IS_OPEN).asBool != 0) {
        enterPack(pack);
    } else if (KAD::KCWindow_Confirm* notice = asConfirm(gameAccess()->windowManager().openWindow(CLOSED_WINDOW))) {
        notice->formatMessage({pack.property(gcPackKey::CONDITION_TO_PASS).asInt,
                               static_cast<int>(gameAccess()->progression().packs().totalStars())});
    }
}

void gcWindow_Pack::enterPack(KCPack& pack) {
    gcGameAccess& game = *gameAccess();
    // This window closes before the levels screen shows.
    game.windowManager().closeWindow(name());
    KCPackList& packs = game.progression().packs();
    // A pack with no levels selects no level.
    if (KCLevel* first = pack.firstLevel()) packs.selectLevel(first->property(gcLevelKey::NAME).asString);
    game.showScreen(gcScreen::LEVELS, false);
}

void gcWindow_Pack::offerPurchase(KCPack& pack) {
    KAD::KCWindow* window = gameAccess()->windowManager().openConfirm(
        BUY_WINDOW, KAD::KIConfirmWindow::ResultHandler(this, &gcWindow_Pack::onBuyAnswer));
    if (KAD::KCWindow_Confirm* confirm = asConfirm(window)) {
        const std::u16string name = shownName(pack);
        confirm->formatMessage({name.c_str(), pack.property(gcPackKey::PRICE).asInt});
    }
}

void gcWindow_Pack::onBuyAnswer(bool confirmed) {
    gcGameAccess* game = gameAccess();
    // The pack is looked up again by name and group instead of being held as a pointer while the
    // question is open.
    KCPack* pack = game != nullptr ? game->progression().packs().findPack(lastChosen_, group_) : nullptr;
    if (!confirmed || pack == nullptr) return;
    // Only NOT_ENOUGH_MONEY opens the notice, with the price and the player's money (0 with no
    // current player); any other result refreshes the grid.
    if (game->progression().buyPack(*pack) == KCPackList::BuyResult::NOT_ENOUGH_MONEY) {
        if (KAD::KCWindow_Confirm* notice = asConfirm(game->windowManager().openWindow(NO_MONEY_WINDOW))) {
            const gcPlayer* player = game->progression().current();
            notice->formatMessage(
                {pack->property(gcPackKey::PRICE).asInt, player != nullptr ? player->counter(gcStatistic::MONEY) : 0});
        }
        return;
    }
    refresh();
}

}  // namespace nonograms
