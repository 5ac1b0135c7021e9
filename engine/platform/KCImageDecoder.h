#pragma once
// Turns image files (PNG, JPEG, TGA, BMP, found from their content) into
// RGBA bytes. The size in the header is checked before any pixel memory is
// taken, so a forged header cannot ask for gigabytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace KAD {

struct KS_IMAGE {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top
};

class KCImageDecoder {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kMaxInputBytes = 256u << 20;

    // On failure `error` says why and `image` is left empty.
    static bool decode(const void* bytes, std::size_t size, KS_IMAGE& image, std::string& error);
    static bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace KAD
