/*
 * Tests the text form of recorded input. inputLogLine and inputLogFramesLine write one event or
 * frame gap per line. readInputLog parses such text into numbered lines of kind Event, Frames or
 * Wait and fails on the first bad line with "line N: " and a complaint. readInputLogFile puts the
 * file name in front of that message. The tests check round trips, accepted spacing and line
 * endings, and the ranges and syntax the reader refuses.
 */
#include "engine/frame/KInputLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace KAD;
using namespace std::string_view_literals;
using Kind = KS_INPUT_EVENT::Kind;
using LineKind = KS_INPUT_LOG_LINE::Kind;

// Builds an event with zero codes and empty text unless given.
KS_INPUT_EVENT event(Kind kind, int code = 0, int x = 0, int y = 0, std::string text = {}) {
    return KS_INPUT_EVENT{kind, code, x, y, std::move(text)};
}

// Every kind of event, with texts that need escapes and the far ends of
// the number ranges, survives being written and read back.
TEST(InputLog, WrittenEventsAndGapsReadBackTheSame) {
    const std::vector<KS_INPUT_EVENT> events{
        event(Kind::Move, 0, -999999, 999999),
        event(Kind::ButtonDown, 1),
        event(Kind::ButtonUp, 4),
        event(Kind::KeyDown, 65, 0, 0, "a"),
        event(Kind::KeyDown, 222, 0, 0, "\"\\ \t\x7F\xC3\xA9"),
        event(Kind::KeyDown, 13),
        event(Kind::KeyUp, 255),
        event(Kind::Activate),
        event(Kind::Deactivate),
        event(Kind::Close),
    };
    // The comment and blank line come first, so the first parsed line is number 3.
    std::string text = "# a comment\n\n";
    for (std::size_t i = 0; i < events.size(); ++i) {
        text += inputLogLine(events[i]) + "\n";
        // After every third event comes a gap of i*111111111 frames: 222222222, 555555555 and
        // 888888888.
        if (i % 3 == 2) text += inputLogFramesLine(static_cast<int>(i) * 111111111) + "\n";
    }
    std::vector<KS_INPUT_LOG_LINE> lines;
    std::string error;
    ASSERT_TRUE(readInputLog(text, lines, error)) << error << "\n" << text;
    std::vector<KS_INPUT_EVENT> readEvents;
    std::vector<int> gaps;
    for (const KS_INPUT_LOG_LINE& line : lines) {
        if (line.kind == LineKind::Event) readEvents.push_back(line.event);
        if (line.kind == LineKind::Frames) gaps.push_back(line.frames);
    }
    EXPECT_EQ(readEvents, events);
    EXPECT_EQ(gaps, (std::vector<int>{222222222, 555555555, 888888888}));
    EXPECT_EQ(lines.front().number, 3);  // the comment and the blank line count
}

TEST(InputLog, SpacingLineEndsAndWaitTextsAreReadAsWritten) {
    std::vector<KS_INPUT_LOG_LINE> lines;
    std::string error;
    ASSERT_TRUE(readInputLog(
        "  key\tdown  32 \" \"  \r\nwait level won: pack/1 stars=3\r\n   # indented comment\nmove 5 6", lines, error))
        << error;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].event, event(Kind::KeyDown, 32, 0, 0, " "));
    EXPECT_EQ(lines[1].kind, LineKind::Wait);
    EXPECT_EQ(lines[1].waitText, "level won: pack/1 stars=3");
    EXPECT_EQ(lines[2].number, 4);
    EXPECT_EQ(lines[2].event, event(Kind::Move, 0, 5, 6));
}

// From the rows: words are lowercase, and frames must be plain digits from 1 to 999999999. A move
// coordinate of 1000000 is refused, button 3 and keys 1, 4 and 256 are refused, and key up takes
// no text. Typed text must be one quoted string of at most 31 bytes with known escapes.
TEST(InputLog, ADamagedLineIsRefusedWithItsNumber) {
    const struct {
        const char* line;
        const char* complaint;
    } cases[] = {
        {"jump 3", "unknown word \"jump\""},
        {"Move 1 2", "unknown word \"Move\""},
        {"frames", "\"frames\" needs"},
        {"frames 0", "\"frames\" needs"},
        {"frames -2", "\"frames\" needs"},
        {"frames 1000000000", "\"frames\" needs"},
        {"frames 3x", "\"frames\" needs"},
        {"frames +3", "\"frames\" needs"},
        {"frames 2 3", "unexpected \"3\""},
        {"move 1", "\"move\" needs"},
        {"move 1 2.5", "\"move\" needs"},
        {"move 1000000 0", "\"move\" needs"},
        {"button press 1", "needs \"down\" or \"up\""},
        {"button down 3", "a button is 1"},
        {"button up", "a button is 1"},
        {"key down 1", "a key needs"},
        {"key down 4", "a key needs"},
        {"key up 256", "a key needs"},
        {"key down 65 a", "one quoted text"},
        {"key down 65 \"a", "one quoted text"},
        {"key down 65 \"a\\q\"", "one quoted text"},
        {"key down 65 \"\\x0\"", "one quoted text"},
        {"key down 65 \"\\x00\"", "one quoted text"},
        {"key down 65 \"0123456789012345678901234567890123\"", "at most 31 bytes"},
        {"key down 65 \"a\" \"b\"", "unexpected"},
        {"key up 65 \"a\"", "unexpected"},
        {"close now", "unexpected \"now\""},
        {"wait", "\"wait\" needs"},
        {"wait    ", "\"wait\" needs"},
    };
    for (const auto& c : cases) {
        std::vector<KS_INPUT_LOG_LINE> lines;
        std::string error;
        EXPECT_FALSE(readInputLog(std::string("move 1 1\n\n") + c.line + "\nclose\n", lines, error)) << c.line;
        EXPECT_TRUE(error.starts_with("line 3: ")) << c.line << ": " << error;
        EXPECT_NE(error.find(c.complaint), std::string::npos) << c.line << ": " << error;
    }
    // The writer escapes a zero byte, which the reader refuses, so it may not stand raw either.
    std::vector<KS_INPUT_LOG_LINE> lines;
    std::string error;
    // The sv literal keeps the zero byte inside the text; a plain C string would end at it.
    EXPECT_FALSE(readInputLog("key down 65 \"a\0b\""sv, lines, error));
    EXPECT_EQ(error, "line 1: the typed text must be one quoted text of at most 31 bytes.");
}

TEST(InputLog, AFileErrorNamesTheFileAndLine) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / "input_log_test";
    fs::create_directories(folder);
    const std::string damaged = (folder / "damaged.txt").string();
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // it is read.
    std::ofstream(damaged) << "move 1 2\nframes two\n";
    std::vector<KS_INPUT_LOG_LINE> lines;
    std::string error;
    EXPECT_FALSE(readInputLogFile(damaged, lines, error));
    EXPECT_TRUE(error.starts_with(damaged + ":2: \"frames\" needs")) << error;
    // A missing file and a folder both give the same cannot-be-read message.
    for (const fs::path& unreadable : {folder / "missing.txt", folder}) {
        EXPECT_FALSE(readInputLogFile(unreadable.string(), lines, error));
        EXPECT_EQ(error, unreadable.string() + ": the file cannot be read.");
    }
    const std::string empty = (folder / "empty.txt").string();
    // Creates an empty file and closes it at once; reading it succeeds with no lines.
    std::ofstream{empty};
    EXPECT_TRUE(readInputLogFile(empty, lines, error)) << error;
    EXPECT_TRUE(lines.empty());
    fs::remove_all(folder);
}

}  // namespace
