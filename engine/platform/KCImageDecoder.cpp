/*
 * Reads image files into memory and decodes them with stb_image into top-down RGBA bytes. Both
 * paths cap the input at kMaxInputBytes, and decode reads the header to check the image size
 * before it decodes any pixels.
 */
#include "engine/platform/KCImageDecoder.h"

#include <stb/stb_image.h>

#include <fstream>
#include <memory>

namespace KAD {

bool KCImageDecoder::decode(const void* bytes, std::size_t size, KS_IMAGE& image, std::string& error) {
    // Cleared first, so every failure leaves the image empty.
    image = KS_IMAGE{};
    if (!bytes || size == 0) {
        error = "no image data";
        return false;
    }
    if (size > kMaxInputBytes) {
        // kMaxInputBytes >> 20 is 256, so the message reads 256 MiB.
        error = "image data larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB";
        return false;
    }
    const auto* data = static_cast<const stbi_uc*>(bytes);
    // The byte cap keeps the length within int range for stb_image.
    const int length = static_cast<int>(size);
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = std::string("not a readable image (") + stbi_failure_reason() + ")";
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "image size " + std::to_string(width) + " x " + std::to_string(height) + " outside 1.." +
                std::to_string(kMaxSide);
        return false;
    }
    // Asking for 4 channels makes stb_image return RGBA whatever the source has; the deleter frees
    // the pixels on every path.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                     stbi_image_free);
    if (!pixels) {
        error = std::string("image does not decode (") + stbi_failure_reason() + ")";
        return false;
    }
    image.width = width;
    image.height = height;
    // At the largest size allowed, 8192 x 8192, this is 268435456 bytes.
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return true;
}

bool KCImageDecoder::readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    // Opened at the end, so tellg gives the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    const std::streamoff size = in.tellg();
    // A negative tellg means the size is unknown and is rejected along with oversized files.
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxInputBytes) {
        error = "file larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    // Back to the start before the whole file is read into the presized vector.
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

}  // namespace KAD
