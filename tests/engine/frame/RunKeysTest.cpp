// The engine keys for tests, demos and bug reports: -trace, -seed, -record
// and -replay, run through the real engine on the offscreen video driver.

#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngine.h"
#include "engine/frame/KEntry.h"
#include "engine/frame/KResults.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/frame/KTrace.h"
#include "engine/graphics/KParticleRandom.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace KAD;
namespace fs = std::filesystem;

// Runs programEntry with command-line keys against the real engine. It records the messages shown
// and what the callbacks saw, and current lets the captureless callbacks reach the test.
struct RunKeysTest : ::testing::Test {
    static RunKeysTest* current;
    std::vector<std::string> messages;
    std::vector<std::string> log;  // what the callbacks saw
    bool loopEnded = false;
    // The hooks are global. A copy is taken at construction so TearDown can put the originals back
    // after SetUp replaces showMessage and openSound.
    KS_ENGINE_HOOKS savedHooks = engineHooks();
    // Per process: ctest runs the cases of this suite side by side.
    fs::path folder = fs::path(::testing::TempDir()) / ("run_keys_test-" + std::to_string(::getpid()));

    void SetUp() override {
        current = this;
        fs::create_directories(folder);
        resetCallbacks();
        engineState() = KS_ENGINE{};
        // Messages are collected instead of shown, so a test can read the single message a failed
        // start gives.
        engineHooks().showMessage = [this](const std::string& text, const std::string&) { messages.push_back(text); };
        // openSound returns 1 in every run, so sound setup is not what these cases vary.
        engineHooks().openSound = [] { return 1; };
        setCallback(CB_INIT, [](std::intptr_t) { return 1; });
        // Closing clears running, so a replayed close ends the loop.
        setCallback(CB_CLOSE, [](std::intptr_t) { return engineState().running = false, 1; });
        setCallback(CB_KEY_DOWN,
                    [](std::intptr_t code) { return current->log.push_back("down " + std::to_string(code)), 1; });
        // The loop end marks that it ran, shuts the engine down and returns what engineShutdown
        // returns.
        setCallback(CB_LOOP_END, [](std::intptr_t) { return current->loopEnded = true, engineShutdown(); });
    }
    void TearDown() override {
        // Undoes the global state in turn: the engine, the hooks, the callbacks, the engine state,
        // tracing, the wait variable and the folder. Each case then starts from the same state.
        engineShutdown();
        engineHooks() = savedHooks;
        resetCallbacks();
        engineState() = KS_ENGINE{};
        setTraceEnabled(false);
        unsetenv("KAD_REPLAY_WAIT_MS");
        fs::remove_all(folder);
    }

    std::string write(const char* name, const std::string& text) const {
        const std::string path = (folder / name).string();
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete when the path is returned.
        std::ofstream(path) << text;
        return path;
    }
    // Prepends the program name to the keys. The CB_MAIN callback initialises, runs the loop, and
    // turns a failed initialise into KR_START_FAILED. argv holds pointers into args, so args must
    // stay unchanged until programEntry returns.
    std::int32_t runProgram(std::vector<std::string> args) {
        setCallback(CB_MAIN, [](std::intptr_t) -> std::int32_t {
            if (engineInitialise(u"") < 0) return KR_START_FAILED;
            engineRunLoop();
            return KR_NORMAL_END;
        });
        args.insert(args.begin(), "game");
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        return programEntry(static_cast<int>(argv.size()), argv.data());
    }
};
RunKeysTest* RunKeysTest::current = nullptr;

TEST_F(RunKeysTest, BadKeysStopTheStartWithAMessageNamingTheProblem) {
    const std::string damaged = write("damaged.txt", "move 1 1\nframes 2\nkey down 65 \"a\"\nbutton down 9\n");
    // This path is never created, so -replay cannot read it.
    const std::string missing = (folder / "missing.txt").string();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"-seed", "0x10"}, "-seed needs a whole number from 0 to 4294967295, not \"0x10\"."},
        {{"-seed", "4294967296"}, "-seed needs a whole number"},
        {{"-seed", "12ab"}, "-seed needs a whole number"},
        {{"-record"}, "-record needs the path of a file."},
        {{"-screenshot", "-frames", "2"}, "-screenshot needs the path of a file."},
        {{"-replay", "-trace"}, "-replay needs the path of a file."},
        {{"-replay", missing}, "-replay: " + missing + ": the file cannot be read."},
        {{"-replay", damaged}, "-replay: " + damaged + ":4: a button is 1 (left), 2 (right) or 4 (middle)."},
        {{"-record", (folder / "no folder" / "r.txt").string()}, "could not be written"},
    };
    // A start that reaches CB_INIT logs "init". The final check on log shows that every bad key
    // stopped the start before that point.
    setCallback(CB_INIT, [](std::intptr_t) { return current->log.push_back("init"), 1; });
    for (const auto& c : cases) {
        messages.clear();
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-frames", "2"});  // a start that wrongly succeeds still ends
        EXPECT_EQ(runProgram(args), KR_START_FAILED) << c.args[0];
        ASSERT_EQ(messages.size(), 1u) << c.args[0];
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        // Each case shuts the engine down before the next one starts.
        engineShutdown();
    }
    EXPECT_TRUE(log.empty()) << "the game's start never ran";
}

