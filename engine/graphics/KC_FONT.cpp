/*
 * Builds a bitmap font from an XML glyph table and draws text one glyph quad at a time through one
 * shared KC_QUAD. load fills the glyph map with page-relative texel rectangles. drawText then
 * measures each line with lineWidth, shifts it by horizontalOffset and the whole block by
 * verticalOffset, and calls drawGlyph for each character. alignment, letterSpacing, lineSpacing
 * and the quad's transform scale are shared by every drawing call. drawAt borrows the quad's
 * parent and the alignment for one call.
 */
#include "engine/graphics/KC_FONT.h"

#include "engine/graphics/KGlyphTable.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cmath>

namespace KAD {

KC_FONT::KC_FONT(const pugi::xml_node& font, KS_TEXTURE* page) { load(font, page); }

void KC_FONT::load(const pugi::xml_node& font, KS_TEXTURE* page) {
    const KS_GLYPH_TABLE table = readGlyphTable(font);
    lineHeight_ = table.lineHeight;
    letterSpacing = 0;
    quad_.setTexture(page);
    // A null page reads as a 1 x 1 page, so texels are still computed without reading through a
    // null pointer.
    const int pageWidth = page != nullptr ? page->width : 1, pageHeight = page != nullptr ? page->height : 1;
    glyphs_.clear();
    for (const auto& [id, m] : table.glyphs) {
        const KS_GLYPH_TEXELS t = glyphTexels(m, pageWidth, pageHeight);
        glyphs_[id] = Glyph{id, t.u0, t.v0, t.u1, t.v1, m.width, m.height, m.xoffset, m.yoffset, m.xadvance};
    }
    // An empty font returns here with its result left at -1 and no hot spot set.
    if (glyphs_.empty()) {
        loadResult_ = -1;
        return;
    }
    quad_.setHotSpot(HS_MID);
    alignment = 0;
    loadResult_ = 1;
}

const KC_FONT::Glyph* KC_FONT::glyph(int code) const {
    const auto it = glyphs_.find(code);
    return it != glyphs_.end() ? &it->second : nullptr;
}

float KC_FONT::lineWidth(std::u16string_view text) const {
    float width = 0.0f;
    for (char16_t c : text) {
        // Only the first line counts, so drawText measures each later line by passing the text
        // after its newline. For example, three glyphs advancing 10 with letterSpacing 2 at x
        // scale 1.5 give 3 × 12 × 1.5 = 54.
        if (c == u'\n') break;
        const Glyph* g = glyph(c);
        if (g != nullptr && g->xadvance >= 1) {
            width += static_cast<float>(g->xadvance + letterSpacing) * quad_.transform->scale.x;
        }
    }
    return width;
}

int KC_FONT::horizontalOffset(std::u16string_view line) const {
    const int w = truncToInt(lineWidth(line));
    // Column 0 keeps the left edge, 1 centres and 2 right-aligns. A width of 101 under alignment 4
    // gives -(101 / 2) = -50.
    const int column = alignment % 3;
    return column == 0 ? 0 : column == 1 ? -(w / 2) : -w;
}

// In floating point: a text of many lines in a tall font exceeds an int.
// Halving and truncating a non-negative height is the integer division.
int KC_FONT::verticalOffset(std::size_t lines) const {
    const float height = static_cast<float>(lines) * static_cast<float>(lineHeight_);
    // For example, three lines of height 20 under alignment 4 give -30, which raises the block by
    // half its height.
    switch (alignment) {
        case 1:
            return truncToInt(height / 2.0f);
        case 3:
        case 4:
        case 5:
            return truncToInt(-0.5f * height);
        case 6:
        case 7:
        case 8:
            return truncToInt(height / 2.0f) - 1;
        default:
            return 0;
    }
}

int KC_FONT::drawGlyph(int code, float x, float y) {
    const Glyph* g = glyph(code);
    if (g == nullptr) g = glyph(u'?');
    // With neither the character nor "?", 0 is returned so the pen does not move.
    if (g == nullptr) return 0;
    quad_.drawPart(x + static_cast<float>(g->xoffset), y + static_cast<float>(g->yoffset) * quad_.transform->scale.y,
                   g->u0, g->v0, g->u1, g->v1, static_cast<float>(g->width), static_cast<float>(g->height));
    return g->xadvance;
}

void KC_FONT::drawText(int x, int y, std::u16string_view text) {
    const std::size_t lines = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n'));
    const int vertical = verticalOffset(lines);
    float pen = 0.0f;
    std::size_t line = 0;
    int horizontal = horizontalOffset(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++line;
            pen = 0.0f;
            // Each line is aligned on its own width.
            horizontal = horizontalOffset(text.substr(i + 1));
            continue;
        }
        const float gx = std::trunc(static_cast<float>(x) + pen + static_cast<float>(horizontal));
        const float gy = static_cast<float>(vertical) +
                         static_cast<float>(lineHeight_ + lineSpacing) * static_cast<float>(line) +
                         static_cast<float>(y);
        const int advance = drawGlyph(text[i], gx, gy);
        if (advance != 0) pen += static_cast<float>(advance + letterSpacing) * quad_.transform->scale.x;
    }
}

void KC_FONT::drawFormat(int x, int y, std::u16string_view format, std::initializer_list<KFormatArg> args) {
    const int count = formatWide(buffer_, kFormatCapacity, format, args);
    // Nothing is drawn for an empty result or a mismatched format.
    if (count == 0 || count == kFormatMismatch) return;
    drawText(x, y, buffer_);
}

void KC_FONT::drawAt(const KS_TRANSFORM3_AUTO& transform, std::u16string_view text) {
    KS_TRANSFORM3_AUTO world = worldTransform(transform);
    world.parent = nullptr;
    KS_TRANSFORM3_AUTO* const parent = quad_.transform->parent;
    const int savedAlignment = alignment;
    quad_.transform->parent = &world;
    alignment = HS_MID;
    drawText(0, 0, text);
    // Alignment and parent are put back so the font leaves the call as it entered it.
    alignment = savedAlignment;
    quad_.transform->parent = parent;
}

}  // namespace KAD
