// The window icon the build draws, and its way from the data folder onto
// the window, where every missing piece leaves the default icon quietly.

#include "game/app/gcWindowIcon.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KCImageDecoder.h"
#include "engine/platform/KCSystemWindow.h"
#include "engine/resources/KCResourceCache.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace nonograms;

namespace {

using namespace KAD;
namespace fs = std::filesystem;

const std::string RESOURCES = KAD_BIN_DIR "/Resources/";

TEST(WindowIcon, TheBuiltIconIsASquareImageLargeEnoughForTheDesktop) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(KCImageDecoder::readFile(RESOURCES + "data/share/gameplay/icon.png", bytes, error)) << error;
    KS_IMAGE image;
    ASSERT_TRUE(KCImageDecoder::decode(bytes.data(), bytes.size(), image, error)) << error;
    EXPECT_EQ(image.width, image.height);
    EXPECT_GE(image.width, 32);
}

// Each case installs what it names as the engine's globals; the folders
// under a temporary root hold no icon or one that is not an image.
class WindowIconSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("kad-window-icon-" + std::to_string(::getpid()));
        fs::create_directories(scratch_ / "broken/data/share/gameplay");
        fs::create_directories(scratch_ / "empty");
        std::ofstream(scratch_ / "broken/data/share/gameplay/icon.png") << "not a picture";
        ASSERT_EQ(window_.create(u"icon test"), 1) << window_.error();
    }
    void TearDown() override {
        setSystemWindow(nullptr);
        setResourceCache(nullptr);
        fs::remove_all(scratch_);
    }
    bool setIconWith(const std::string& root, bool withWindow) {
        std::unique_ptr<KCResourceCache> cache;
        if (!root.empty()) cache = std::make_unique<KCResourceCache>(root, nullptr, nullptr);
        setResourceCache(cache.get());
        setSystemWindow(withWindow ? &window_ : nullptr);
        const bool set = gcSetWindowIcon();
        setResourceCache(nullptr);
        return set;
    }

    fs::path scratch_;
    KCSystemWindow window_{320, 240};
};

TEST_F(WindowIconSetTest, TheIconReachesTheWindowOnlyWhenEveryPieceIsThere) {
    const std::string broken = (scratch_ / "broken").string() + "/";
    const std::string empty = (scratch_ / "empty").string() + "/";
    const struct {
        const char* what;
        std::string root;  // empty: no resource cache
        bool window;
        bool set;
    } cases[] = {
        {"neither cache nor window", "", false, false},
        {"no window", RESOURCES, false, false},
        {"no resource cache", "", true, false},
        {"no icon file", empty, true, false},
        {"an icon file that is no image", broken, true, false},
        {"the game's data and a window", RESOURCES, true, true},
    };
    for (const auto& c : cases) EXPECT_EQ(setIconWith(c.root, c.window), c.set) << c.what;
}

}  // namespace
