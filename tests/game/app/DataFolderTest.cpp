// The game finds its data beside itself, whatever folder it starts in, and
// ends with the load-error status, after naming what is missing, when that
// data is missing: never an empty window that ends as a success.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int LOAD_ERROR_STATUS = 3;
const fs::path BUILT = KAD_BIN_DIR;

struct DataFolderTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("nonograms-data-" + std::to_string(::getpid()));
    fs::path elsewhere = folder / "elsewhere";
    fs::path copy = folder / "copy";
    fs::path user = folder / "user";

    void SetUp() override {
        ASSERT_TRUE(fs::exists(BUILT / "nonograms")) << "build the nonograms target first";
        for (const fs::path& made : {elsewhere, copy, user}) fs::create_directories(made);
        // A link is enough for the program to see its own folder as `copy`.
        std::error_code linkError;
        fs::create_hard_link(BUILT / "nonograms", copy / "nonograms", linkError);
        if (linkError) fs::copy_file(BUILT / "nonograms", copy / "nonograms");
    }
    void TearDown() override { fs::remove_all(folder); }

    gcTest::GameRun run(const std::vector<std::string>& arguments, const gcTest::GameStart& start) {
        return gcTest::runGame(arguments, {"XDG_DATA_HOME=" + user.string(), "KAD_REPLAY_WAIT_MS=240000"}, start);
    }
};

TEST_F(DataFolderTest, StartedFromAnotherFolderTheGamePlaysItsLevelAndMakesNothingThere) {
    // The replay ends the run soon after the level starts, whatever the machine's pace.
    const fs::path replay = folder / "level.txt";
    std::ofstream(replay) << "wait level started: pack01:1\nframes 30\nclose\n";
    const gcTest::GameRun game = run(
        {"-trace", "-level", "pack01:1", "-replay", replay.string(), "-screenshot", "shot.png"}, {.folder = elsewhere});
    ASSERT_EQ(game.status, 0) << game.output;
    EXPECT_NE(game.output.find("level started: pack01:1\n"), std::string::npos) << game.output;
    const gcTest::Picture shot = gcTest::loadPicture(elsewhere / "shot.png");
    ASSERT_EQ(shot.width, 1024) << "the screenshot path is taken from the starting folder";
    std::set<unsigned> colours;
    for (int y = 0; y < shot.height; y += 4) {
        for (int x = 0; x < shot.width; x += 4) colours.insert(shot.rgb(x, y));
    }
    EXPECT_GT(colours.size(), 64U) << "the level is drawn, not an empty screen";
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1)
        << "only the screenshot is written where the game starts";
}

TEST_F(DataFolderTest, NoDataBesideTheProgramEndsWithTheLoadErrorAfterNamingIt) {
    const struct {
        const char* what;
        bool emptyFolder;
        std::string named;
    } cases[] = {
        {"no data folder", false, (copy / "Resources/").string()},
        {"an empty data folder", true, "game.xml"},
    };
    for (const auto& c : cases) {
        fs::remove_all(copy / "Resources");
        if (c.emptyFolder) fs::create_directory(copy / "Resources");
        const gcTest::GameRun game = run({"-frames", "60"}, {.program = copy / "nonograms", .folder = elsewhere});
        EXPECT_EQ(game.status, LOAD_ERROR_STATUS) << c.what << "\n" << game.output;
        EXPECT_NE(game.output.find("\"" + c.named), std::string::npos) << c.what << "\n" << game.output;
        EXPECT_EQ(fs::exists(copy / "Resources"), c.emptyFolder) << c.what << ": no data folder is made";
        EXPECT_TRUE(fs::is_empty(elsewhere)) << c.what;
    }
}

}  // namespace
