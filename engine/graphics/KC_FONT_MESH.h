#pragma once
// The text-mesh font of labels: glyphs with kerning, a whole text built into
// one vertex array of fixed capacity and drawn with one device call. A text
// longer than the capacity is not drawn at all.

#include "engine/graphics/KC_MESH.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "engine/graphics/KWideFormat.h"
#include "engine/platform/KIGraphicsDevice.h"

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace KAD {

class KC_FONT_MESH {
public:
    struct Glyph {
        int width = 10, height = 10;
        int xoffset = 0, yoffset = 0;
        int xadvance = 0;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        std::map<int, int> kerning;  // code of the character before -> amount
    };

    // False without an element or a texture. Reads a BMFont "font" element
    // and sizes the buffers for `capacity` characters.
    bool load(const pugi::xml_node& font, KS_TEXTURE* page, int capacity);
    void setCapacity(int characters);
    // Width of the first line; glyphs missing from the font add nothing.
    float textWidth(std::u16string_view text) const;

    // Draws the text as it stands with its pen origin at (x, y).
    void drawText(float x, float y, std::u16string_view text);
    // Formats with the program's own format first; nothing is drawn for an
    // empty, cut or mismatched result.
    void drawFormat(float x, float y, std::u16string_view format, std::initializer_list<KFormatArg> args);

    bool loaded() const { return loaded_; }
    const Glyph* glyph(int code) const;
    int lineHeight() const { return lineHeight_; }
    // Replaces the document's line height (a label's override).
    void setLineHeight(int pixels) { lineHeight_ = pixels; }
    // Swaps the page texture, as when its holder gives it back.
    void setPage(KS_TEXTURE* page) { texture_ = page; }
    const std::string& face() const { return face_; }
    int capacity() const { return capacity_; }

    std::uint32_t color = 0xFFFFFFFFu;
    int alignment = 4;
    std::uint32_t state = kMeshStateDefault;
    KS_TRANSFORM3_AUTO transform;

private:
    float lineOffset(std::u16string_view line) const;
    // Fills the vertex array; the number of quads written.
    int buildQuads(std::u16string_view text);

    std::string face_;
    int lineHeight_ = 0, base_ = 0, pageWidth_ = 0, pageHeight_ = 0;
    KS_TEXTURE* texture_ = nullptr;
    std::map<int, Glyph> glyphs_;
    bool loaded_ = false;
    int capacity_ = 0;
    std::vector<KS_VERTEX> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<char16_t> text_;
};

}  // namespace KAD
