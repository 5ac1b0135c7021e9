#pragma once
// Renders a character set of a TrueType face at one pixel size with
// FreeType, and reads its kerning pairs.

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
    // Every non-zero kerning amount between the given codes, in pixels.
    std::vector<KerningPair> kerning(const std::vector<Glyph>& glyphs) const;

private:
    struct Library;
    Library* ft_;
};

}  // namespace fontgen
