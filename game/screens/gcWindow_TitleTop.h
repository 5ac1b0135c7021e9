#pragma once
// The greeting bar over the title: "Hello, NAME!" in the big font (the name
// is only ever a formatter argument) and under it the change-player label,
// highlighted while the pointer is over it. The label lies on a flat button
// (element 2), so a click and the keyboard reach it alike: it opens the
// profile list, first asking for a name when there is no profile yet.

#include "engine/graphics/KCFontRegistry.h"
#include "engine/windows/KCWindow.h"
#include "game/screens/gcNewProfile.h"

#include <glm/vec2.hpp>

#include <string>

namespace nonograms {

class gcWindow_TitleTop : public KAD::KCWindow {
public:
    static constexpr int ANCHOR = 1;  // the texts hang from this element
    static constexpr int CHANGE_PLAYER = 2;
    static constexpr const char* PLAYERS_WINDOW = "Players";
    static constexpr std::uint32_t kDefaultHighlight = 0xFF5E81ACu;

    // "param" entries "text_color_highlight" (hexadecimal ARGB) and "shift"
    // (x y); elements "font_med" and "font_big" (fntName, fntColor, fntHotSpot).
    void readSettings(const pugi::xml_node& settings) override;
    void onResourcesLoaded() override;
    void onBeforeShow() override;
    void refresh() override;
    void renderOverlay() override;
    bool onMouseMove() override;
    void onDeactivated() override;
    void onCommand(int id) override;

    bool highlighted() const { return labelColor_ == highlightColor_; }
    const std::u16string& greeting() const { return greeting_; }
    const std::u16string& name() const { return name_; }
    // Where the greeting's line starts: element 1 plus the shift.
    glm::vec2 textPosition();

private:
    void openPlayers();
    void updateHighlight();

    std::string medName_, bigName_;
    KAD::KS_TEXT_STYLE med_, big_;
    std::uint32_t highlightColor_ = kDefaultHighlight;
    std::uint32_t labelColor_ = 0;
    glm::vec2 shift_{0.0f};
    std::u16string greeting_, name_, changeText_;
    float halfWidth_ = 0.0f, halfHeight_ = 0.0f;
    gcNewProfile newProfile_;
};

}  // namespace nonograms
