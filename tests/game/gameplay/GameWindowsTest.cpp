// The windows around a level: the finish window's results and stars and its
// way on, the in-level menu's hearts rule, the start window's tip, and the
// two bars over the menus.

#include "GameWindowsFixture.h"

#include "engine/core/KCProperty.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/gui/KC_GUI_BUTTON5.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcWindow_BarHealth.h"
#include "game/gameplay/gcWindow_BarMoney.h"
#include "game/gameplay/gcWindow_GameFinish.h"
#include "game/gameplay/gcWindow_GameMenu.h"
#include "game/gameplay/gcWindow_GameStart.h"

#include <gtest/gtest.h>

#include <set>

namespace nonograms::test {
namespace {

using KAD::KC_GUI_WLABEL;

// Font attributes that every label in these windows carries. The helpers below each return one GUI
// element tag for the given ID.
constexpr const char* LABEL = R"(FONT="f" FONT_TEXTURE="f")";

// The text goes into the attribute unescaped, so it must not contain a double quote. For example,
// label(9, "Level %d") yields a WLABEL with ID 9 whose TEXT is the format the window fills with
// the level number.
std::string label(int id, const std::string& text) {
    return "<WLABEL ID=\"" + std::to_string(id) + "\" " + LABEL + " TEXT=\"" + text + "\"/>";
}
std::string button(int id) { return "<BUTTON5 ID=\"" + std::to_string(id) + "\" TEXTURE=\"btn\"/>"; }
// Images use the "star" texture that the fixture defines at 64 by 64, so the cache can resolve it.
std::string image(int id) { return "<IMAGE ID=\"" + std::to_string(id) + "\" TEXTURE=\"star\"/>"; }

// Both stars of the count picture and the pop-in stars are images; every
// label the window fills is there. star_time is two steps.
const std::string FINISH = R"(<window _name="GP_Finish" _type="TWindow_GameFinish" _typeOpen="SH_MOMENTAL"
    _typeClose="SH_MOMENTAL"><GUI>)" +
                           button(1) + button(2) + button(3) + label(4, "") + label(5, "") + label(6, "") +
                           label(7, "") + label(8, "") + label(9, "Level %d") + label(10, "") + image(11) + image(12) +
                           image(13) + image(31) + image(32) + image(33) + R"(</GUI>
  <settings><param key="star_one" value="11"/><param key="star_two" value="12"/><param key="star_three" value="13"/>
    <param key="star_image_1" value="31"/><param key="star_image_2" value="32"/><param key="star_image_3" value="33"/>
    <param key="star_time" value="0.25"/><param key="star_amplitude" value="0.3"/>
    <param key="star_frequency" value="3"/><param key="star_decay" value="4"/></settings></window>)";

// A confirm window under the given name, with question label 2 and buttons 3 to 5. Windows under
// test look it up by that name, so it must be made before the command that asks.
const std::string CONFIRM(const std::string& name) {
    return "<window _name=\"" + name +
           R"(" _type="G_WINDOW_CONFIRM" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"><GUI>)" + label(2, "?") +
           button(3) + button(4) + button(5) + "</GUI></window>";
}

// There is a regular pack of three levels and a tutorial pack of two, plus a profile with 5 hearts
// and 120 money. The restart question is made under RESTART_CONFIRM so that confirmYes and the
// window find it.
class FinishWindowTest : public GameWindowsTest {
protected:
    void SetUp() override {
        addPack("pack01", 3);
        addPack("tutorial01", 2);
        loadGame(5, 120);
        finish = make<gcWindow_GameFinish>(FINISH);
        makeWindow(CONFIRM(gcWindow_GameFinish::RESTART_CONFIRM));
    }
    // Casts without a check, so it is only for IDs that are labels.
    std::u16string text(int id) { return static_cast<KC_GUI_WLABEL*>(finish->gui().find(id))->text(); }
    bool shows(int id) { return finish->gui().find(id)->visible; }
    // Steps until the element shows; -1 when it does not within two seconds.
    int stepsUntilShown(int id) {
        // Each round is two steps, which the FINISH comment equates with one star_time. The result
        // is therefore the number of star_time intervals since this call, counted from 1.
        for (int i = 1; i <= 16; ++i) {
            steps(2);
            if (shows(id)) return i;
        }
        return -1;
    }
    void confirmYes() {
        // The assertion that the question is shown makes a restart that skipped asking fail here
        // rather than pass.
        KAD::KCWindow* confirm = manager.findWindow(gcWindow_GameFinish::RESTART_CONFIRM);
        ASSERT_TRUE(confirm->visible());
        confirm->onCommand(KAD::KCWindow_Confirm::YES_ID);
    }

