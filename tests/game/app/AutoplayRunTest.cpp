// The built game played by "-autoplay": the automatic player's pointer events
// go the way the window's would, so a level it plays is won as a player wins it.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct AutoplayRunTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("nonograms-autoplay-" + std::to_string(::getpid()));
    // A first start: no saved player. The run ends as soon as the level is won.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(KAD_BIN_DIR "/nonograms")) << "build the nonograms target first";
        fs::create_directories(folder / "data");
        std::ofstream(folder / "until-won.txt") << "wait level won\nframes 1\nclose\n";
    }
    void TearDown() override { fs::remove_all(folder); }

    // From the repository root, with the player's saved files kept out of it.
    // A replay's wait spans a whole level, longer than the default on a busy
    // machine; the frame limit still ends a run that goes wrong.
    gcTest::GameRun run(const std::vector<std::string>& arguments) const {
        return gcTest::runGame(arguments, {"XDG_DATA_HOME=" + (folder / "data").string(), "KAD_REPLAY_WAIT_MS=600000"},
                               {KAD_BIN_DIR "/nonograms", KAD_SOURCE_DIR});
    }
};

bool wonWithoutError(const std::string& output, const std::string& level = "") {
    const std::size_t won = output.find("level won: " + level);
    return won != std::string::npos && output.find("stars=3 errors=0", won) != std::string::npos;
}

// The start window is dismissed by a click, then every picture cell opens; a
// level named on the command line makes the first profile itself.
TEST_F(AutoplayRunTest, FastAutoplayWinsTheFirstLevelWithoutAnError) {
    const gcTest::GameRun played = run({"-trace", "-level", "pack01:1", "-autoplay", "fast", "-frames", "3000",
                                        "-replay", (folder / "until-won.txt").string()});
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_NE(played.output.find("window hidden: GP_Start"), std::string::npos) << played.output;
    EXPECT_TRUE(wonWithoutError(played.output)) << played.output;
}

// "-autoplay all" goes on as a player would: the finish window's next
// button, a trophy notice's OK, and past a pack's last level through the
// packs to the next pack's first level.
TEST_F(AutoplayRunTest, AutoplayAllPlaysOnIntoTheNextPack) {
    std::ofstream(folder / "two-won.txt") << "wait level won: pack01:15\nwait level won: pack02:1\nframes 1\nclose\n";
    const gcTest::GameRun played = run({"-trace", "-level", "pack01:15", "-autoplay", "all", "-frames", "6000",
                                        "-replay", (folder / "two-won.txt").string()});
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_TRUE(wonWithoutError(played.output, "pack01:15")) << played.output;
    EXPECT_NE(played.output.find("scene: packs"), std::string::npos) << played.output;
    EXPECT_TRUE(wonWithoutError(played.output, "pack02:1")) << played.output;
    EXPECT_EQ(played.output.find("load error:"), std::string::npos) << played.output;
}

}  // namespace
