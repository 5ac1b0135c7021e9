/*
 * Turns packed glyphs into the generator's two output files. writeDescription builds a BMFont XML
 * document with info, common, a single page, one char element per glyph and an empty kernings
 * list. writePage paints every glyph's coverage into the alpha channel of an otherwise white RGBA
 * page and saves it as PNG. Both read g.x and g.y as the corner of the padded rectangle, so the
 * padding given to writePage must equal font.padding. Otherwise the bitmap would not sit inside
 * the rectangle the description records. Each function returns false when its file cannot be
 * saved.
 */
#include "KBmFontWriter.h"

#include <stb_image_write.h>
#include <pugixml.hpp>

namespace fontgen {

bool writeDescription(const std::string& path, const FontDescription& font, const std::vector<Glyph>& glyphs) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("font");
    pugi::xml_node info = root.append_child("info");
    info.append_attribute("face") = font.metrics.family.c_str();
    info.append_attribute("size") = font.size;
    // The same padding is written for all four sides; padding 2 gives "2,2,2,2".
    info.append_attribute("padding") = (std::to_string(font.padding) + "," + std::to_string(font.padding) + "," +
                                        std::to_string(font.padding) + "," + std::to_string(font.padding))
                                           .c_str();
    pugi::xml_node common = root.append_child("common");
    common.append_attribute("lineHeight") = font.metrics.lineHeight;
    // The baseline sits one ascender below the top of the line.
    common.append_attribute("base") = font.metrics.ascender;
    common.append_attribute("scaleW") = font.page.width;
    common.append_attribute("scaleH") = font.page.height;
    common.append_attribute("pages") = 1;
    pugi::xml_node page = root.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = font.pageFile.c_str();

    pugi::xml_node chars = root.append_child("chars");
    chars.append_attribute("count") = static_cast<unsigned>(glyphs.size());
    const int p = font.padding;
    for (const Glyph& g : glyphs) {
        pugi::xml_node c = chars.append_child("char");
        c.append_attribute("id") = g.code;
        c.append_attribute("x") = g.x;
        c.append_attribute("y") = g.y;
        // The recorded size includes the padding on both sides; a glyph 10 wide with padding 2
        // becomes 14.
        c.append_attribute("width") = g.width + 2 * p;
        c.append_attribute("height") = g.height + 2 * p;
        // Shifts left by the padding so that the inked bitmap still starts g.left from the pen. A
        // left of 1 with padding 2 gives -1.
        c.append_attribute("xoffset") = g.left - p;
        // Measured down from the top of the line. With ascender 30, top 23 and padding 2, the
        // bitmap starts 7 rows down and its padded rectangle 5.
        c.append_attribute("yoffset") = font.metrics.ascender - g.top - p;
        c.append_attribute("xadvance") = g.advance;
        c.append_attribute("page") = 0;
        c.append_attribute("chnl") = 15;
    }
    root.append_child("kernings").append_attribute("count") = 0;
    // Indents each level by two spaces; save_file returns false when the file cannot be written.
    return doc.save_file(path.c_str(), "  ");
}

bool writePage(const std::string& path, const PageSize& page, const std::vector<Glyph>& glyphs, int padding) {
    // The product is computed in size_t so that large pages do not overflow int.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) * 4);
    // Only red, green and blue are set to 255. Alpha stays 0, so the padding and every unused area
    // stay transparent.
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    for (const Glyph& g : glyphs) {
        for (int row = 0; row < g.height; ++row) {
            for (int col = 0; col < g.width; ++col) {
                // Offset by the padding so that the bitmap lands inside its padded rectangle.
                const std::size_t x = static_cast<std::size_t>(g.x + padding + col);
                const std::size_t y = static_cast<std::size_t>(g.y + padding + row);
                rgba[(y * static_cast<std::size_t>(page.width) + x) * 4 + 3] =
                    g.coverage[static_cast<std::size_t>(row * g.width + col)];
            }
        }
    }
    // Rows are page.width * 4 bytes long; stbi_write_png returns 0 on failure.
    return stbi_write_png(path.c_str(), page.width, page.height, 4, rgba.data(), page.width * 4) != 0;
}

}  // namespace fontgen
