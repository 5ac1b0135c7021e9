#pragma once
// The glyph table of a BMFont "font" element, read one way for both font
// kinds: the common metrics, one record per character and the kerning pairs.
// Every number is checked, since font descriptions are data: pixel values lie
// within kMaxDataPixels (sizes, page positions and advances are not
// negative), and characters are the 16-bit code units that text is made of;
// a glyph or pair naming any other character is skipped.

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace KAD {

struct KS_GLYPH_METRICS {
    int x = 0, y = 0;  // upper-left corner on the page
    int width = 0, height = 0;
    int xoffset = 0, yoffset = 0;  // from the pen position
    int xadvance = 0;
};

// A glyph's rectangle in texture units of its page.
struct KS_GLYPH_TEXELS {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct KS_KERNING_PAIR {
    int first = 0, second = 0, amount = 0;
};

struct KS_GLYPH_TABLE {
    std::string face;
    int lineHeight = 0, base = 0;
    int pageWidth = 0, pageHeight = 0;  // "scaleW" and "scaleH"
    // A later glyph of a character replaces an earlier one.
    std::map<int, KS_GLYPH_METRICS> glyphs;
    std::vector<KS_KERNING_PAIR> kernings;
};

KS_GLYPH_TABLE readGlyphTable(const pugi::xml_node& font);

// A page size below one pixel counts as one, so the division stays finite.
KS_GLYPH_TEXELS glyphTexels(const KS_GLYPH_METRICS& glyph, int pageWidth, int pageHeight);

}  // namespace KAD
