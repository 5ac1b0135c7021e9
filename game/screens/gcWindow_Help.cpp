#include "game/screens/gcWindow_Help.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KCGUI_PageNumber.h"
#include "engine/resources/KXmlValue.h"

namespace nonograms {

void gcWindow_Help::readAttributes(const pugi::xml_node& element) {
    auto grid = std::make_unique<KAD::KCPages>();
    grid->delegate = this;
    grid->content.parent = &transform();
    const std::string file = KAD::attrText(element.child(PAGES), "file");
    if (!file.empty()) grid->load(file, KAD::stringTable());
    grid->slideEffect().enabled = false;
    grid_ = children().add(std::move(grid));
}

void gcWindow_Help::onGuiLoaded(const pugi::xml_node& gui) {
    const pugi::xml_node pages = gui.parent().child(PAGES);
    if (!pages.attribute("gui")) return;
    grid_->bindPageNumber(dynamic_cast<KAD::KCGUI_PageNumber*>(this->gui().find(KAD::attrInt(pages, "gui"))));
}

// Help always opens on its first page.
void gcWindow_Help::onBeforeShow() { grid_->slideEffect().goToPage(0); }

void gcWindow_Help::onCommand(int id) {
    if (id == CLOSE) hide();
}

std::unique_ptr<KAD::KCPagesItem> gcWindow_Help::createItem(const pugi::xml_node&, int) {
    return std::make_unique<KAD::KCPagesItem>();
}

}  // namespace nonograms
