/*
 * Tests KCInputRecorder, which writes each update step's events to a log file, and KCInputReplay,
 * which gives a parsed log back one update step at a time instead of the window's input. The
 * replay takes a clock function and a wait limit, so tests drive time through the fixture's now
 * value. Wait lines hold the log until trace() reports a line containing their text. Each test
 * builds a replay from text, calls step once per update and compares events by step number.
 */
#include "engine/frame/KCInputRecorder.h"
#include "engine/frame/KCInputReplay.h"
#include "engine/frame/KTrace.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace KAD;
using Kind = KS_INPUT_EVENT::Kind;
using Steps = std::map<int, std::vector<KS_INPUT_EVENT>>;  // update step -> its events

KS_INPUT_EVENT event(Kind kind, int code = 0, int x = 0, int y = 0, std::string text = {}) {
    return KS_INPUT_EVENT{kind, code, x, y, std::move(text)};
}

// A parse failure fails the test, and an empty list is returned.
std::vector<KS_INPUT_LOG_LINE> logOf(const std::string& text) {
    std::vector<KS_INPUT_LOG_LINE> lines;
    std::string error;
    EXPECT_TRUE(readInputLog(text, lines, error)) << error;
    return lines;
}

struct InputReplayTest : ::testing::Test {
    // Milliseconds returned by the replay's clock; tests move it by hand.
    std::uint32_t now = 1000;
    // The process id keeps concurrent runs from sharing a file.
    std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("input_replay_test-" + std::to_string(::getpid()) + ".txt");

    KCInputReplay replayOf(const std::string& text, std::uint32_t limitMs = KCInputReplay::WAIT_LIMIT_MS) {
        // The clock captures this, so the replay must not outlive the fixture.
        return KCInputReplay(
            "demo.txt", logOf(text), [this] { return now; }, limitMs);
    }
    // Plays `steps` update steps; the steps with events, by number.
    static Steps play(KCInputReplay& replay, int steps, const std::vector<KS_INPUT_EVENT>& window = {}) {
        Steps played;
        for (int step = 0; step < steps; ++step) {
            std::vector<KS_INPUT_EVENT> events = replay.step(window);
            if (!events.empty()) played[step] = events;
        }
        return played;
    }
    void TearDown() override { std::filesystem::remove(file); }
};

// What a run records, replayed, arrives in the same steps: events in the
// first step, in neighbouring steps and after long quiet stretches.
TEST_F(InputReplayTest, ARecordedRunReplaysStepForStep) {
    const Steps original{
        {0, {event(Kind::Move, 0, 10, 20)}},
        {1, {event(Kind::ButtonDown, 1), event(Kind::Move, 0, 11, 20), event(Kind::ButtonUp, 1)}},
        {2, {event(Kind::KeyDown, 65, 0, 0, "a")}},
        {40, {event(Kind::KeyUp, 65), event(Kind::Deactivate)}},
        {41, {event(Kind::Activate)}},
        {300, {event(Kind::Close)}},
    };
    {
        KCInputRecorder recorder(file.string());
        ASSERT_EQ(recorder.error(), "");
        // 321 steps, so 20 quiet steps follow the close; playing 400 steps adds nothing, since no
        // window input is given.
        for (int step = 0; step <= 320; ++step) {
            const auto found = original.find(step);
            recorder.step(found != original.end() ? found->second : std::vector<KS_INPUT_EVENT>{});
        }
    }
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    KCInputReplay replay = replayOf(text.str());
    EXPECT_EQ(play(replay, 400), original) << text.str();
    // The replay reports finished once every log line has been given out.
    EXPECT_TRUE(replay.finished());
}

