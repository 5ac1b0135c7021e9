/*
 * Shows the trophies in a paged grid, and each item reads the profile's trophy list.
 * readAttributes builds the grid and remembers the page-number widget id, which onGuiLoaded binds
 * once the layout exists. While the window shows or hides, the grid lays out only its current
 * page. The full layout returns once the window is fully shown or hidden.
 */
#include "game/screens/gcWindow_Trophy.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KCGUI_PageNumber.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcPlatform.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcPagesItem_Trophy.h"

namespace nonograms {

using namespace KAD;

void gcWindow_Trophy::readAttributes(const pugi::xml_node& element) {
    const pugi::xml_node grid = element.child("pages");
    if (!grid) return;
    // An id of 0 means no page-number widget is bound.
    pageNumberId_ = attrInt(grid, "gui");
    auto pages = std::make_unique<KCPages>();
    pages->delegate = this;
    pages->content.parent = &transform();
    pages->load(attrText(grid, "file"), stringTable());
    // A mouse turns pages with the page-number arrows; dragging is for touch.
    gcGameAccess* game = gameAccess();
    // Without game access, sliding stays off.
    pages->slideEffect().enabled = game != nullptr && isMobile(platformOf(game->edition().value("platform").asString));
    pages_ = children().add(std::move(pages));
}

void gcWindow_Trophy::onGuiLoaded(const pugi::xml_node&) {
    if (pages_ == nullptr || pageNumberId_ == 0) return;
    if (auto* number = dynamic_cast<KCGUI_PageNumber*>(gui().find(pageNumberId_))) pages_->bindPageNumber(number);
}

void gcWindow_Trophy::onBeforeShow() {
    if (gcGameAccess* game = gameAccess()) game->windowManager().openWindow(TITLE_WINDOW);
    // The title window is opened alongside, and the current-page mode holds until onShown.
    setCurrentPageOnly(true);
}

void gcWindow_Trophy::onShown() { setCurrentPageOnly(false); }
void gcWindow_Trophy::onBeforeHide() { setCurrentPageOnly(true); }
void gcWindow_Trophy::onHidden() { setCurrentPageOnly(false); }

void gcWindow_Trophy::setCurrentPageOnly(bool on) {
    if (pages_ == nullptr) return;
    pages_->currentPageOnly = on;
    // Each switch rebuilds the layout, so the grid matches the new mode.
    pages_->rebuildLayout();
}

void gcWindow_Trophy::refresh() {
    // Without a grid, a refresh does nothing.
    if (pages_ != nullptr) pages_->itemEvent();
}

std::unique_ptr<KCPagesItem> gcWindow_Trophy::createItem(const pugi::xml_node&, int) {
    gcGameAccess* game = gameAccess();
    // Each trophy item gets the trophy list, or null when there is no game access.
    return std::make_unique<gcPagesItem_Trophy>(game != nullptr ? &game->progression().trophies() : nullptr);
}

}  // namespace nonograms
