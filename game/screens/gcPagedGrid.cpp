/*
 * Builds a window's paged grid from its window element, then later ties it to the page-number
 * widget. Both functions read the same "pages" child: the first from the window element, the
 * second from the parent of the GUI element.
 */
#include "game/screens/gcPagedGrid.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KCGUI_PageNumber.h"
#include "engine/gui/KCPages.h"
#include "engine/resources/KXmlValue.h"
#include "engine/windows/KCWindow.h"

#include <memory>
#include <string>

namespace nonograms {

namespace {
constexpr const char* PAGES = "pages";
}  // namespace

KAD::KCPages* gcAddPagedGrid(KAD::KCWindow& window, KAD::KIPagesDelegate& delegate, const pugi::xml_node& element) {
    auto grid = std::make_unique<KAD::KCPages>();
    grid->delegate = &delegate;
    grid->content.parent = &window.transform();
    // Without a "file" attribute the grid is added empty.
    const std::string file = KAD::attrText(element.child(PAGES), "file");
    if (!file.empty()) grid->load(file, KAD::stringTable());
    // Pages turn by the page-number widget's arrows on the desktop.
    grid->slideEffect().enabled = false;
    // The window's child list takes ownership of the grid; the pointer that add returns is handed
    // back to the caller.
    return window.children().add(std::move(grid));
}

void gcBindPageNumber(KAD::KCWindow& window, KAD::KCPages& grid, const pugi::xml_node& gui) {
    const pugi::xml_node pages = gui.parent().child(PAGES);
    // Only the attribute's presence is tested, so a "gui" of 0 still binds.
    if (!pages.attribute("gui")) return;
    grid.bindPageNumber(dynamic_cast<KAD::KCGUI_PageNumber*>(window.gui().find(KAD::attrInt(pages, "gui"))));
}

}  // namespace nonograms