    // Set in SetUp for every test.
    gcWindow_GameFinish* finish = nullptr;
};

TEST_F(FinishWindowTest, OneErrorShowsTheTwoStarPictureAndPopsTwoStarsStarTimeApart) {
    play("pack01.lvl02");
    // 75 seconds reads as 01:15. The second and third arguments land in labels 6 and 5, and 30
    // lands in label 7.
    finish->showResults(75.0f, 1, 2, 30);
    EXPECT_EQ(text(4), u"01:15");
    EXPECT_EQ(text(5), u"2");
    EXPECT_EQ(text(6), u"1");
    EXPECT_EQ(text(7), u"30");
    // "Level %d" is filled with 2 from lvl02, and label 10 shows the profile's 120 money.
    EXPECT_EQ(text(9), u"Level 2");
    EXPECT_EQ(text(10), u"120");
    // One error selects the two-star picture, so of images 31 to 33 only 32 shows.
    EXPECT_FALSE(shows(31));
    EXPECT_TRUE(shows(32));
    EXPECT_FALSE(shows(33));

    // Opening the window pauses the level, and the stars are still hidden at that moment.
    manager.openWindow("GP_Finish");
    EXPECT_EQ(game.messages, std::vector<std::string>{"gameplay::pause"});
    EXPECT_FALSE(shows(11));
    // The second count starts when the first star shows, so a result of 1 or 2 puts the second
    // star within one star_time of the first.
    const int first = stepsUntilShown(11);
    const int second = stepsUntilShown(12);
    EXPECT_GT(first, 0);
    // Later than the first, by no more than star_time (two steps).
    EXPECT_GE(second, 1);
    EXPECT_LE(second, 2);
    // Sixteen more steps later the third star has still not appeared, since one error earns two
    // stars.
    steps(16);
    EXPECT_FALSE(shows(13));
}

TEST_F(FinishWindowTest, StarsFollowTheErrors) {
    // Each error below three costs one star, and the count never drops below one: 7 errors still
    // give 1.
    const struct { int errors, stars; } cases[] = {{0, 3}, {1, 2}, {2, 1}, {7, 1}};
    for (const auto& c : cases) EXPECT_EQ(gcWindow_GameFinish::starsFor(c.errors), c.stars) << c.errors;
}

// On lvl02, NEXT starts lvl03 through the game access and the window closes.
TEST_F(FinishWindowTest, NextStartsTheFollowingLevelOrEndsThePack) {
    play("pack01.lvl02");
    manager.openWindow("GP_Finish");
    steps(2);
    finish->onCommand(gcWindow_GameFinish::NEXT_ID);
    EXPECT_EQ(game.levels, std::vector<std::string>{"pack01.lvl03"});
    steps(2);
    EXPECT_FALSE(finish->visible());

    // On the last regular level no level starts, so levels keeps its single entry, and the
    // pack-completed counter rises instead.
    play("pack01.lvl03");
    manager.openWindow("GP_Finish");
    steps(2);
    finish->onCommand(gcWindow_GameFinish::NEXT_ID);
    EXPECT_EQ(game.levels.size(), 1u);
    EXPECT_EQ(game.packCompleted, 1);
    EXPECT_EQ(game.afterTutorial, 0);
    steps(2);

    // lvl02 is the last level of the two-level tutorial pack, so finishing it counts as
    // after-tutorial and not as pack completed.
    play("tutorial01.lvl02");
    manager.openWindow("GP_Finish");
    steps(2);
    finish->onCommand(gcWindow_GameFinish::NEXT_ID);
    EXPECT_EQ(game.afterTutorial, 1);
    EXPECT_EQ(game.packCompleted, 1);
}

