#pragma once
// The glyph font: a bitmap font page drawn one glyph quad at a time, with
// multi-line text aligned by a hot-spot code. Characters without a glyph
// show "?". Registry fonts and the private fonts of list and edit widgets
// are of this kind.

#include "engine/graphics/KC_QUAD.h"
#include "engine/graphics/KWideFormat.h"

#include <pugixml.hpp>

#include <map>
#include <string_view>

namespace KAD {

class KC_FONT {
public:
    struct Glyph {
        int id = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // fractions of the page
        int width = 0, height = 0;
        int xoffset = 0, yoffset = 0;
        int xadvance = 0;
    };
    static constexpr int kFormatCapacity = 600;

    // Reads a BMFont "font" element over its page texture; see loaded().
    KC_FONT(const pugi::xml_node& font, KS_TEXTURE* page);
    KC_FONT(const KC_FONT&) = delete;
    KC_FONT& operator=(const KC_FONT&) = delete;

    // 1 when glyphs were read, -1 when the element holds none.
    int loadResult() const { return loadResult_; }

    // Draws the text as it stands, its pen origin at (x, y).
    void drawText(int x, int y, std::u16string_view text);
    // Formats with the program's own format first; a cut text is drawn cut,
    // an empty or mismatched one not at all.
    void drawFormat(int x, int y, std::u16string_view format, std::initializer_list<KFormatArg> args);
    // Draws the text centred on the world position of the transform.
    void drawAt(const KS_TRANSFORM3_AUTO& transform, std::u16string_view text);
    // Width of the first line, in pixels scaled by the quad.
    float lineWidth(std::u16string_view text) const;

    const Glyph* glyph(int code) const;
    int lineHeight() const { return lineHeight_; }
    KS_TEXTURE* page() const { return quad_.texture; }

    KC_QUAD& quad() { return quad_; }
    int alignment = 0;  // hot-spot code 0..8
    int letterSpacing = 0;
    int lineSpacing = 0;

private:
    void load(const pugi::xml_node& font, KS_TEXTURE* page);
    int horizontalOffset(std::u16string_view line) const;
    int verticalOffset(std::size_t lines) const;
    // Draws one glyph (or "?"), returning its advance; 0 when there is none.
    int drawGlyph(int code, float x, float y);

    KC_QUAD quad_;
    std::map<int, Glyph> glyphs_;
    int lineHeight_ = 0;
    int loadResult_ = -1;
    char16_t buffer_[kFormatCapacity] = {};
};

}  // namespace KAD
