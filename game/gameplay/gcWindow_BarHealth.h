#pragma once
// The hearts bar over the menus ("Heart"): the hearts left and the time
// until the next one comes back, or the label's own text while none is
// on its way. A click explains how hearts work.

#include "engine/windows/KCWindow.h"

#include <string>

namespace KAD {
class KC_GUI_WLABEL;
}

namespace nonograms {

class gcWindow_BarHealth : public KAD::KCWindow {
public:
    static constexpr int HEARTS_LABEL = 1;
    static constexpr int COUNTDOWN_LABEL = 2;
    static constexpr const char* FEEDBACK_WINDOW = "FeedBack_Heart";

    void onGuiLoaded(const pugi::xml_node& gui) override;
    void onBeforeShow() override;
    void onFrame() override;
    void onCommand(int id) override;

    // Reads the current profile's hearts into the labels.
    void refresh() override;
    const std::u16string& restingText() const { return restingText_; }

private:
    KAD::KC_GUI_WLABEL* hearts_ = nullptr;
    KAD::KC_GUI_WLABEL* countdown_ = nullptr;
    std::u16string restingText_;
    float sinceRefresh_ = 0.0f;
};

}  // namespace nonograms