TEST_F(InputReplayTest, TheWindowsInputIsIgnoredButItsCloseWhileTheLogLasts) {
    KCInputReplay replay = replayOf("move 1 1\nframes 2\nmove 2 2\n");
    const std::vector<KS_INPUT_EVENT> window{event(Kind::KeyDown, 66), event(Kind::Deactivate), event(Kind::Close)};
    // While the log lasts, window events are dropped except Close, which follows the log's events.
    // "frames 2" places the second move two steps after the first: steps 0, 1 and 2.
    EXPECT_EQ(replay.step(window), (std::vector<KS_INPUT_EVENT>{event(Kind::Move, 0, 1, 1), event(Kind::Close)}));
    EXPECT_EQ(replay.step(window), (std::vector<KS_INPUT_EVENT>{event(Kind::Close)}));
    EXPECT_EQ(replay.step({}), (std::vector<KS_INPUT_EVENT>{event(Kind::Move, 0, 2, 2)}));
    ASSERT_TRUE(replay.finished());
    EXPECT_EQ(replay.step(window), window);  // the log is over: the window has the input again
}

TEST_F(InputReplayTest, AWaitHoldsTheLogUntilItsTraceLineAndGapsCountFromThere) {
    KCInputReplay replay = replayOf(
        "wait scene: title\n"  // traced before the replay reached it: counts
        "move 1 1\n"
        "wait level won:\n"
        "frames 2\n"
        "move 2 2\n"
        "wait level won:\n"  // the first "level won" line was taken by the wait before
        "close\n");
    trace("scene: title");
    // The title line was traced before the replay started, yet it still satisfies the first wait.
    EXPECT_EQ(play(replay, 5), (Steps{{0, {event(Kind::Move, 0, 1, 1)}}}));
    trace("level lost: pack/3");
    // A "level lost" line does not contain "level won:", so nothing is released.
    EXPECT_EQ(play(replay, 5), Steps{});
    trace("level won: pack/3 stars=2 errors=1 time=40");
    // The gap counts from the step where the wait ended, so the move comes in step 2.
    EXPECT_EQ(play(replay, 5), (Steps{{2, {event(Kind::Move, 0, 2, 2)}}}));
    EXPECT_FALSE(replay.finished());
    trace("level won: pack/4 stars=3 errors=0 time=12");
    EXPECT_EQ(play(replay, 1), (Steps{{0, {event(Kind::Close)}}}));
    EXPECT_TRUE(replay.finished());
    EXPECT_EQ(replay.error(), "");
}

TEST_F(InputReplayTest, AWaitThatSeesNothingInTimeFailsNamingFileLineAndText) {
    KCInputReplay replay = replayOf("move 1 1\n\nwait level won:\nclose\n", 30000);
    replay.step({});  // reaches the wait
    now += 29999;
    replay.step({});
    EXPECT_EQ(replay.error(), "");
    trace("level lost: pack/1");
    // The wait fails once the elapsed time reaches the limit: 29999 ms passes, 30000 ms fails.
    now += 1;
    replay.step({});
    EXPECT_EQ(replay.error(), "demo.txt:3: no trace line containing \"level won:\" came within 30 s.");
    EXPECT_EQ(replay.step({event(Kind::KeyDown, 65)}), std::vector<KS_INPUT_EVENT>{event(Kind::KeyDown, 65)})
        << "a failed replay holds nothing back";
}

// The wall clock is a wrapping 32-bit millisecond counter.
TEST_F(InputReplayTest, TheWaitLimitHoldsAcrossTheClocksWrap) {
    // 256 ms before the wrap: 999 ms later the counter reads 743, yet the elapsed time counts as
    // 999 and the failure comes at 1000.
    now = 0xFFFFFF00u;
    KCInputReplay replay = replayOf("wait never\n", 1000);
    replay.step({});
    now += 999;  // wraps
    replay.step({});
    EXPECT_EQ(replay.error(), "");
    now += 1;
    replay.step({});
    EXPECT_NE(replay.error(), "");
}

TEST_F(InputReplayTest, ARecordThatCannotBeWrittenSaysWhich) {
    // The folder in this path does not exist; the recorder reports this through error() instead of
    // throwing.
    const std::string path = (file / "no such folder" / "input.txt").string();
    KCInputRecorder recorder(path);
    EXPECT_EQ(recorder.error(), "The input record " + path + " could not be written.");
}

}  // namespace
