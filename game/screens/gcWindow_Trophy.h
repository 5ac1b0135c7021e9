#pragma once
// The trophy screen: every trophy in a paged grid, earned or not yet, with
// an optional page-number widget. Only the page on show takes part in the
// show and hide transitions, so they stay light however many trophies exist.

#include "engine/gui/KCPages.h"
#include "engine/gui/KIPagesDelegate.h"
#include "engine/windows/KCWindow.h"

namespace nonograms {

class gcWindow_Trophy : public KAD::KCWindow, public KAD::KIPagesDelegate {
public:
    static constexpr const char* NAME = "Trophy";
    static constexpr const char* TITLE_WINDOW = "Trophy_Title";

    void readAttributes(const pugi::xml_node& element) override;
    void onGuiLoaded(const pugi::xml_node& gui) override;
    void onBeforeShow() override;
    void onShown() override;
    void onBeforeHide() override;
    void onHidden() override;
    void refresh() override;
    void onCommand(int /*id*/) override {}

    std::unique_ptr<KAD::KCPagesItem> createItem(const pugi::xml_node& element, int index) override;

    KAD::KCPages* pages() const { return pages_; }

private:
    void setCurrentPageOnly(bool on);

    KAD::KCPages* pages_ = nullptr;  // owned by the window's object list
    int pageNumberId_ = 0;
};

}  // namespace nonograms