// The window paused the level: a restart from it must not leave it paused.
TEST_F(FinishWindowTest, RestartAsksThenRestartsAndResumes) {
    // A restart must resume the level after restarting it, giving the pause, restart, resume order
    // that is checked below.
    play("pack01.lvl01");
    manager.openWindow("GP_Finish");
    steps(2);
    finish->onCommand(gcWindow_GameFinish::RESTART_ID);
    confirmYes();
    // Four steps let the question close and then the finish window close.
    steps(4);
    EXPECT_EQ(game.messages, (std::vector<std::string>{"gameplay::pause", "gameplay::restart", "gameplay::resume"}));
    EXPECT_FALSE(finish->visible());
}

// MENU returns to the menus through the game access exactly once and closes the window.
TEST_F(FinishWindowTest, MenuGoesBackToTheMenus) {
    play("pack01.lvl01");
    manager.openWindow("GP_Finish");
    steps(2);
    finish->onCommand(gcWindow_GameFinish::MENU_ID);
    steps(2);
    EXPECT_EQ(game.menus, 1);
    EXPECT_FALSE(finish->visible());
}

// Each test calls loadGame with its own heart count, so the hearts rule is read when the menu
// opens. Both the regular and the tutorial restart and close questions exist.
class MenuWindowTest : public GameWindowsTest {
protected:
    void SetUp() override {
        addPack("pack01", 2);
        addPack("tutorial01", 1);
        for (const char* name :
             {"Confirm_Restart_Level", "Confirm_Restart_Level_Tutor", "Confirm_Close_Lvl", "Confirm_Close_Lvl_Tutor"}) {
            makeWindow(CONFIRM(name));
        }
        menu = make<gcWindow_GameMenu>(R"(<window _name="GP_Menu" _type="TWindow_GameMenu" _typeOpen="SH_MOMENTAL"
            _typeClose="SH_MOMENTAL"><GUI>)" +
                                       button(1) + button(2) + button(3) + button(4) + button(5) + "</GUI></window>");
    }
    // Button 2 is the restart button. Its state shows whether a restart is allowed.
    int restartState() { return static_cast<KAD::KC_GUI_BUTTON5*>(menu->gui().find(2))->state(); }
    // Asserts that the named question is shown before answering it, so a command that skipped the
    // question fails here.
    void answer(const std::string& confirm, int id) {
        ASSERT_NE(manager.findShownWindow(confirm), nullptr) << confirm;
        manager.findWindow(confirm)->onCommand(id);
        steps(4);  // the question goes, then the windows behind it update again
    }

    gcWindow_GameMenu* menu = nullptr;
};

