// The game as a player starts it: the loading screen, the title, the end
// with the per-user files written; a close while the loader thread still
// reads; required data missing at each stage of the load; a level asked for
// on the command line, good and bad.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int LOAD_ERROR_STATUS = 3;
const fs::path BUILT = KAD_BIN_DIR;
// Two splash cards of two seconds, the fade and the title's own show: the
// title is shown well before this many frames at 60 a second.
const std::string TO_THE_TITLE = "420";

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

bool has(const std::string& output, const std::string& line) { return output.find(line) != std::string::npos; }

struct StartupTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("nonograms-start-" + std::to_string(::getpid()));
    fs::path user = folder / "user";
    fs::path copy = folder / "copy";
    fs::path settingsCopy = user / "Kadrin/Nonograms/game.xml";

    void SetUp() override {
        ASSERT_TRUE(fs::exists(BUILT / "nonograms")) << "build the nonograms target first";
        fs::create_directories(user);
        fs::create_directories(copy);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A replay's waits get four minutes: a sanitized build on a busy
    // machine can take more than the usual 30 s to reach the title.
    gcTest::GameRun run(std::vector<std::string> arguments, const gcTest::GameStart& start = {}) {
        return gcTest::runGame(arguments, {"XDG_DATA_HOME=" + user.string(), "KAD_REPLAY_WAIT_MS=240000"}, start);
    }
    // The program beside a copy of the data, to damage the copy.
    gcTest::GameStart copyGame() {
        std::error_code linkError;
        if (!fs::exists(copy / "nonograms")) fs::create_hard_link(BUILT / "nonograms", copy / "nonograms", linkError);
        if (linkError) fs::copy_file(BUILT / "nonograms", copy / "nonograms");
        fs::remove_all(copy / "Resources");
        fs::copy(BUILT / "Resources", copy / "Resources", fs::copy_options::recursive);
        return {.program = copy / "nonograms", .folder = folder};
    }
};

