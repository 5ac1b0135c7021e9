// The screenshot tour: every screen it visits leaves its own picture, and no
// two pictures are the same (a screen that failed to open would repeat the
// one under it).

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> SCREENS = {
    "01-title",         "02-name-entry",    "03-profiles",      "04-options", "05-help",     "06-help-solving",
    "07-help-gameplay", "08-help-tips",     "09-packs",         "10-levels",  "11-level",    "12-pause-menu",
    "13-win",           "14-second-chance", "15-restart-level", "16-shop",    "17-trophies", "18-trophy-notice"};

TEST(TourTest, EveryScreenLeavesADistinctPicture) {
    const fs::path out = fs::temp_directory_path() / ("nonograms-tour-" + std::to_string(::getpid()));
    const gcTest::GameStart script{KAD_SOURCE_DIR "/scripts/tour.sh", {}};
    const gcTest::GameRun tour = gcTest::runGame({out.string(), KAD_BIN_DIR "/nonograms"}, {}, script);
    EXPECT_EQ(tour.status, 0) << tour.output;
    std::vector<gcTest::Picture> pictures;
    for (const std::string& screen : SCREENS) {
        pictures.push_back(gcTest::loadPicture(out / (screen + ".png")));
        EXPECT_EQ(pictures.back().width, 1024) << screen;
    }
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            if (pictures[a].rgba.empty()) continue;
            EXPECT_TRUE(pictures[a].rgba != pictures[b].rgba)
                << SCREENS[a] << " and " << SCREENS[b] << " look the same";
        }
    }
    fs::remove_all(out);
}

}  // namespace
