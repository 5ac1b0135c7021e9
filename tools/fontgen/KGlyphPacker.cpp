/*
 * Lays padded glyphs left to right in the given order, starting a new shelf below the previous
 * one's tallest glyph when the next would overflow the width.
 */
#include "KGlyphPacker.h"

#include <algorithm>
#include <stdexcept>

namespace fontgen {

PageSize packGlyphs(std::vector<Glyph>& glyphs, int pageWidth, int padding) {
    int x = 0, y = 0, shelf = 0;
    for (Glyph& g : glyphs) {
        const int w = g.width + 2 * padding, h = g.height + 2 * padding;
        if (w > pageWidth) throw std::runtime_error("a glyph is wider than the page");
        if (x + w > pageWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        g.x = x;
        g.y = y;
        x += w;
        shelf = std::max(shelf, h);
    }
    // Doubles from 1: shelves ending at 70 give 128, and no glyphs give 1.
    int height = 1;
    while (height < y + shelf) height *= 2;
    return PageSize{pageWidth, height};
}

}  // namespace fontgen