// With zero hearts, restart is disabled at open but leaving still asks. Saying yes takes a heart
// through the stub, which only counts the calls, and returns to the menus.
TEST_F(MenuWindowTest, WithoutHeartsRestartIsOffAndLeavingStillAsksForAHeart) {
    loadGame(0);
    play("pack01.lvl01");
    manager.openWindow("GP_Menu");
    EXPECT_EQ(restartState(), KAD::KC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(game.messages, std::vector<std::string>{"gameplay::pause"});

    menu->onCommand(gcWindow_GameMenu::LEAVE_ID);
    answer("Confirm_Close_Lvl", KAD::KCWindow_Confirm::YES_ID);
    steps(2);
    EXPECT_EQ(game.heartsTaken, 1);
    EXPECT_EQ(game.menus, 1);
    EXPECT_FALSE(menu->visible());
}

// One heart enables restart. Saying yes takes that heart, then restarts and resumes.
TEST_F(MenuWindowTest, WithAHeartRestartCostsItAndPlaysOn) {
    loadGame(1);
    play("pack01.lvl01");
    manager.openWindow("GP_Menu");
    EXPECT_EQ(restartState(), KAD::KC_GUI_BUTTON5::NORMAL);
    menu->onCommand(gcWindow_GameMenu::RESTART_ID);
    answer("Confirm_Restart_Level", KAD::KCWindow_Confirm::YES_ID);
    EXPECT_EQ(game.heartsTaken, 1);
    EXPECT_EQ(game.messages, (std::vector<std::string>{"gameplay::pause", "gameplay::restart", "gameplay::resume"}));
    EXPECT_FALSE(menu->visible());
}

// Declining costs nothing: no, close, and a restart declined.
TEST_F(MenuWindowTest, DecliningKeepsTheLevelAndTheHeart) {
    loadGame(3);
    play("pack01.lvl01");
    manager.openWindow("GP_Menu");
    menu->onCommand(gcWindow_GameMenu::LEAVE_ID);
    answer("Confirm_Close_Lvl", KAD::KCWindow_Confirm::NO_ID);
    menu->onCommand(gcWindow_GameMenu::LEAVE_ID);
    answer("Confirm_Close_Lvl", KAD::KCWindow_Confirm::CLOSE_ID);
    menu->onCommand(gcWindow_GameMenu::RESTART_ID);
    answer("Confirm_Restart_Level", KAD::KCWindow_Confirm::NO_ID);
    EXPECT_EQ(game.heartsTaken, 0);
    EXPECT_EQ(game.menus, 0);
    EXPECT_TRUE(menu->visible());

    // RESUME closes the menu, and the last message is the resume.
    menu->onCommand(gcWindow_GameMenu::RESUME_ID);
    steps(2);
    EXPECT_FALSE(menu->visible());
    EXPECT_EQ(game.messages.back(), "gameplay::resume");
}

// A level from the tutorial pack opens the _Tutor questions for both restart and leave, not the
// regular ones.
TEST_F(MenuWindowTest, ATutorialLevelAsksItsOwnQuestions) {
    loadGame(3);
    play("tutorial01.lvl01");
    manager.openWindow("GP_Menu");
    menu->onCommand(gcWindow_GameMenu::RESTART_ID);
    EXPECT_NE(manager.findShownWindow("Confirm_Restart_Level_Tutor"), nullptr);
    EXPECT_EQ(manager.findShownWindow("Confirm_Restart_Level"), nullptr);
    answer("Confirm_Restart_Level_Tutor", KAD::KCWindow_Confirm::NO_ID);
    menu->onCommand(gcWindow_GameMenu::LEAVE_ID);
    EXPECT_NE(manager.findShownWindow("Confirm_Close_Lvl_Tutor"), nullptr);
}

// Plays lvl03 of a three-level pack. The test's clock is installed, and it is removed in TearDown
// before clock_ is destroyed with the fixture.
class StartWindowTest : public GameWindowsTest {
protected:
    void SetUp() override {
        addPack("pack01", 3);
        loadGame();
        play("pack01.lvl03");
        KAD::setFrameClock(&clock_);
    }
    void TearDown() override { KAD::setFrameClock(nullptr); }
    // Tips are params keyed "0" to "n-1" with the values "tip0" and up. Label 2 takes the level
    // title and label 3 the tip.
    gcWindow_GameStart* makeStart(int tips) {
        std::string settings;
        for (int i = 0; i < tips; ++i) {
            settings += "<param key=\"" + std::to_string(i) + "\" value=\"tip" + std::to_string(i) + "\"/>";
        }
        return make<gcWindow_GameStart>(
            R"(<window _name="GP_Start" _type="TWindow_GameStart" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"><GUI>)" +
            button(1) + label(2, "Level %d") + label(3, "") + "</GUI><settings>" + settings + "</settings></window>");
    }
    std::u16string text(KAD::KCWindow* window, int id) {
        return static_cast<KC_GUI_WLABEL*>(window->gui().find(id))->text();
    }
    // Opens and closes the window at the clock's time.
    void openAndClose(gcWindow_GameStart* start, std::uint32_t now) {
        // The clock's last time seeds the tip pick, as the generator test below shows for 7.
        clock_.last = now;
        manager.openWindow("GP_Start");
        steps(2);
        start->onCommand(gcWindow_GameStart::CLOSE_ID);
        steps(2);
    }

    KAD::KS_CLOCK clock_;
};

