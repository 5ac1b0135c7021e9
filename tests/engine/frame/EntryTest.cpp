/*
 * Tests the entry layer: readCommandLine turning arguments into a property map, programEntry
 * storing that map and calling CB_MAIN, exitStatus turning results into process statuses, and the
 * callback table with its default argument. The fixture resets the callbacks before and after each
 * test and deletes the stored command line, since both are global and shared between tests.
 */
#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KCallbacks.h"
#include "engine/frame/KCommandLine.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KEntry.h"
#include "engine/frame/KExitStatus.h"
#include "engine/frame/KResults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Args = std::vector<const char*>;
using Expected = std::map<std::string, std::string>;  // key -> asString

// Returns key to string form; std::map makes comparison ignore the order of arguments.
Expected read(const Args& args) {
    KAD::KCPropertyMap map;
    KAD::readCommandLine(static_cast<int>(args.size()), args.data(), map);
    Expected result;
    for (const auto& [key, property] : map.entries()) result[key] = property.asString;
    return result;
}

// From the rows: a dash starts a key, the next plain argument is its value, and a key without one
// reads "1". A repeated key keeps the later value, other plain arguments are dropped, and the
// first argument is read like any other. A lone dash gives the empty key, and values keep their
// spaces.
TEST(CommandLine, KeysSwitchesAndStrayArguments) {
    const struct {
        Args args;
        Expected expected;
    } cases[] = {
        {{"game", "-a", "-b", "x"}, {{"a", "1"}, {"b", "x"}}},
        {{"game", "-a", "1", "2"}, {{"a", "1"}}},
        {{"game", "-c"}, {{"c", "1"}}},
        {{"/usr/bin/game"}, {}},
        {{"game", "-k", "one", "-k", "two"}, {{"k", "two"}}},
        {{"game", "-k", "one", "-k"}, {{"k", "1"}}},
        {{"game", "-", "v"}, {{"", "v"}}},
        {{"game", "-frames", "30", "-screenshot", "out file.png"}, {{"frames", "30"}, {"screenshot", "out file.png"}}},
        {{"-first", "second"}, {{"first", "second"}}},
    };
    for (const auto& c : cases) {
        std::string line;
        // Built only for the failure message.
        for (const char* a : c.args) line += std::string(a) + " ";
        EXPECT_EQ(read(c.args), c.expected) << "arguments: " << line;
    }
}

TEST(CommandLine, ASwitchIsTrueInEveryForm) {
    KAD::KCPropertyMap map;
    const Args args{"game", "-fast"};
    KAD::readCommandLine(2, args.data(), map);
    // A bare switch reads as true and as 1.
    EXPECT_EQ(map.value("fast").asBool, 1);
    EXPECT_EQ(map.value("fast").asInt, 1);
}

struct EntryTest : ::testing::Test {
    void SetUp() override { KAD::resetCallbacks(); }
    void TearDown() override {
        KAD::resetCallbacks();
        KAD::deleteCommandLine();
    }
};

TEST_F(EntryTest, WithoutAMainCallbackTheResultIsMissing) {
    const Args args{"game"};
    // With no CB_MAIN the result is KR_MISSING, yet the command line stays stored until
    // deleteCommandLine.
    EXPECT_EQ(KAD::programEntry(1, args.data()), KAD::KR_MISSING);
    ASSERT_NE(KAD::commandLine(), nullptr);
    KAD::deleteCommandLine();
    EXPECT_EQ(KAD::commandLine(), nullptr);
}

TEST_F(EntryTest, TheMainCallbackSeesTheCommandLineAndGivesTheResult) {
    KAD::setCallback(KAD::CB_MAIN, [](std::intptr_t) -> std::int32_t {
        // CB_MAIN can read the command line that programEntry stored.
        return KAD::commandLine()->value("level").asInt == 7 ? KAD::KR_NORMAL_END : 0;
    });
    const Args args{"game", "-level", "7"};
    EXPECT_EQ(KAD::programEntry(3, args.data()), KAD::KR_NORMAL_END);
}

TEST(ExitStatus, EachResultHasItsOwnStatusAndOnlyANormalEndIsZero) {
    EXPECT_EQ(KAD::exitStatus(KAD::KR_NORMAL_END), 0);
    // Unknown results such as 0, 1 and -112 must still map to a failing status.
    const int failures[] = {KAD::KR_START_FAILED, KAD::KR_MISSING, KAD::KR_LOAD_ERROR, 0, 1, -112};
    std::vector<int> statuses;
    for (const int result : failures) {
        const int status = KAD::exitStatus(result);
        EXPECT_GT(status, 0) << result;
        EXPECT_LT(status, 126) << result;  // clear of the shell's own statuses
        statuses.push_back(status);
    }
    // The first three results get statuses 1, 2 and 3.
    EXPECT_EQ(statuses[0], 1);
    EXPECT_EQ(statuses[1], 2);
    EXPECT_EQ(statuses[2], 3);
}

struct CallbackTest : EntryTest {};

TEST_F(CallbackTest, EmptySlotsReturnZeroAndKeyCodesReplaceUserData) {
    EXPECT_EQ(KAD::callCallback(KAD::CB_UPDATE), 0);
    // Slot numbers 0 and 17 give 0, as an empty slot does.
    EXPECT_EQ(KAD::callCallback(0), 0);
    EXPECT_EQ(KAD::callCallback(17), 0);

    auto echo = [](std::intptr_t argument) { return static_cast<std::int32_t>(argument); };
    // With 55 as user data, a nonzero argument is passed instead; an argument of 0, or none,
    // passes 55.
    KAD::setCallback(KAD::CB_KEY_DOWN, echo, 55);
    EXPECT_EQ(KAD::callCallback(KAD::CB_KEY_DOWN, 65), 65);
    EXPECT_EQ(KAD::callCallback(KAD::CB_KEY_DOWN, 0), 55);
    EXPECT_EQ(KAD::callCallback(KAD::CB_KEY_DOWN), 55);

    KAD::clearCallback(KAD::CB_KEY_DOWN);
    EXPECT_FALSE(KAD::hasCallback(KAD::CB_KEY_DOWN));
    // Setting a null function leaves the slot empty.
    KAD::setCallback(KAD::CB_KEY_DOWN, nullptr);
    EXPECT_FALSE(KAD::hasCallback(KAD::CB_KEY_DOWN));
}

TEST_F(CallbackTest, APointerArgumentArrivesWhole) {
    static const char* received = nullptr;
    KAD::setCallback(KAD::CB_RELEASE, [](std::intptr_t argument) -> std::int32_t {
        received = reinterpret_cast<const char*>(argument);
        return 0;
    });
    static const char name[] = "data/share/main other sound.xml";
    KAD::callCallback(KAD::CB_RELEASE, reinterpret_cast<std::intptr_t>(name));
    // An intptr_t argument carries a whole pointer, so the same address arrives.
    EXPECT_EQ(received, name);
}

TEST_F(CallbackTest, TheDefaultCloseHandlerEndsTheProcessAsAFailedStart) {
    ASSERT_TRUE(KAD::hasCallback(KAD::CB_CLOSE));
    // EXPECT_EXIT runs the call in a child process, which must exit with the status of
    // KR_START_FAILED.
    EXPECT_EXIT(KAD::callCallback(KAD::CB_CLOSE), ::testing::ExitedWithCode(KAD::exitStatus(KAD::KR_START_FAILED)), "");
}

}  // namespace