// A damaged save never stops the game or loses its bytes: it is set aside,
// the title comes, and the player is told once.
TEST_F(StartupTest, ADamagedPlayersFileIsSetAsideAndTheTitleStillComes) {
    const fs::path saves = user / "Kadrin/Nonograms";
    fs::create_directories(saves);
    const std::string damaged = "<Players current=\"a\"><player name=\"a\" sound_vol";
    write(saves / "players.xml", damaged);
    const gcTest::GameRun game = run({"-trace", "-frames", TO_THE_TITLE});
    ASSERT_EQ(game.status, 0) << game.output;
    EXPECT_TRUE(has(game.output, "window shown: Title\n")) << game.output;
    std::ifstream kept(saves / "players.xml.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
    const std::size_t told = game.output.find("players.xml.damaged");
    ASSERT_NE(told, std::string::npos) << game.output;
    EXPECT_EQ(game.output.find("players.xml.damaged", told + 1), std::string::npos) << "once\n" << game.output;
}

TEST_F(StartupTest, TheLoadingScreenEndsInTheTitleAndTheEndSavesTheSettings) {
    const gcTest::GameRun game = run({"-trace", "-frames", TO_THE_TITLE});
    ASSERT_EQ(game.status, 0) << game.output;
    EXPECT_TRUE(has(game.output, "scene: title\n")) << game.output;
    EXPECT_TRUE(has(game.output, "window shown: Title\n")) << game.output;
    EXPECT_FALSE(has(game.output, "window shown: Fade_Transition"))
        << "the fade is taken over by the loading screen, not traced as a screen\n"
        << game.output;
    EXPECT_TRUE(fs::exists(settingsCopy)) << game.output;
    EXPECT_TRUE(has(game.output, "saved: " + settingsCopy.string())) << game.output;
}

// The close comes while the loader thread still reads: the end waits for
// it, and nothing it uses is freed under it (the sanitizers would end the
// program with another status).
TEST_F(StartupTest, AClosedWindowDuringLoadingEndsNormally) {
    for (const char* frames : {"1", "2", "5"}) {
        const gcTest::GameRun game = run({"-trace", "-frames", frames});
        EXPECT_EQ(game.status, 0) << frames << " frames\n" << game.output;
        EXPECT_FALSE(has(game.output, "window shown: Title")) << game.output;
    }
}

// Each stage of the load stops the game with the load error naming the
// file, on whichever thread reads it; a failed start writes no settings.
TEST_F(StartupTest, MissingOrDamagedDataEndsWithTheLoadErrorAndSavesNothing) {
    const fs::path other = "Resources/data/share/main/other";
    const struct {
        const char* what;
        fs::path file;      // below the copy
        const char* bytes;  // null: removed
        std::string named;
    } cases[] = {
        {"no trophies (loader thread)", other / "trophies.xml", nullptr, "data/share/main/other trophies.xml"},
        {"damaged store (loader thread)", other / "store.xml", "<store><item", "data/share/main/other store.xml"},
        {"no template player", other / "player.xml", nullptr, "data/share/main/other player.xml"},
        {"no pointer (main thread)", other / "gCursor.xml", nullptr, "data/share/main/other gCursor.xml"},
        {"no scene list (main thread)", other / "scenes.xml", nullptr, "data/share/main/other scenes.xml"},
        {"a damaged window", "Resources/data/share/start/title.xml", "<window", "data/share/start title.xml"},
    };
    for (const auto& c : cases) {
        const gcTest::GameStart start = copyGame();
        if (c.bytes == nullptr) {
            fs::remove(copy / c.file);
        } else {
            write(copy / c.file, c.bytes);
        }
        const gcTest::GameRun game = run({"-frames", "60"}, start);
        EXPECT_EQ(game.status, LOAD_ERROR_STATUS) << c.what << "\n" << game.output;
        EXPECT_TRUE(has(game.output, "\"" + c.named + "\"")) << c.what << "\n" << game.output;
        EXPECT_FALSE(fs::exists(settingsCopy)) << c.what << ": a failed start saves nothing";
    }
}

TEST_F(StartupTest, ALevelAskedForStartsAfterLoadingAndABadOneBringsBackTheTitle) {
    const gcTest::GameRun good = run({"-trace", "-level", "pack01:1", "-frames", TO_THE_TITLE});
    ASSERT_EQ(good.status, 0) << good.output;
    EXPECT_TRUE(has(good.output, "scene: level\nlevel started: pack01:1\n")) << good.output;

    const gcTest::GameRun bad = run({"-trace", "-level", "pack01:99", "-frames", TO_THE_TITLE});
    ASSERT_EQ(bad.status, 0) << bad.output;
    EXPECT_FALSE(has(bad.output, "level started")) << bad.output;
    EXPECT_TRUE(has(bad.output, "could not be started")) << bad.output;
    EXPECT_TRUE(has(bad.output, "window shown: Title")) << "never an empty screen\n" << bad.output;
}

// Played through the replay: the title's Exit asks first and Yes ends the
// game normally; a focus loss while loading only pauses (nothing is saved
// before the profiles are read), one in a level saves at once.
TEST_F(StartupTest, ThePlayerLeavesByTheTitlesExitAndFocusLossesPauseAndSave) {
    const fs::path replay = folder / "exit.txt";
    std::ofstream(replay) << "frames 1\ndeactivate\nframes 1\nactivate\n"
                             "wait window shown: Title\nmove 512 514\nbutton down 1\nframes 1\nbutton up 1\n"
                             "wait window shown: Confirm_Exit\nmove 422 424\nbutton down 1\nframes 1\nbutton up 1\n"
                             "frames 600\n";
    const gcTest::GameRun exit = run({"-trace", "-replay", replay.string()});
    ASSERT_EQ(exit.status, 0) << exit.output;
    EXPECT_TRUE(has(exit.output, "window shown: Confirm_Exit\n")) << exit.output;
    ASSERT_TRUE(has(exit.output, "saved: " + settingsCopy.string())) << exit.output;
    EXPECT_GT(exit.output.find("saved: "), exit.output.find("window shown: Confirm_Exit"))
        << "a focus loss while loading saves nothing; the end saves\n"
        << exit.output;

    const fs::path level = folder / "level.txt";
    std::ofstream(level)
        << "wait level started\nframes 2\ndeactivate\nwait saved: \nframes 2\nactivate\nframes 2\nclose\n";
    const gcTest::GameRun paused = run({"-trace", "-level", "pack01:1", "-replay", level.string()});
    ASSERT_EQ(paused.status, 0) << paused.output;
    EXPECT_LT(paused.output.find("level started: pack01:1"), paused.output.find("saved: " + settingsCopy.string()))
        << paused.output;
}

}  // namespace
