/*
 * Tests the image decoder's three jobs: decoding PNG bytes into RGBA rows from the top, refusing
 * bad input with a readable reason while leaving the output image emptied, and reading a whole
 * file into a byte vector. Real images come from the PNG encoding helper. The size limits are
 * reached with hand-built headers that only claim a width and height, so no pixels are ever
 * allocated.
 */
#include "engine/platform/KCImageDecoder.h"

#include "PngBytes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace KAD {
namespace {

// A PNG signature and header chunk claiming the given size (the CRC is not checked by the size probe).
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Each dimension is pushed most significant byte first, the order PNG uses: 8193 is 0x2001 and
    // is pushed as 0, 0, 0x20, 0x01.
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    const std::uint8_t rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};  // depth 8, RGBA, CRC
    bytes.insert(bytes.end(), rest, rest + sizeof rest);
    return bytes;
}

TEST(ImageDecoder, DecodesToRgbaRowsFromTheTop) {
    const auto png = test::pngOf(2, 2, {0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0x00FFFFFF});
    KS_IMAGE image;
    std::string error;
    ASSERT_TRUE(KCImageDecoder::decode(png.data(), png.size(), image, error)) << error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    // Each 0xAARRGGBB word comes out as R, G, B, A bytes. For example, 0x8000FF00 becomes 0, 255,
    // 0, 128. The fully transparent white pixel keeps its colour bytes 255, 255, 255 and only its
    // alpha is 0.
    const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0};
    EXPECT_EQ(image.rgba, expected);
}

TEST(ImageDecoder, RefusesBadInputWithAReason) {
    const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    // Cutting off the last 20 bytes keeps a readable start. The case expects the "does not decode"
    // reason rather than the "not a readable image" reason that garbage gets.
    auto truncated = test::pngOf(8, 8, std::vector<std::uint32_t>(64, 0xFF123456));
    truncated.resize(truncated.size() - 20);
    const struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "no image data"},
        {"garbage", garbage, "not a readable image"},
        {"truncated", truncated, "does not decode"},
        {"too wide", pngHeader(8193, 1), "outside 1..8192"},
        {"400 MB of pixels", pngHeader(10000, 10000), "10000 x 10000 outside"},
    };
    for (const Case& c : cases) {
        KS_IMAGE image;
        // Width is preset to a nonzero value so the check below proves that a failed decode resets
        // the image instead of leaving old contents.
        image.width = 5;
        std::string error;
        EXPECT_FALSE(KCImageDecoder::decode(c.bytes.data(), c.bytes.size(), image, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(image.width, 0) << c.name;
        EXPECT_TRUE(image.rgba.empty()) << c.name;
    }
    KS_IMAGE image;
    std::string error;
    // The claimed length is one byte over the limit while the buffer holds only twelve bytes, so
    // the refusal must come from the length alone, with the limit named in the message.
    EXPECT_FALSE(KCImageDecoder::decode(garbage.data(), KCImageDecoder::kMaxInputBytes + 1, image, error));
    EXPECT_NE(error.find("larger than 256 MiB"), std::string::npos) << error;
}

TEST(ImageDecoder, ReadsWholeFilesAndNamesMissingOnes) {
    const std::string path = ::testing::TempDir() + "decoder_bytes.bin";
    // The file holds exactly three bytes. A missing path must fail with a fixed message rather
    // than with one that names the path.
    std::ofstream(path, std::ios::binary) << "abc";
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(KCImageDecoder::readFile(path, bytes, error)) << error;
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    EXPECT_FALSE(KCImageDecoder::readFile(path + ".missing", bytes, error));
    EXPECT_EQ(error, "cannot open the file");
}

}  // namespace
}  // namespace KAD
