#pragma once
// A line (or lines) of text in a layout, drawn with a text-mesh font read
// from a BMFont document. The text is drawn as it stands: a "%" in a data
// text or a player's name is a character, never a format.

#include "engine/graphics/KC_FONT_MESH.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_GUI_OBJECT.h"

#include <string>

namespace KAD {

class KC_GUI_WLABEL : public KC_GUI_OBJECT {
public:
    KC_GUI_WLABEL(std::string fontDocument, std::string fontTexture);
    // Requires "FONT" and "FONT_TEXTURE"; optional "TEXT", "LINE_HEIGHT",
    // "HOT_SPOT" (a code 0..8) and "FONT_COLOR" ("A R G B").
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void draw() override;
    KS_TEXTURE* texture() const override { return fontTexture_.get(); }
    void acquireTextures() override;
    void releaseTextures() override;
    // The font colour keeps its red, green and blue.
    void applyAlpha(float value) override;

    // Takes UTF-8; the font makes room for the whole text.
    void setText(std::string_view utf8);
    void setText(std::u16string text);
    const std::u16string& text() const { return text_; }
    KC_FONT_MESH& font() { return font_; }

private:
    std::u16string text_;
    std::string fontDocument_;
    KCGuiTexture fontTexture_;
    KC_FONT_MESH font_;
    unsigned lineHeight_ = 0;  // 0 keeps the document's
};

}  // namespace KAD
