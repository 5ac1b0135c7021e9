#pragma once
// Renders a character set of a TrueType face at one pixel size with
// FreeType. Kerning pairs are not read: the game's text mesh moves only the
// second glyph of a pair, not the ones after it, so a pair such as "To" would
// open a gap before the next letter; even advances read better.

#include "KFontGlyph.h"

#include <string>
#include <vector>

namespace fontgen {

struct FaceMetrics {
    std::string family;
    int lineHeight = 0;
    int ascender = 0;
};

class FontRasterizer {
public:
    // Throws std::runtime_error when the file cannot be opened as a face.
    FontRasterizer(const std::string& path, int pixelSize);
    ~FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    FaceMetrics metrics() const;
    // The codes the face has a glyph for (space always), rendered.
    std::vector<Glyph> render(const std::vector<std::uint32_t>& codes) const;

private:
    struct Library;
    Library* ft_;
};

}  // namespace fontgen
