#include "engine/core/KMessageRoute.h"
#include "engine/core/KSplit.h"
#include "engine/core/KUtf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(Split, KeepsInnerEmptyWordsButNoTrailingOne) {
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {"gameplay::process::undo", {"gameplay", "process", "undo"}},
        {"a::::b", {"a", "", "b"}},
        {"a::", {"a"}},
        {"::a", {"", "a"}},
        {"::", {""}},
        {"", {}},
        {"plain", {"plain"}},
        {"a:b", {"a:b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KAD::split(c.text, "::"), c.words) << "text '" << c.text << "'";
    }
    EXPECT_EQ(KAD::split("a b", ""), Words{"a b"});
}

struct Targets : KAD::KIMessageReceiver, KAD::KIWindowCommands {
    std::vector<Words> gameplay;
    Words log;
    void receiveMessage(const Words& words) override { gameplay.push_back(words); }
    void openWindow(const std::string& name) override { log.push_back("open " + name); }
    void closeWindow(const std::string& name) override { log.push_back("close " + name); }
    KAD::KS_MESSAGE_TARGETS targets() { return {this, this}; }
};

TEST(MessageRoute, GameplayGetsTheRemainingWords) {
    Targets t;
    KAD::routeMessage("gameplay::process::undo", t.targets());
    KAD::routeMessage("gameplay", t.targets());
    ASSERT_EQ(t.gameplay.size(), 2u);
    EXPECT_EQ(t.gameplay[0], (Words{"process", "undo"}));
    EXPECT_TRUE(t.gameplay[1].empty());
}

TEST(MessageRoute, WindowsOpenAndCloseByName) {
    Targets t;
    for (const char* text : {"windows::open::Shop", "windows::close::Shop", "windows::open::", "windows::open",
                             "windows::toggle::Shop", "windows", "sound::play", "", "Windows::open::X"}) {
        KAD::routeMessage(text, t.targets());
    }
    EXPECT_EQ(t.log, (Words{"open Shop", "close Shop", "open ", "open "}));
    EXPECT_TRUE(t.gameplay.empty());
}

TEST(MessageRoute, MissingTargetsAreSkipped) {
    KAD::routeMessage("gameplay::pause", {});
    KAD::routeMessage("windows::open::Title", {});
    SUCCEED();
}

TEST(Utf, RoundTripsAndReplacesMalformedInput) {
    const std::string text = "Ab\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A b e-acute euro emoji
    const std::u16string wide = KAD::utf8ToUtf16(text);
    EXPECT_EQ(wide, (std::u16string{u'A', u'b', 0xE9, 0x20AC, 0xD83D, 0xDE00}));
    EXPECT_EQ(KAD::utf16ToUtf8(wide), text);

    EXPECT_EQ(KAD::utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(KAD::utf8ToUtf16("\xE2\x82"), u"\uFFFD\uFFFD");      // cut sequence
    EXPECT_EQ(KAD::utf8ToUtf16("\xC0\xAF"), u"\uFFFD");  // overlong
    EXPECT_EQ(KAD::utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD");  // encoded surrogate
    EXPECT_EQ(KAD::utf16ToUtf8(std::u16string{u'x', char16_t(0xD800)}), "x\xEF\xBF\xBD");
}

TEST(Utf, PrefixNeverCutsASurrogatePair) {
    const std::u16string text = u"abcde\U0001F600";
    EXPECT_EQ(KAD::utf16Prefix(text, 7), text);
    EXPECT_EQ(KAD::utf16Prefix(text, 6), u"abcde");
    EXPECT_EQ(KAD::utf16Prefix(text, 5), u"abcde");
    EXPECT_EQ(KAD::utf16Prefix(u"abc", 6), u"abc");
}

}  // namespace
