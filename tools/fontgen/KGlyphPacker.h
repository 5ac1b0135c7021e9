#pragma once
// Places glyph rectangles on one page in shelves, each surrounded by empty
// padding so that linear filtering never picks up a neighbour.

#include "KFontGlyph.h"

#include <vector>

namespace fontgen {

struct PageSize {
    int width = 0, height = 0;
};

// Sets x and y of every glyph (the corner of its padded rectangle). The
// height is the next power of two that holds every shelf; throws
// std::runtime_error when a glyph is wider than the page.
PageSize packGlyphs(std::vector<Glyph>& glyphs, int pageWidth, int padding);

}  // namespace fontgen
