/*
 * Builds the paged grid from the window element, binds its page-number widget once the GUI loads,
 * and goes back to page 0 before each showing.
 */
#include "game/screens/gcWindow_Help.h"

#include "game/screens/gcPagedGrid.h"

namespace nonograms {

void gcWindow_Help::readAttributes(const pugi::xml_node& element) { grid_ = gcAddPagedGrid(*this, *this, element); }

void gcWindow_Help::onGuiLoaded(const pugi::xml_node& gui) { gcBindPageNumber(*this, *grid_, gui); }

// Help always opens on its first page.
void gcWindow_Help::onBeforeShow() { grid_->slideEffect().goToPage(0); }

void gcWindow_Help::onCommand(int id) {
    if (id == CLOSE) hide();
}

// Each page is a plain page item; the element and index are not used.
std::unique_ptr<KAD::KCPagesItem> gcWindow_Help::createItem(const pugi::xml_node&, int) {
    return std::make_unique<KAD::KCPagesItem>();
}

}  // namespace nonograms
