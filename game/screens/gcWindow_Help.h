#pragma once
// The help: pages of a paged grid read from the file named by the window
// element's child "pages" (attribute "file"), whose attribute "gui" names the
// page-number widget that shows and turns them. Element 2 closes the window.
// On the desktop the pages turn by the widget's arrows and by Page Up and
// Page Down, not by dragging.

#include "engine/gui/KCPages.h"
#include "engine/gui/KIPagesDelegate.h"
#include "engine/windows/KCWindow.h"

namespace nonograms {

class gcWindow_Help : public KAD::KCWindow, public KAD::KIPagesDelegate {
public:
    static constexpr int CLOSE = 2;

    void readAttributes(const pugi::xml_node& element) override;
    void onGuiLoaded(const pugi::xml_node& gui) override;
    void onBeforeShow() override;
    void onCommand(int id) override;

    std::unique_ptr<KAD::KCPagesItem> createItem(const pugi::xml_node& element, int index) override;

    KAD::KCPages* grid() const { return grid_; }

private:
    KAD::KCPages* grid_ = nullptr;
};

}  // namespace nonograms
