/*
 * Wraps FreeType. The constructor opens a face at a pixel size, metrics reports the family, line
 * height and ascender in whole pixels, and render turns code points into Glyphs with 8-bit
 * coverage bitmaps. The FreeType handles live in a heap Library owned by the rasterizer, and the
 * destructor frees the face before the library. When construction fails, the constructor frees
 * whatever it already made and throws runtime_error, because the destructor does not run after a
 * throwing constructor.
 */
#include "KFontRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

namespace fontgen {

struct FontRasterizer::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {
// FreeType measures in 26.6 fixed point, which is 64ths of a pixel. The value is rounded to the
// nearest pixel: 1600 gives 25, and 1630 (25.47) gives 25.
int pixels(FT_Pos value26_6) { return static_cast<int>(std::lround(static_cast<double>(value26_6) / 64.0)); }
}  // namespace

FontRasterizer::FontRasterizer(const std::string& path, int pixelSize) : ft_(new Library) {
    if (FT_Init_FreeType(&ft_->library) != 0) {
        delete ft_;
        throw std::runtime_error("FreeType cannot start");
    }
    // A width of 0 asks FreeType to take the width from the height.
    if (FT_New_Face(ft_->library, path.c_str(), 0, &ft_->face) != 0 ||
        FT_Set_Pixel_Sizes(ft_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        FT_Done_FreeType(ft_->library);
        delete ft_;
        throw std::runtime_error("cannot open the font face " + path);
    }
}

FontRasterizer::~FontRasterizer() {
    FT_Done_Face(ft_->face);
    FT_Done_FreeType(ft_->library);
    delete ft_;
}

FaceMetrics FontRasterizer::metrics() const {
    const FT_Size_Metrics& m = ft_->face->size->metrics;
    // A face may have no family name; the empty string stands in for it then.
    return FaceMetrics{ft_->face->family_name != nullptr ? ft_->face->family_name : "", pixels(m.height),
                       pixels(m.ascender)};
}

std::vector<Glyph> FontRasterizer::render(const std::vector<std::uint32_t>& codes) const {
    std::vector<Glyph> glyphs;
    for (std::uint32_t code : codes) {
        // Code points the face lacks are skipped, so fewer glyphs than codes can come back. Space
        // is exempt from this check.
        if (code != U' ' && FT_Get_Char_Index(ft_->face, code) == 0) continue;
        // FT_LOAD_RENDER leaves a rendered bitmap in the glyph slot. The copy below takes one byte
        // per pixel.
        if (FT_Load_Char(ft_->face, code, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = ft_->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        Glyph g;
        g.code = code;
        g.width = static_cast<int>(bitmap.width);
        g.height = static_cast<int>(bitmap.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.advance = pixels(slot->advance.x);
        g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
        for (int row = 0; row < g.height; ++row) {
            // Rows are read `pitch` bytes apart, because a row in FreeType's buffer can be longer
            // than the bitmap's width.
            const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            std::copy(src, src + g.width, g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.width);
        }
        // The slot is reused by the next load, so the bitmap is copied out rather than referenced.
        glyphs.push_back(std::move(g));
    }
    return glyphs;
}

}  // namespace fontgen
