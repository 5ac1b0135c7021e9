// The test scene, run as the game from its program folder, looks like its
// reference picture: sprites, the animation, text in both generated fonts
// and particles included.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using gcTest::loadPicture;
using gcTest::Picture;

TEST(TestSceneShotTest, ThirtyFramesMatchTheReferencePicture) {
    const fs::path shot = fs::temp_directory_path() / ("test-scene-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(gcTest::runGame({"-frames", "30", "-seed", "0", "-screenshot", shot.string(), "-testscene"}).status, 0);
    const Picture actual = loadPicture(shot);
    fs::remove(shot);
    const Picture reference = loadPicture(fs::path(KAD_TEST_DATA_DIR) / "testscene" / "reference.png");
    ASSERT_EQ(actual.width, reference.width);
    ASSERT_EQ(actual.height, reference.height);
    ASSERT_FALSE(reference.rgba.empty());

    // Small differences of rasterisation are allowed; a missing or moved
    // object changes thousands of pixels by far more.
    std::size_t off = 0;
    double total = 0;
    for (std::size_t i = 0; i < actual.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(actual.rgba[i + c] - reference.rgba[i + c]));
        total += worst;
        off += worst > 24;
    }
    const std::size_t pixels = actual.rgba.size() / 4;
    EXPECT_LT(off, pixels / 1000) << off << " pixels differ clearly";
    EXPECT_LT(total / static_cast<double>(pixels), 1.0);
}

}  // namespace