TEST_F(RunKeysTest, TraceLinesArePrintedOnlyWithTheKey) {
    setCallback(CB_INIT, [](std::intptr_t) { return trace("scene: title"), 1; });
    // Runs once with -trace and once without, capturing stdout. With the key, the seed line is
    // printed before the game's own trace line.
    for (const bool traced : {true, false}) {
        std::vector<std::string> args{"-frames", "1", "-seed", "77"};
        if (traced) args.push_back("-trace");
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(runProgram(args), KR_NORMAL_END);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), traced ? "seed: 77\nscene: title\n" : "");
    }
}

TEST_F(RunKeysTest, TheSameSeedGivesTheSameRandomChoices) {
    // The vector is static because the captureless callback cannot capture a local.
    static std::vector<std::uint32_t> drawn;
    setCallback(CB_INIT, [](std::intptr_t) {
        for (int i = 0; i < 8; ++i) drawn.push_back(particleRandomInt());
        return 1;
    });
    auto runWithSeed = [this](const char* seed) {
        drawn.clear();
        EXPECT_EQ(runProgram({"-frames", "1", "-seed", seed}), KR_NORMAL_END);
        return drawn;
    };
    const std::vector<std::uint32_t> first = runWithSeed("4294967295");
    EXPECT_EQ(runWithSeed("4294967295"), first);
    // A different seed must give different draws.
    EXPECT_NE(runWithSeed("0"), first);
    drawn.clear();
    EXPECT_EQ(runProgram({"-frames", "1"}), KR_NORMAL_END);
    // An unseeded run must also differ from the run seeded with 4294967295.
    EXPECT_NE(drawn, first) << "without -seed a run draws its own numbers";
}

// The replayed keys reach the game's callbacks through the engine's input
// path, and a record of the replayed run holds the same input.
TEST_F(RunKeysTest, AReplayDrivesTheGameAndARecordOfItReplaysTheSame) {
    // The replay sends a key, waits three update steps, presses and releases button 1, waits two
    // steps and closes. The button press reaches CB_KEY_DOWN with code 1, and the close ends the
    // loop through CB_CLOSE.
    const std::string replay =
        write("replay.txt", "key down 65 \"a\"\nframes 3\nbutton down 1\nbutton up 1\nframes 2\nclose\n");
    const std::string record = (folder / "record.txt").string();
    EXPECT_EQ(runProgram({"-replay", replay, "-record", record}), KR_NORMAL_END);
    EXPECT_TRUE(loopEnded);
    EXPECT_EQ(log, (std::vector<std::string>{"down 65", "down 1"}));
    std::ostringstream recorded;
    recorded << std::ifstream(record).rdbuf();
    // The record repeats the replay line for line, after one header comment.
    EXPECT_EQ(recorded.str(),
              "# Input recorded by -record: one event a line, \"frames N\" between update steps.\n"
              "key down 65 \"a\"\nframes 3\nbutton down 1\nbutton up 1\nframes 2\nclose\n");
}

TEST_F(RunKeysTest, AWaitThatTimesOutEndsTheRunAsAFailureThroughTheLoopEnd) {
    // The wait limit comes from the environment: 100 ms here, which the message shows as 0.1 s.
    setenv("KAD_REPLAY_WAIT_MS", "100", 1);
    const std::string replay = write("wait.txt", "key down 65\nwait level won:\nkey down 66\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runProgram({"-replay", replay}), KR_START_FAILED);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(replay + ":2: no trace line containing \"level won:\" came within 0.1 s."), std::string::npos)
        << errors;
    EXPECT_TRUE(loopEnded) << "the game still shut down in order";
    // Only the key before the wait reached the game.
    EXPECT_EQ(log, std::vector<std::string>{"down 65"});
}

}  // namespace
