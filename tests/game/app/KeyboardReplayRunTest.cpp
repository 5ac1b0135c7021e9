// The built game played with keys alone, from a key log: the arrows, the
// fill key held along lines, no pointer at all.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(KeyboardReplayRunTest, AKeyOnlyLogSolvesTheFirstLevel) {
    ASSERT_TRUE(fs::exists(KAD_BIN_DIR "/nonograms")) << "build the nonograms target first";
    const fs::path folder = fs::temp_directory_path() / ("nonograms-keys-" + std::to_string(::getpid()));
    // A level is played by a player: one saved player, current.
    fs::create_directories(folder / "data/Kadrin/Nonograms");
    std::ofstream(folder / "data/Kadrin/Nonograms/players.xml")
        << "<Players current=\"a\"><player name=\"a\"/></Players>\n";
    const gcTest::GameRun run =
        gcTest::runGame({"-trace", "-level", "pack01:1", "-replay", KAD_TEST_DATA_DIR "/keyboard/solve-5x5.txt"},
                        {"XDG_DATA_HOME=" + (folder / "data").string(), "KAD_REPLAY_WAIT_MS=240000"});
    fs::remove_all(folder);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("level won: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("errors=0"), std::string::npos) << run.output;
}

}  // namespace
