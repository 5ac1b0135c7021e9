// The built game driven by replay files, headless, as a demo or a test
// script would run it.

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Same shape as the run fixture: a per-process folder, a check that the game binary exists, and
// removal of the folder afterwards.
struct ReplayRunTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("nonograms-replay-" + std::to_string(::getpid()));
    void SetUp() override {
        ASSERT_TRUE(fs::exists(KAD_BIN_DIR "/nonograms")) << "build the nonograms target first";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The player's own saved files stay out of it.
    gcTest::GameRun run(const std::vector<std::string>& arguments, std::vector<std::string> environment = {}) const {
        // Saved data goes into the test folder. The environment is taken by value, so the caller's
        // list is not changed.
        environment.push_back("XDG_DATA_HOME=" + (folder / "data").string());
        return gcTest::runGame(arguments, environment);
    }

    // Writes the text into the test folder and returns the full path, which is what the game's
    // messages quote back.
    std::string write(const char* name, const std::string& text) const {
        const fs::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(ReplayRunTest, AReplayEndingInCloseEndsTheGameNormallyAndARecordOfItReplaysTheSame) {
    // The script waits for the seed line, then moves, presses and releases a key, and ends with
    // close. Only close ends the run, since no -frames is given.
    const std::string replay = write("demo.txt",
                                     "wait seed: 5\nframes 10\nmove 512 384\nframes 5\nmove 300 200\n"
                                     "key down 65 \"a\"\nkey up 65\nframes 30\nclose\n");
    const std::string record = (folder / "record.txt").string();
    const gcTest::GameRun played = run({"-replay", replay, "-record", record, "-seed", "5", "-trace"});
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_NE(played.output.find("seed: 5\n"), std::string::npos) << played.output;
    std::ostringstream recorded;
    recorded << std::ifstream(record).rdbuf();
    // The recorded commands must match the script's steps after its wait; the wait line itself is
    // not written to the record.
    EXPECT_NE(recorded.str().find("frames 10\nmove 512 384\nframes 5\nmove 300 200\nkey down 65 \"a\"\nkey up 65\n"
                                  "frames 30\nclose\n"),
              std::string::npos)
        << recorded.str();
    // The record must replay on its own, without -seed or -record, and still end with status 0.
    const gcTest::GameRun again = run({"-replay", record});
    EXPECT_EQ(again.status, 0) << again.output;
}

// The trace lines of a run, without the seed line that starts every one.
std::vector<std::string> traceOf(const std::string& output) {
    // Only lines starting with one of these prefixes are kept; rfind with position 0 works as a
    // starts-with test. No prefix starts another, so each line is kept at most once.
    static const char* const prefixes[] = {"scene: ",     "window shown: ", "window hidden: ", "level started: ",
                                           "level won: ", "level lost: ",   "saved: ",         "load error: "};
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        for (const char* prefix : prefixes) {
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        }
    }
    return lines;
}

// A record holds no waits: it replays to the same run because recorded and
// replayed runs step their clocks alike, however long the machine takes.
TEST_F(ReplayRunTest, ARecordedPlayReplaysToTheSameTrace) {
    // The first click must bring up Confirm_Exit, because the second wait needs it. The second
    // click and 600 frames must end the run with status 0.
    const std::string script = write("exit.txt",
                                     "wait window shown: Title\nmove 512 514\nbutton down 1\nframes 1\nbutton up 1\n"
                                     "wait window shown: Confirm_Exit\nframes 20\nmove 422 424\nbutton down 1\n"
                                     "frames 1\nbutton up 1\nframes 600\n");
    const std::string record = (folder / "record.txt").string();
    const gcTest::GameRun played =
        run({"-replay", script, "-record", record, "-seed", "3", "-trace"}, {"KAD_REPLAY_WAIT_MS=240000"});
    ASSERT_EQ(played.status, 0) << played.output;
    const std::vector<std::string> trace = traceOf(played.output);
    ASSERT_FALSE(trace.empty());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "window shown: Confirm_Exit"), trace.end()) << played.output;

    fs::remove_all(folder / "data");  // the replay starts as the first run did
    const gcTest::GameRun again = run({"-replay", record, "-seed", "3", "-trace"});
    EXPECT_EQ(again.status, 0) << again.output;
    // The two traces must match line for line and in the same order.
    EXPECT_EQ(traceOf(again.output), trace) << again.output;
}

TEST_F(ReplayRunTest, AWaitForATraceLineThatNeverComesEndsWithStatusOne) {
    const std::string replay = write("stuck.txt", "frames 2\nwait level won: nowhere\nclose\n");
    const auto start = std::chrono::steady_clock::now();
    // A 300 ms limit gives "0.3 s" in the message. ":2:" is the line of the wait inside the replay
    // file.
    const gcTest::GameRun stuck = run({"-replay", replay}, {"KAD_REPLAY_WAIT_MS=300"});
    EXPECT_EQ(stuck.status, 1) << stuck.output;
    EXPECT_NE(stuck.output.find(replay + ":2: no trace line containing \"level won: nowhere\" came within 0.3 s."),
              std::string::npos)
        << stuck.output;
    // The run must give up on the wait quickly rather than hang, so it has to finish well within
    // 25 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
}

TEST_F(ReplayRunTest, ADamagedReplayFileStopsTheStartNamingFileAndLine) {
    const std::string replay = write("damaged.txt", "move 1 1\nframes 2\npress 65\n");
    const gcTest::GameRun refused = run({"-replay", replay, "-frames", "1000"});
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find(replay + ":3: unknown word \"press\"."), std::string::npos) << refused.output;
}

}  // namespace
