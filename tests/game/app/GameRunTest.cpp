// Runs the built game as a player or a bug report would, headless.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named by the process id, so two test processes never share it.
// SetUp stops the test before its body runs when the game binary has not been built.
struct GameRunTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("nonograms-run-" + std::to_string(::getpid()));
    void SetUp() override {
        ASSERT_TRUE(fs::exists(KAD_BIN_DIR "/nonograms")) << "build the nonograms target first";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(GameRunTest, ThirtyFramesAndAScreenshotEndWithStatusZero) {
    // The file name holds a space, so the shot appears only if the path reaches the game as a
    // single argument.
    const fs::path picture = folder / "scene shot.png";
    const gcTest::GameRun run = gcTest::runGame({"-frames", "30", "-screenshot", picture.string()});
    EXPECT_EQ(run.status, 0) << run.output;
    const gcTest::Picture shot = gcTest::loadPicture(picture);
    // The shot is expected at 1024 by 768 pixels.
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
}

TEST_F(GameRunTest, StartFailuresExplainThemselvesAndFail) {
    const struct {
        std::vector<std::string> environment;
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{}, {"-frames", "none"}, "-frames needs a number"},
        {{"MESA_GL_VERSION_OVERRIDE=2.1"}, {"-frames", "5"}, "The graphics device could not be created"},
        {{"SDL_VIDEODRIVER=nonexistent"}, {"-frames", "5"}, "The game window could not be opened"},
    };
    // Every case must end with status 1 and print its message somewhere in the output. The message
    // also labels the failure so the failing case can be told apart.
    for (const auto& c : cases) {
        const gcTest::GameRun run = gcTest::runGame(c.arguments, c.environment);
        EXPECT_EQ(run.status, 1) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// The "missing" folder is never created, so writing the shot must fail. Only the report in the
// output is checked, not the exit status.
TEST_F(GameRunTest, AScreenshotThatCannotBeWrittenIsReported) {
    const gcTest::GameRun run =
        gcTest::runGame({"-frames", "2", "-screenshot", (folder / "missing" / "x.png").string()});
    EXPECT_NE(run.output.find("could not be written"), std::string::npos) << run.output;
}

}  // namespace
