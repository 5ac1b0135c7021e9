// The built game from an empty per-user folder, driven through the menus by
// pointer clicks and typed keys as a new player drives it: the name entry
// makes the profile, the first level is won by the automatic player, and the
// win is in the saved players file when the game ends.

#include "GameProcess.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where the first of `lines`, in order, is missing from `output`; empty when
// all are there one after another.
std::string missingInOrder(const std::string& output, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = output.find(line, at);
        if (at == std::string::npos) return line;
        at += line.size();
    }
    return {};
}

TEST(FirstStartReplayTest, ANewPlayerNamedInTheMenusWinsTheFirstLevelAndTheWinIsSaved) {
    ASSERT_TRUE(fs::exists(KAD_BIN_DIR "/nonograms")) << "build the nonograms target first";
    const fs::path folder = fs::temp_directory_path() / ("nonograms-first-start-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const gcTest::GameRun run =
        gcTest::runGame({"-trace", "-autoplay", "fast", "-replay", KAD_TEST_DATA_DIR "/first-start/new-player.txt"},
                        {"XDG_DATA_HOME=" + folder.string(), "KAD_REPLAY_WAIT_MS=240000"});
    pugi::xml_document players;
    const bool saved = players.load_file((folder / "Kadrin/Nonograms/players.xml").c_str());
    fs::remove_all(folder);

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(missingInOrder(run.output, {"window shown: Title", "window shown: Players_EditBox", "scene: packs",
                                          "window shown: Packs", "scene: levels", "window shown: Levels",
                                          "level started: pack01.lvl01", "window shown: GP_Tutorial_Question",
                                          "level won: pack01.lvl01", "window shown: Trophy_Get",
                                          "window shown: GP_Finish", "scene: levels", "window shown: Levels"}),
              "")
        << run.output;
    EXPECT_EQ(run.output.find("level started: tutorial"), std::string::npos) << "the tutorial was declined";

    ASSERT_TRUE(saved) << "no players file";
    const pugi::xml_node root = players.child("Players");
    EXPECT_STREQ(root.attribute("current").value(), "Anna");
    const pugi::xml_node anna = root.find_child_by_attribute("player", "name", "Anna");
    ASSERT_TRUE(anna) << "the typed name made no profile";
    const pugi::xml_node level = anna.select_node("levels/level[@name='pack01.lvl01']").node();
    ASSERT_TRUE(level) << "the won level is not saved";
    EXPECT_EQ(level.find_child_by_attribute("param", "key", "stars").attribute("value").as_int(), 3);
    // An unplayed level keeps the placeholder time 9999.
    const float time = level.find_child_by_attribute("param", "key", "time").attribute("value").as_float();
    EXPECT_GT(time, 0.0f);
    EXPECT_LT(time, 60.0f);
}

}  // namespace
