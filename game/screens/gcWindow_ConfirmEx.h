#pragma once
// A confirm window with one more line drawn in a font of its own and the
// message's colour, centred on the window (plus an offset): the name of the
// player a question is about, for instance. The extra text is drawn as it stands, never as a
// format, since names come from the players' file.

#include "engine/windows/KCWindow_Confirm.h"

#include <glm/vec2.hpp>

#include <string>

namespace KAD {
class KC_FONT;
class KCFontRegistry;
}  // namespace KAD

namespace nonograms {

class gcWindow_ConfirmEx : public KAD::KCWindow_Confirm {
public:
    // The game's font table, where windows look their fonts up when their
    // resources load; null (the default) gives no extra text.
    static void setFonts(const KAD::KCFontRegistry* fonts);

    // "param" entry "font_extra_text": the name of the extra text's font.
    void readSettings(const pugi::xml_node& settings) override;
    void onResourcesLoaded() override;
    void render() override;

    void setExtraText(std::u16string text) { extraText_ = std::move(text); }
    void setExtraOffset(glm::vec2 offset) { extraOffset_ = offset; }
    const std::u16string& extraText() const { return extraText_; }
    const std::string& extraFontName() const { return extraFontName_; }
    KAD::KC_FONT* extraFont() const { return extraFont_; }

private:
    std::u16string extraText_;
    glm::vec2 extraOffset_{0.0f};
    std::string extraFontName_;
    KAD::KC_FONT* extraFont_ = nullptr;
};

}  // namespace nonograms
