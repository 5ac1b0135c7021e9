/*
 * Tests computeLetterbox, which fits a 1024 × 768 logical picture into a desktop with one uniform
 * scale, centres it and gives the pixel clip rectangle. Also tests letterboxToLogical, which maps
 * desktop pixels back to logical coordinates.
 */
#include "engine/platform/KS_LETTERBOX.h"

#include <gtest/gtest.h>

namespace {

using namespace KAD;

TEST(Letterbox, ScalesToFitAndCentresOnWideDesktops) {
    const struct {
        int desktopWidth, desktopHeight;
        float scale, offsetX, offsetY;
        int clipX, clipY, clipWidth, clipHeight;
    } cases[] = {
        {1920, 1080, 1.40625f, 240, 0, 240, 0, 1440, 1080},
        {1280, 720, 0.9375f, 160, 0, 160, 0, 960, 720},
        {1280, 1024, 1.25f, 0, 32, 0, 32, 1280, 960},
        {2048, 1536, 2.0f, 0, 0, 0, 0, 2048, 1536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.desktopWidth) + "x" + std::to_string(c.desktopHeight));
        // On 1920 × 1080 the height limits the scale: 1080 / 768 = 1.40625, so the picture is 1440
        // wide with (1920 − 1440) / 2 = 240 on each side. On 1280 × 1024 the width limits it: 1.25
        // gives 960 rows, with 32 above.
        const KS_LETTERBOX box = computeLetterbox(1024, 768, c.desktopWidth, c.desktopHeight);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
        EXPECT_EQ(box.clipX, c.clipX);
        EXPECT_EQ(box.clipY, c.clipY);
        EXPECT_EQ(box.clipWidth, c.clipWidth);
        EXPECT_EQ(box.clipHeight, c.clipHeight);
        // Even 2048 × 1536, which has no bars, expects the cursor clipped. The next test shows the
        // cases that do not clip.
        EXPECT_TRUE(box.clipsCursor());
    }
}

TEST(Letterbox, ADesktopOfTheLogicalSizeNeedsNoBox) {
    const KS_LETTERBOX box = computeLetterbox(1024, 768, 1024, 768);
    EXPECT_FLOAT_EQ(box.scale, 1.0f);
    EXPECT_FLOAT_EQ(box.offsetX, 0.0f);
    EXPECT_FALSE(box.clipsCursor());
    // A zero-sized desktop is treated as unknown and does not clip the cursor.
    EXPECT_FALSE(computeLetterbox(1024, 768, 0, 0).clipsCursor());  // unknown desktop
}

TEST(Letterbox, PixelsMapToLogicalCoordinates) {
    const struct {
        int desktopWidth, desktopHeight, pixelX, pixelY, x, y;
    } cases[] = {
        {1920, 1080, 240, 0, 0, 0},           // the corner of the picture
        {1920, 1080, 1679, 1079, 1023, 767},  // the opposite corner
        {1920, 1080, 960, 540, 512, 384},    {1280, 720, 160, 0, 0, 0},
        {1280, 720, 1119, 719, 1022, 766},   {1280, 720, 640, 360, 512, 384},
    };
    for (const auto& c : cases) {
        const KS_LETTERBOX box = computeLetterbox(1024, 768, c.desktopWidth, c.desktopHeight);
        int x = -1, y = -1;
        // The outputs are preset to -1 so a call that set nothing would fail. The results are
        // truncated: (1119 − 160) / 0.9375 = 1022.9 gives 1022, not 1023.
        letterboxToLogical(box, c.pixelX, c.pixelY, x, y);
        EXPECT_EQ(x, c.x) << c.desktopWidth << " pixel " << c.pixelX << "," << c.pixelY;
        EXPECT_EQ(y, c.y) << c.desktopWidth << " pixel " << c.pixelX << "," << c.pixelY;
    }
}

}  // namespace
