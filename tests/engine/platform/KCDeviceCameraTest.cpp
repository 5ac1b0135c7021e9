#include "engine/platform/KCDeviceCamera.h"

#include <gtest/gtest.h>

namespace KAD {
namespace {

TEST(DeviceCamera, LetterboxScale) {
    struct Case {
        KS_DISPLAY_MODE mode;
        glm::vec2 scale;
    } cases[] = {
        {{1024, 768, false, true, 1280, 720}, {1, 1}},     // windowed
        {{1024, 768, true, false, 1280, 720}, {1, 1}},     // fullscreen at the logical size
        {{1024, 768, true, true, 1024, 768}, {1, 1}},      // the desktop is the logical size
        {{1024, 768, true, true, 1280, 720}, {0.75f, 1}},  // wider: bars left and right
        {{1024, 768, true, true, 1920, 1080}, {0.75f, 1}},
        {{1024, 768, true, true, 1280, 1024}, {1, 0.9375f}},  // taller: bars above and below
        {{1024, 768, true, true, 2048, 1536}, {1, 1}},        // same shape, only larger
    };
    for (const Case& c : cases) {
        const glm::vec2 s = camera::letterboxScale(c.mode);
        EXPECT_FLOAT_EQ(s.x, c.scale.x) << c.mode.desktopWidth << "x" << c.mode.desktopHeight;
        EXPECT_FLOAT_EQ(s.y, c.scale.y) << c.mode.desktopWidth << "x" << c.mode.desktopHeight;
    }
}

glm::vec3 toNdc(const KS_DISPLAY_MODE& mode, glm::vec3 world) {
    const glm::vec4 clip =
        camera::projection(mode, 0.1f) * camera::screenView(mode.width, mode.height) * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(DeviceCamera, OneUnitAtDepthZeroIsOneLogicalPixel) {
    const KS_DISPLAY_MODE mode;
    const glm::vec3 topLeft = toNdc(mode, {0, 0, 0});
    const glm::vec3 centre = toNdc(mode, {512, 384, 0});
    const glm::vec3 bottomRight = toNdc(mode, {1024, 768, 0});
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
    EXPECT_NEAR(topLeft.y, 1.0f, 1e-5f);  // y grows downward
    EXPECT_NEAR(bottomRight.y, -1.0f, 1e-5f);
    // The aspect (w + 1) / (h + 1) leaves x a third of a pixel wide at the edges.
    EXPECT_NEAR(topLeft.x * 512.0f, -512.0f, 0.2f);
    EXPECT_NEAR(bottomRight.x * 512.0f, 512.0f, 0.2f);
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);
    EXPECT_LT(toNdc(mode, {512, 384, 10}).z, centre.z);  // larger z is nearer
}

}  // namespace
}  // namespace KAD
