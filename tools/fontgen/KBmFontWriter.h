#pragma once
// Writes a packed font as a BMFont XML description and its PNG page: white
// pixels whose alpha is the glyph coverage.

#include "KFontGlyph.h"
#include "KFontRasterizer.h"
#include "KGlyphPacker.h"

#include <string>
#include <vector>

namespace fontgen {

struct FontDescription {
    FaceMetrics metrics;
    int size = 0;
    int padding = 0;
    PageSize page;
    std::string pageFile;  // the page's file name, as the description names it
};

// False when a file cannot be written.
bool writeDescription(const std::string& path, const FontDescription& font, const std::vector<Glyph>& glyphs);
bool writePage(const std::string& path, const PageSize& page, const std::vector<Glyph>& glyphs, int padding);

}  // namespace fontgen