// Opening pauses the level, fills "Level 3" from lvl03 and shows the only tip. Closing resumes and
// starts the tutorial for the current level.
TEST_F(StartWindowTest, PausesShowsTheLevelAndATipThenResumesAndStartsTheTutorial) {
    gcWindow_GameStart* start = makeStart(1);
    clock_.last = 1234;
    manager.openWindow("GP_Start");
    EXPECT_EQ(text(start, 2), u"Level 3");
    EXPECT_EQ(text(start, 3), u"tip0");
    EXPECT_EQ(game.messages, std::vector<std::string>{"gameplay::pause"});
    steps(2);
    start->onCommand(gcWindow_GameStart::CLOSE_ID);
    steps(2);
    EXPECT_EQ(game.messages, (std::vector<std::string>{"gameplay::pause", "gameplay::resume"}));
    EXPECT_EQ(game.tutorials, std::vector<std::string>{"pack01.lvl03"});
}

// A single tip is picked for every seed, including 0 and the largest 32-bit value.
TEST_F(StartWindowTest, OneTipIsAlwaysTipZero) {
    gcWindow_GameStart* start = makeStart(1);
    for (std::uint32_t now : {0u, 1u, 999u, 0xFFFFFFFFu}) {
        openAndClose(start, now);
        EXPECT_EQ(start->shownTip(), 0) << now;
    }
}

