#pragma once
// Encodes small test images as PNG bytes in memory.

#include <cstdint>
#include <vector>

namespace KAD::test {

// `argb` holds width * height 0xAARRGGBB words, rows from the top.
std::vector<std::uint8_t> pngOf(int width, int height, const std::vector<std::uint32_t>& argb);

}  // namespace KAD::test
