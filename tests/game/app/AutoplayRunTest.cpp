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
    gcTest::GameRun run(const std::vector<std::string>& arguments) const {
        return gcTest::runGame(arguments, {"XDG_DATA_HOME=" + (folder / "data").string()},
                               {KAD_BIN_DIR "/nonograms", KAD_SOURCE_DIR});
    }
};

bool wonWithoutError(const std::string& output) {
    const std::size_t won = output.find("level won: ");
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

}  // namespace
