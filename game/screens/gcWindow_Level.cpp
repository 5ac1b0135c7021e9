/*
 * Fills a paged grid with the current pack's own level objects and shows each level's state
 * through its item elements: number, stars, best time, name and picture. The grid is rebuilt only
 * when the pack changes. Only the current page is laid out while showing or hiding, and every page
 * once shown. Won levels' pictures are kept in pictures_, keyed by level, and drawn over the grid
 * in renderOverlay. Choosing a level either asks about the shop when no hearts are left, or starts
 * the level from the fade window's showFinished callback.
 */
#include "game/screens/gcWindow_Level.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KTimeText.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/gui/KCGUI_PageNumber.h"
#include "engine/gui/KCPages.h"
#include "engine/resources/KCStringTable.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcPlayer.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcSelectionItems.h"

#include <algorithm>
#include <array>

namespace nonograms {

namespace {

using KAD::KCPagesItem;

constexpr const char* LEVEL_ITEM = "level_item";
constexpr const char* HEARTS_SETTING = "heart";
constexpr const char* LEVEL_NAME_PREFIX = "level_name_";
// The picture fits the white square of the tile.
constexpr int PICTURE_BOX = 64;
constexpr int NUMBER_TEXT = 16;

// Any nonzero value of the open flag counts as open.
bool isOpen(const KCPagesItem& item) { return item.property(gcLevelKey::IS_OPEN).asBool != 0; }

// The buffer is zeroed and the text is taken up to its first null; 16 units hold every int's
// digits and sign.
std::u16string decimal(int value) {
    std::array<char16_t, NUMBER_TEXT> text{};
    KAD::formatWide(text.data(), NUMBER_TEXT, u"%d", {value});
    return text.data();
}

// The name tells what the picture is, so it shows only once the level is won.
// Its string id is "level_name_" and the level's name with "_" for ".".
std::u16string shownName(const KCLevel& level) {
    // A level named "pack1.07" gives the id "level_name_pack1_07"; the prefix itself has no dots
    // to replace.
    std::string id = LEVEL_NAME_PREFIX + level.property(gcLevelKey::NAME).asString;
    std::replace(id.begin(), id.end(), '.', '_');
    const KAD::KCStringTable* strings = KAD::stringTable();
    // With no string table the name is empty.
    return strings != nullptr ? strings->lookup(id) : std::u16string();
}

}  // namespace

gcWindow_Level::gcWindow_Level() = default;

gcWindow_Level::~gcWindow_Level() = default;

void gcWindow_Level::readAttributes(const pugi::xml_node& element) {
    // Only the first "level_item" child is copied, and it is copied into levelItem_ so buildGrid
    // can still read the tile after this call returns.
    if (const pugi::xml_node item = element.child(LEVEL_ITEM)) levelItem_.append_copy(item);
}

void gcWindow_Level::readSettings(const pugi::xml_node& settings) { settings_.load(settings); }

// A fresh grid for the pack on show, laid out by the pack's page layout; the
// levels themselves stay the pack's. The levels' textures are held while the
// window's resources are.
void gcWindow_Level::buildGrid(KCPack& pack) {
    // The old grid gets windowClosed only when the resources are loaded, which pairs it with the
    // windowOpened a grid gets when it is built while they are loaded.
    if (grid_ != nullptr && loaded()) grid_->windowClosed();
    children().clear();
    // pictures_ is keyed by level, so it is emptied together with the grid those levels were shown
    // in.
    pictures_.clear();
    auto grid = std::make_unique<KAD::KCPages>();
    grid->delegate = this;
    grid->content.parent = &transform();
    grid->load(pack.pagesReference, KAD::stringTable());
    grid->slideEffect().enabled = false;  // the desktop turns pages by the page-number widget
    for (const auto& level : pack.levels) {
        // Only a level with no layout yet takes the window's tile; a level that already has one,
        // from its pack or from an earlier build, keeps it.
        if (level->layout() == nullptr && levelItem_.first_child())
            level->load(levelItem_.first_child(), KAD::stringTable());
        grid->attachItem(*level);
    }
    // With no setting, or an id that is not a page-number widget, the cast gives null and null is
    // bound.
    if (const KAD::KCProperty* id = settings_.find(PAGINATION)) {
        grid->bindPageNumber(dynamic_cast<KAD::KCGUI_PageNumber*>(gui().find(id->asInt)));
    }
    if (loaded()) grid->windowOpened();
    // pack_ is what onBeforeShow compares against to skip rebuilding for the same pack.
    grid_ = children().add(std::move(grid));
    pack_ = &pack;
}

void gcWindow_Level::onBeforeShow() {
    gcGameAccess* game = gameAccess();
    KCPack* pack = game != nullptr ? game->progression().packs().currentPack() : nullptr;
    if (pack == nullptr) return;
    // The grid is rebuilt only for the first showing or a different pack; otherwise the same items
    // are refreshed in place.
    if (pack != pack_ || grid_ == nullptr) buildGrid(*pack);
    // Only the current page is laid out before showing; onShown then lays out every page.
    grid_->currentPageOnly = true;
    grid_->rebuildLayout();
    refresh();
}

void gcWindow_Level::onShown() {
    if (grid_ == nullptr) return;
    grid_->currentPageOnly = false;
    grid_->rebuildLayout();
}

void gcWindow_Level::onBeforeHide() {
    if (grid_ != nullptr) {
        grid_->currentPageOnly = true;
        grid_->rebuildLayout();
    }
    // The level title window is closed together with this screen.
    if (gameAccess() != nullptr) gameAccess()->windowManager().closeWindow(TITLE_WINDOW);
}

// The pictures' textures are held only while the screen shows.
void gcWindow_Level::onHidden() { pictures_.clear(); }

void gcWindow_Level::refresh() {
    if (grid_ == nullptr) return;
    showOpenStates(grid_->items(), isOpen);
    for (KCPagesItem* item : grid_->items()) showLevel(static_cast<KCLevel&>(*item));
}

void gcWindow_Level::showLevel(KCLevel& level) {
    // Example: an open level with 0 stars shows its number; with 2 stars the number is hidden and
    // the picture shows; a closed level shows neither.
    const bool open = isOpen(level);
    const int stars = level.property(gcLevelKey::STARS).asInt;
    // A won level's picture takes the place of its number.
    showItemElement(level, gcItemKey::GUI_NUMBER, open && stars <= 0);
    setItemLabel(level, gcItemKey::GUI_NUMBER, decimal(level.property(gcLevelKey::NUMBER).asInt));
    showStars(level, stars);
    const KAD::KCProperty* time = level.properties.find(gcLevelKey::TIME);
    // A time is shown only for an open level whose stored time is below NO_TIME.
    const bool timed = open && time != nullptr && time->asFloat < gcLevelKey::NO_TIME;
    showItemElement(level, gcItemKey::GUI_TIME, timed);
    if (timed) setItemLabel(level, gcItemKey::GUI_TIME, KAD::timeText(time->asFloat));
    // The name follows exactly the same condition as the time.
    showItemElement(level, gcItemKey::GUI_NAME, timed);
    if (timed) setItemLabel(level, gcItemKey::GUI_NAME, shownName(level));
    showPicture(level, open && stars > 0);
}

void gcWindow_Level::showPicture(KCLevel& level, bool won) {
    showItemElement(level, gcItemKey::GUI_PICTURE, won);
    // With no picture element the texture is dropped too, so renderOverlay has nothing to draw for
    // that level.
    if (!won || itemElement(level, gcItemKey::GUI_PICTURE) == nullptr) {
        pictures_.erase(&level);
        return;
    }
    // operator[] adds an empty entry on first use; the picture object is then made once and
    // reloaded on each refresh from the level's path, fitted to a 64-unit box.
    auto& picture = pictures_[&level];
    if (picture == nullptr) picture = std::make_unique<gcLevelPicture>();
    picture->load(level.property(gcLevelKey::PATH).asString, PICTURE_BOX);
}

void gcWindow_Level::renderOverlay() {
    for (auto& [level, picture] : pictures_) {
        // const_cast is needed because the map keys are const pointers while itemElement takes a
        // non-const level.
        KAD::KC_GUI_OBJECT* element = itemElement(const_cast<KCLevel&>(*level), gcItemKey::GUI_PICTURE);
        // A picture is drawn only while its element is visible, at that element's transform.
        if (element != nullptr && element->visible) picture->draw(element->transform);
    }
}

// Items are the pack's levels attached in buildGrid, so no item is made here.
std::unique_ptr<KCPagesItem> gcWindow_Level::createItem(const pugi::xml_node&, int) { return nullptr; }

void gcWindow_Level::itemChosen(KCPagesItem* item) {
    gcGameAccess* game = gameAccess();
    if (game == nullptr || pack_ == nullptr) return;
    const gcPlayer* player = game->progression().current();
    const bool heartsOn = game->edition().value(HEARTS_SETTING).asBool != 0;
    // Hearts are checked before openness. With hearts on and none left, any choice in a
    // non-tutorial pack opens the question, even the choice of a closed level. With no current
    // player the check is skipped.
    if (heartsOn && pack_->group != KCPack::TUTORIAL && player != nullptr && player->health.count <= 0) {
        game->windowManager().openConfirm(NO_HEARTS_WINDOW, this, &gcWindow_Level::onNoHeartsAnswer);
        return;
    }
    if (!isOpen(*item)) return;
    // The name is stored because the level starts later, from the fade's callback.
    lastChosen_ = item->property(gcLevelKey::NAME).asString;
    KAD::KCWindow* fade = game->windowManager().findWindow(FADE_WINDOW);
    if (fade == nullptr) {
        startChosenLevel();
        return;
    }
    // The fade's existing showFinished callback is saved and replaced; onFadeShown puts it back,
    // so the fade's own follower still runs.
    fadeFollower_ = fade->callbacks.showFinished;
    fade->callbacks.showFinished = KAD::Closure<void(KAD::KCWindow*)>(this, &gcWindow_Level::onFadeShown);
    game->windowManager().openWindow(FADE_WINDOW);
}

// Once the screen is hidden under the fade, the level starts and the fade
// lifts off it.
void gcWindow_Level::onFadeShown(KAD::KCWindow* fade) {
    // Restoring first means a later showing of the fade no longer calls back into this window.
    fade->callbacks.showFinished = fadeFollower_;
    // An empty follower is skipped.
    if (fadeFollower_) fadeFollower_(fade);
    startChosenLevel();
    if (gameAccess() != nullptr) gameAccess()->windowManager().closeWindow(FADE_WINDOW);
}

void gcWindow_Level::startChosenLevel() {
    if (gameAccess() != nullptr) gameAccess()->startLevel(lastChosen_);
}

void gcWindow_Level::onNoHeartsAnswer(bool confirmed) {
    // Only a yes opens the shop; a no leaves the levels screen as it is.
    if (confirmed && gameAccess() != nullptr) gameAccess()->windowManager().openWindow(SHOP_WINDOW);
}

}  // namespace nonograms
