/*
 * Encodes ARGB test pixels as PNG bytes in memory with stb_image_write. Its write callback appends
 * each piece of encoded output to the vector passed as its context.
 */
#include "PngBytes.h"

#include <stb/stb_image_write.h>

namespace KAD::test {

std::vector<std::uint8_t> pngOf(int width, int height, const std::vector<std::uint32_t>& argb) {
    std::vector<std::uint8_t> rgba;
    for (const std::uint32_t c : argb) {
        // Each 0xAARRGGBB word is split into R, G, B, A bytes: 0xFF123456 becomes 0x12, 0x34,
        // 0x56, 0xFF.
        rgba.push_back(static_cast<std::uint8_t>(c >> 16));
        rgba.push_back(static_cast<std::uint8_t>(c >> 8));
        rgba.push_back(static_cast<std::uint8_t>(c));
        rgba.push_back(static_cast<std::uint8_t>(c >> 24));
    }
    std::vector<std::uint8_t> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

}  // namespace KAD::test
