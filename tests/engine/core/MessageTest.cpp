/*
 * routeMessage splits its text at "::" and uses the first word to pick a target. "gameplay" hands
 * the remaining words to the message receiver. "windows" followed by "open" or "close" passes the
 * third word to the window commands. Any other first word, including differently capitalised ones,
 * does nothing, and a target that is missing is skipped.
 */
#include "engine/core/KMessageRoute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

struct Targets : KAD::KIMessageReceiver, KAD::KIWindowCommands {
    std::vector<Words> gameplay;
    Words log;
    void receiveMessage(const Words& words) override { gameplay.push_back(words); }
    void openWindow(const std::string& name) override { log.push_back("open " + name); }
    void closeWindow(const std::string& name) override { log.push_back("close " + name); }
    KAD::KS_MESSAGE_TARGETS targets() { return {this, this}; }
};

TEST(MessageRoute, GameplayGetsTheRemainingWordsEmptyOnesKept) {
    Targets t;
    KAD::routeMessage("gameplay::process::undo", t.targets());
    KAD::routeMessage("gameplay", t.targets());
    // The words after "gameplay" are "", "x" and a trailing empty one. The empty word between
    // separators is kept, and the trailing one is dropped.
    KAD::routeMessage("gameplay::::x::", t.targets());
    ASSERT_EQ(t.gameplay.size(), 3u);
    EXPECT_EQ(t.gameplay[0], (Words{"process", "undo"}));
    EXPECT_TRUE(t.gameplay[1].empty());
    EXPECT_EQ(t.gameplay[2], (Words{"", "x"}));
}

TEST(MessageRoute, WindowsOpenAndCloseByName) {
    Targets t;
    for (const char* text : {"windows::open::Shop", "windows::close::Shop", "windows::open::", "windows::open",
                             "windows::toggle::Shop", "windows", "sound::play", "", "Windows::open::X"}) {
        KAD::routeMessage(text, t.targets());
    }
    // "windows::open" with no name opens the empty name, just like "windows::open::". "toggle", a
    // bare "windows", other first words, the empty text and "Windows" do nothing.
    EXPECT_EQ(t.log, (Words{"open Shop", "close Shop", "open ", "open "}));
    EXPECT_TRUE(t.gameplay.empty());
}

TEST(MessageRoute, MissingTargetsAreSkipped) {
    // Routing to empty targets, with no receiver and no window commands, must do nothing and must
    // not crash.
    KAD::routeMessage("gameplay::pause", {});
    KAD::routeMessage("windows::open::Title", {});
    SUCCEED();
}

}  // namespace
