// The built game driven by replay files, headless, as a demo or a test
// script would run it.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ReplayRunTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("nonograms-replay-" + std::to_string(::getpid()));
    void SetUp() override {
        ASSERT_TRUE(fs::exists(KAD_BIN_DIR "/nonograms")) << "build the nonograms target first";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The player's own saved files stay out of it.
    gcTest::GameRun run(const std::vector<std::string>& arguments, std::vector<std::string> environment = {}) const {
        environment.push_back("XDG_DATA_HOME=" + (folder / "data").string());
        return gcTest::runGame(arguments, environment);
    }

    std::string write(const char* name, const std::string& text) const {
        const fs::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(ReplayRunTest, AReplayEndingInCloseEndsTheGameNormallyAndARecordOfItReplaysTheSame) {
    const std::string replay = write("demo.txt",
                                     "wait seed: 5\nframes 10\nmove 512 384\nframes 5\nmove 300 200\n"
                                     "key down 65 \"a\"\nkey up 65\nframes 30\nclose\n");
    const std::string record = (folder / "record.txt").string();
    const gcTest::GameRun played = run({"-replay", replay, "-record", record, "-seed", "5", "-trace"});
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_NE(played.output.find("seed: 5\n"), std::string::npos) << played.output;
    std::ostringstream recorded;
    recorded << std::ifstream(record).rdbuf();
    EXPECT_NE(recorded.str().find("frames 10\nmove 512 384\nframes 5\nmove 300 200\nkey down 65 \"a\"\nkey up 65\n"
                                  "frames 30\nclose\n"),
              std::string::npos)
        << recorded.str();
    const gcTest::GameRun again = run({"-replay", record});
    EXPECT_EQ(again.status, 0) << again.output;
}

TEST_F(ReplayRunTest, AWaitForATraceLineThatNeverComesEndsWithStatusOne) {
    const std::string replay = write("stuck.txt", "frames 2\nwait level won: nowhere\nclose\n");
    const auto start = std::chrono::steady_clock::now();
    const gcTest::GameRun stuck = run({"-replay", replay}, {"KAD_REPLAY_WAIT_MS=300"});
    EXPECT_EQ(stuck.status, 1) << stuck.output;
    EXPECT_NE(stuck.output.find(replay + ":2: no trace line containing \"level won: nowhere\" came within 0.3 s."),
              std::string::npos)
        << stuck.output;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
}

TEST_F(ReplayRunTest, ADamagedReplayFileStopsTheStartNamingFileAndLine) {
    const std::string replay = write("damaged.txt", "move 1 1\nframes 2\npress 65\n");
    const gcTest::GameRun refused = run({"-replay", replay, "-frames", "1000"});
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find(replay + ":3: unknown word \"press\"."), std::string::npos) << refused.output;
}

}  // namespace
