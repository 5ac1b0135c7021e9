// The built game plays a level to its end by itself: the automatic player
// drives the pointer, the play scene's rules judge the moves, and the trace
// reports the result as a win without an error.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(GameplayAutoplayTest, TheFirstLevelPlayedByItselfIsWonWithThreeStarsAndNoError) {
    ASSERT_TRUE(fs::exists(KAD_BIN_DIR "/nonograms")) << "build the nonograms target first";
    const fs::path user = fs::temp_directory_path() / ("nonograms-autoplay-" + std::to_string(::getpid()));
    // The linux edition makes no profile by itself; a level needs one.
    fs::create_directories(user / "Kadrin/Nonograms");
    std::ofstream(user / "Kadrin/Nonograms/players.xml")
        << "<Players current='tester'><player name='tester'/></Players>";
    const gcTest::GameRun run =
        gcTest::runGame({"-trace", "-level", "pack01:1", "-autoplay", "fast", "-frames", "1500"},
                        {"XDG_DATA_HOME=" + user.string(), "ASAN_OPTIONS=detect_leaks=0"});
    fs::remove_all(user);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("level started: pack01:1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("level won: pack01:1 stars=3 errors=0 time="), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("level lost:"), std::string::npos) << run.output;
}

}  // namespace
