#pragma once
// The private glyph font of the list and edit widgets: a BMFont document
// and a page texture, both named by resource, held while the widget's
// textures are held. Without either, nothing is drawn and texts measure 0.

#include "engine/graphics/KC_FONT.h"
#include "engine/gui/KCGuiTexture.h"

#include <memory>
#include <string>
#include <string_view>

namespace KAD {

class KCGuiFont {
public:
    KCGuiFont(std::string documentName, std::string textureName);
    KCGuiFont(const KCGuiFont&) = delete;
    KCGuiFont& operator=(const KCGuiFont&) = delete;

    // Reads the document's "font" element over the page texture, once until
    // released; the document is given back at once.
    void acquire();
    void release();

    // Null while no font is held.
    KC_FONT* font() const { return font_.get(); }
    float width(std::u16string_view text) const { return font_ ? font_->lineWidth(text) : 0.0f; }
    // Advance plus letter spacing of one character, 0 without a glyph.
    float advance(char16_t code) const;

private:
    std::string documentName_;
    KCGuiTexture page_;
    std::unique_ptr<KC_FONT> font_;
};

}  // namespace KAD
