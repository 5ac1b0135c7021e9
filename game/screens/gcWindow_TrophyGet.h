#pragma once
// The notice of a newly earned trophy: its picture, title, description and
// bonus over whatever is on screen. Trophies are shown in the order they
// were earned: the first award opens the notice at once, so the order a
// player sees stays the award order however many arrive together. Every
// showing takes one, and the window queues itself again while any are left,
// so no award is lost and none is shown twice.

#include "engine/graphics/KCFontRegistry.h"
#include "engine/windows/KCWindow.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace KAD {
class KC_GUI_IMAGE;
class KC_GUI_WLABEL;
}  // namespace KAD

namespace nonograms {

class G_TROPHY;

class gcWindow_TrophyGet : public KAD::KCWindow {
public:
    static constexpr const char* NAME = "Trophy_Get";
    static constexpr int CLOSE_BUTTON = 1;
    static constexpr int PICTURE = 2;
    static constexpr int BONUS_LABEL = 3;
    // Longest bonus line, in characters.
    static constexpr int BONUS_CAPACITY = 200;

    // A trophy to announce; not owned (the trophy list outlives the window).
    void addTrophy(const G_TROPHY* trophy) { waiting_.push_back(trophy); }
    const std::vector<const G_TROPHY*>& waiting() const { return waiting_; }

    void readSettings(const pugi::xml_node& settings) override;
    void onGuiLoaded(const pugi::xml_node& gui) override;
    void onBeforeShow() override;
    void onShown() override;
    void onHidden() override;
    void renderOverlay() override;
    void onCommand(int id) override;

    const std::u16string& title() const { return title_; }
    const std::u16string& description() const { return description_; }

private:
    struct TextPlace {
        KAD::KS_TEXT_STYLE style;
        glm::vec2 shift{0.0f};
    };
    void readPlace(const pugi::xml_node& element, TextPlace& place);
    void showTrophy(const G_TROPHY& trophy);
    void writeBonus(const G_TROPHY& trophy);
    void drawText(const TextPlace& place, const std::u16string& text);
    // Queues another showing when trophies wait and no queued one will take them.
    void requeueIfWaiting();

    std::u16string title_;
    std::u16string description_;
    std::u16string bonusFormat_;
    TextPlace titlePlace_;
    TextPlace descriptionPlace_;
    KAD::KC_GUI_IMAGE* picture_ = nullptr;
    KAD::KC_GUI_WLABEL* bonusLabel_ = nullptr;
    std::vector<const G_TROPHY*> waiting_;
    bool showingTrophy_ = false;  // this showing took a trophy off the list
};

}  // namespace nonograms
