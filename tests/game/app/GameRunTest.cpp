// Runs the built game as a player or a bug report would, headless.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct GameRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

GameRun runGame(const std::string& environment, const std::string& arguments) {
    // env applies its assignments in order, so the caller's override the defaults.
    const std::string command = "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null " + environment + " '" KAD_BIN_DIR
                                "/nonograms' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Width and height from a PNG's header chunk; 0 x 0 when it is no PNG.
std::pair<int, int> pngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {word(16), word(20)};
}

struct GameRunTest : ::testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("nonograms-run-" + std::to_string(::getpid()));
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(KAD_BIN_DIR "/nonograms")) << "build the nonograms target first";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(GameRunTest, ThirtyFramesAndAScreenshotEndWithStatusZero) {
    const std::filesystem::path picture = folder / "scene shot.png";
    const GameRun run = runGame("", "-frames 30 -screenshot '" + picture.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(pngSize(picture), std::make_pair(1024, 768));
}

TEST_F(GameRunTest, StartFailuresExplainThemselvesAndFail) {
    const struct {
        const char* environment;
        const char* arguments;
        const char* message;
    } cases[] = {
        {"", "-frames none", "-frames needs a number"},
        {"MESA_GL_VERSION_OVERRIDE=2.1", "-frames 5", "The graphics device could not be created"},
        {"SDL_VIDEODRIVER=nonexistent", "-frames 5", "The game window could not be opened"},
    };
    for (const auto& c : cases) {
        const GameRun run = runGame(c.environment, c.arguments);
        EXPECT_EQ(run.status, 1) << c.environment << " " << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST_F(GameRunTest, AScreenshotThatCannotBeWrittenIsReported) {
    const GameRun run = runGame("", "-frames 2 -screenshot '" + (folder / "missing" / "x.png").string() + "'");
    EXPECT_NE(run.output.find("could not be written"), std::string::npos) << run.output;
}

}  // namespace