// Sixty-four seeds spaced 17 apart, from 0 to 1071, must between them reach every index 0 to 3,
// including the last.
TEST_F(StartWindowTest, EveryTipComesUpTheLastOneToo) {
    gcWindow_GameStart* start = makeStart(4);
    std::set<int> seen;
    for (std::uint32_t now = 0; now < 64; ++now) {
        openAndClose(start, now * 17u);
        seen.insert(start->shownTip());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

// The shared generator is left where the pick took it.
TEST_F(StartWindowTest, ThePickAdvancesTheSharedGeneratorOnce) {
    // The expected values spell out the pick. The seed becomes seed*1664525+1013904223, wrapping
    // in 32 bits, and the tip is that value modulo n. Seed 0 with 4 tips gives 1013904223 % 4 = 3,
    // and zero tips give -1.
    const struct {
        std::uint32_t seed;
        int n, tip;
    } cases[] = {{0, 0, -1}, {0, 1, 0}, {0, 4, 1013904223 % 4}, {7, 5, (7u * 1664525u + 1013904223u) % 5}};
    for (const auto& c : cases) {
        std::uint32_t seed = c.seed;
        EXPECT_EQ(gcWindow_GameStart::pickTip(seed, c.n), c.tip) << c.seed << " " << c.n;
    }
    // Opening at clock 7 reseeds the hints exactly once, with the advanced value 1025555898.
    gcWindow_GameStart* start = makeStart(3);
    openAndClose(start, 7);
    EXPECT_EQ(game.seeds, std::vector<std::uint32_t>{7u * 1664525u + 1013904223u});
}

TEST_F(StartWindowTest, ANamedTipThatIsMissingShowsNoTip) {
    // Only keys 5 and 6 exist, so the picked index has no tip under it. The window reports -1 and
    // empties label 3, replacing "old".
    gcWindow_GameStart* start = make<gcWindow_GameStart>(
        R"(<window _name="GP_Start" _type="TWindow_GameStart" _typeOpen="SH_MOMENTAL"><GUI>)" + label(3, "old") +
        R"(</GUI><settings><param key="5" value="tip5"/><param key="6" value="tip6"/></settings></window>)");
    openAndClose(start, 3);
    EXPECT_EQ(start->shownTip(), -1);
    EXPECT_EQ(text(start, 3), u"");
}

// A profile with 4 hearts and 50 money, over a pack of two levels.
class BarsTest : public GameWindowsTest {
protected:
    void SetUp() override {
        addPack("pack01", 2);
        loadGame(4, 50);
    }
    std::u16string text(KAD::KCWindow* window, int id) {
        return static_cast<KC_GUI_WLABEL*>(window->gui().find(id))->text();
    }
};

TEST_F(BarsTest, HeartsBarShowsTheCountdownOrItsOwnTextRefreshingOncePerSecond) {
    auto* bar =
        make<gcWindow_BarHealth>(R"(<window _name="Heart" _type="GG_WINDOW_HEALTH" _typeOpen="SH_MOMENTAL"><GUI>)" +
                                 label(1, "") + label(2, "Full") + "</GUI></window>");
    // With countdown 0 at open, label 1 shows the 4 hearts and label 2 keeps its own text.
    gcPlayerHealth& health = progression_.current()->health;
    health.countdown = 0.0;
    manager.openWindow("Heart");
    EXPECT_EQ(text(bar, 1), u"4");
    EXPECT_EQ(text(bar, 2), u"Full");

    // The bar refreshes once per second. After 7 steps (0.875 s) it still shows 4, and at the 8th
    // step it shows 3 and 75 s as 01:15.
    health.count = 3;
    health.countdown = 75.0;
    steps(7);  // 0.875 s
    EXPECT_EQ(text(bar, 1), u"4");
    steps(1);
    EXPECT_EQ(text(bar, 1), u"3");
    EXPECT_EQ(text(bar, 2), u"01:15");
    // 3725 s is 1 h 2 min 5 s, which is shown with an hours field as 01:02:05.
    health.countdown = 3725.0;
    steps(8);
    EXPECT_EQ(text(bar, 2), u"01:02:05");
    // A countdown of -1 also brings back label 2's own text.
    health.countdown = -1.0;
    steps(8);
    EXPECT_EQ(text(bar, 2), u"Full");

    // Command 3 opens the feedback window through the game access, where the stub records its
    // name.
    bar->onCommand(3);
    EXPECT_EQ(game.opened, std::vector<std::string>{gcWindow_BarHealth::FEEDBACK_WINDOW});
}

TEST_F(BarsTest, MoneyBarFollowsMoneyChangesWhileShown) {
    auto* bar = make<gcWindow_BarMoney>(R"(<window _name="Sumie" _type="GG_WINDOW_SUNIME" _typeOpen="SH_MOMENTAL"
        _typeClose="SH_MOMENTAL"><GUI>)" +
                                        label(1, "") + label(2, "") + "</GUI></window>");
    // Only the first regular level gets stars, so label 1 shows 3 and label 2 shows the profile's
    // 50 money.
    progression_.packs().group(KCPack::REGULAR).front()->levels[0]->property(gcLevelKey::STARS).setInt(3);
    manager.openWindow("Sumie");
    EXPECT_EQ(text(bar, 1), u"3");
    EXPECT_EQ(text(bar, 2), u"50");

    KAD::KCProperty value;
    const KAD::KCProperty* constValue = &value;  // as the game raises it
    value.setInt(75);
    // A change to a statistic other than MONEY leaves label 2 alone. A MONEY change shows the
    // property's new value, 75.
    game.events().notifyAll(gcGameEvent::STATISTIC_CHANGED, std::string(gcStatistic::HINT_USE), constValue);
    EXPECT_EQ(text(bar, 2), u"50");
    game.events().notifyAll(gcGameEvent::STATISTIC_CHANGED, std::string(gcStatistic::MONEY), constValue);
    EXPECT_EQ(text(bar, 2), u"75");

    // Once the bar is closed, it no longer follows MONEY changes, so 90 is not shown.
    manager.closeWindow("Sumie");
    steps(2);
    value.setInt(90);
    game.events().notifyAll(gcGameEvent::STATISTIC_CHANGED, std::string(gcStatistic::MONEY), constValue);
    EXPECT_EQ(text(bar, 2), u"75");
}

}  // namespace
}  // namespace nonograms::test
