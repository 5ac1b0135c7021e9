#pragma once
// One rendered glyph of the font generator and its place on the page.

#include <cstdint>
#include <vector>

namespace fontgen {

struct Glyph {
    std::uint32_t code = 0;
    int width = 0, height = 0;  // coverage bitmap, without padding
    int left = 0, top = 0;      // bitmap offset from the pen, top measured up from the baseline
    int advance = 0;
    std::vector<std::uint8_t> coverage;  // width * height, rows from the top
    int x = 0, y = 0;                    // place of the padded rectangle on the page
};

}  // namespace fontgen
