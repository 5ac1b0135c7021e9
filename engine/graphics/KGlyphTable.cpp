/*
 * Builds a KS_GLYPH_TABLE from a BMFont element. The common metrics come from "common", there is
 * one record per "chars" child keyed by its id, and the kerning pairs from "kernings" are kept in
 * document order. glyphTexels turns a glyph's pixel rectangle into fractions of its page.
 */
#include "engine/graphics/KGlyphTable.h"

#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cstdint>

namespace KAD {

namespace {

constexpr KS_INT_RANGE kCharacters{0, 0xFFFF};

bool isCharacter(const pugi::xml_node& node, const char* name) {
    // The code is read as a signed 32-bit value, so a negative or over-large code fails the range
    // test.
    const std::int32_t code = attrInt(node, name);
    return code >= kCharacters.lo && code <= kCharacters.hi;
}

KS_GLYPH_METRICS readMetrics(const pugi::xml_node& c) {
    KS_GLYPH_METRICS g;
    g.x = attrIntIn(c, "x", kPixelSizes);
    g.y = attrIntIn(c, "y", kPixelSizes);
    g.width = attrIntIn(c, "width", kPixelSizes);
    g.height = attrIntIn(c, "height", kPixelSizes);
    g.xoffset = attrIntIn(c, "xoffset", kPixelOffsets);
    g.yoffset = attrIntIn(c, "yoffset", kPixelOffsets);
    g.xadvance = attrIntIn(c, "xadvance", kPixelSizes);
    return g;
}

}  // namespace

KS_GLYPH_TABLE readGlyphTable(const pugi::xml_node& font) {
    KS_GLYPH_TABLE table;
    table.face = attrText(font.child("info"), "face");
    const pugi::xml_node common = font.child("common");
    table.lineHeight = attrIntIn(common, "lineHeight", kPixelSizes);
    table.base = attrIntIn(common, "base", kPixelSizes);
    table.pageWidth = attrIntIn(common, "scaleW", kPixelSizes);
    table.pageHeight = attrIntIn(common, "scaleH", kPixelSizes);
    for (const pugi::xml_node c : font.child("chars").children()) {
        if (isCharacter(c, "id")) table.glyphs[attrInt(c, "id")] = readMetrics(c);
    }
    for (const pugi::xml_node k : font.child("kernings").children()) {
        // A pair is kept only when both of its characters pass; its amount may be negative, which
        // is why it uses the offset range.
        if (!isCharacter(k, "first") || !isCharacter(k, "second")) continue;
        table.kernings.push_back({attrInt(k, "first"), attrInt(k, "second"), attrIntIn(k, "amount", kPixelOffsets)});
    }
    return table;
}

KS_GLYPH_TEXELS glyphTexels(const KS_GLYPH_METRICS& glyph, int pageWidth, int pageHeight) {
    const auto w = static_cast<float>(std::max(pageWidth, 1)), h = static_cast<float>(std::max(pageHeight, 1));
    // Example: x 10 and width 20 on a 256-pixel page give u0 = 0.039 and u1 = 0.117.
    return {static_cast<float>(glyph.x) / w, static_cast<float>(glyph.y) / h,
            static_cast<float>(glyph.x + glyph.width) / w, static_cast<float>(glyph.y + glyph.height) / h};
}

}  // namespace KAD
