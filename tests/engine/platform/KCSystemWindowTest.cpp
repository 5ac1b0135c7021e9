/*
 * Checks that a created window takes an icon only when its byte count equals width × height × 4
 * with both sizes positive. A refused icon leaves the window still able to take a good one, and no
 * icon is accepted before create() has succeeded.
 */
#include "engine/platform/KCImageDecoder.h"
#include "engine/platform/KCSystemWindow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using namespace KAD;

// Fills any number of bytes regardless of the stated size, so cases can pair a size with too few
// or too many bytes.
KS_IMAGE solidImage(int width, int height, std::size_t bytes) {
    KS_IMAGE image;
    image.width = width;
    image.height = height;
    image.rgba.assign(bytes, 0x80);
    return image;
}

KS_IMAGE solidImage(int width, int height) {
    // Both sizes are widened before multiplying, so the byte count is computed in size_t: 32 × 32
    // × 4 = 4096.
    return solidImage(width, height, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
}

TEST(KCSystemWindowIcon, AWindowTakesAWholeImage) {
    KCSystemWindow window(320, 240);
    ASSERT_EQ(window.create(u"icon test"), 1) << window.error();
    EXPECT_TRUE(window.setIcon(solidImage(32, 32)));
    EXPECT_TRUE(window.setIcon(solidImage(64, 48)));  // need not be square
}

TEST(KCSystemWindowIcon, RefusesImagesWhoseBytesDoNotMatchTheirSize) {
    KCSystemWindow window(320, 240);
    ASSERT_EQ(window.create(u"icon test"), 1) << window.error();
    const struct {
        const char* what;
        KS_IMAGE image;
    } cases[] = {
        {"empty", KS_IMAGE{}},
        {"one byte short", solidImage(32, 32, 32 * 32 * 4 - 1)},
        {"one row too many", solidImage(32, 32, 32 * 33 * 4)},
        {"no width", solidImage(0, 32, 32 * 32 * 4)},
        {"negative height", solidImage(32, -32, 32 * 32 * 4)},
        {"size without bytes", solidImage(32, 32, 0)},
    };
    // Covers too few bytes, too many, a zero width, a negative height and no bytes at all. Each of
    // these must be refused on its own.
    for (const auto& c : cases) EXPECT_FALSE(window.setIcon(c.image)) << c.what;
    // A 16 × 16 icon is still accepted after all the refusals.
    EXPECT_TRUE(window.setIcon(solidImage(16, 16))) << "the window still takes a good icon";
}

TEST(KCSystemWindowIcon, NothingIsSetBeforeTheWindowIsMade) {
    KCSystemWindow window(320, 240);
    EXPECT_FALSE(window.setIcon(solidImage(32, 32)));
}

}  // namespace
