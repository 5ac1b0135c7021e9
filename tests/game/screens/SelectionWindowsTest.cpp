// The pack, tutorial and level screens over a stub game and packs on disk:
// what each item shows for a profile, where a chosen pack or level leads,
// buying a pack, and the hearts check before a level.

#include "engine/gui/KCPages.h"
#include "engine/gui/KC_GUI_IMAGE.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KUtf.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/screens/gcLevelPicture.h"
#include "game/screens/gcWindow_Level.h"
#include "game/screens/gcWindow_NoHearts.h"
#include "game/screens/gcWindow_Pack.h"
#include "game/screens/gcWindow_PackTutorial.h"
#include "tests/engine/windows/WindowFixture.h"
#include "tests/game/StubGameAccess.h"
#include "tests/game/progression/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nonograms {
namespace {

using namespace KAD;

// The game as the selection screens see it: a real progression over a
// scratch save folder, the fixture's window manager, and records of the
// screens and levels asked for.
class StubGame : public test::StubGameAccess {
public:
    StubGame(KCWindowManager& windows, const std::string& saveFolder)
        : StubGameAccess({.saveFolder = saveFolder}, &windows) {
        // The heart edition setting is switched on for every test in this file.
        editionSettings.setBool("heart", true);
    }

    // Screens are recorded instead of shown, and the second argument is ignored.
    void showScreen(gcScreen screen, bool) override { screens.push_back(screen); }
    bool startLevel(const std::string& reference) override {
        levels.push_back(reference);
        // Every start succeeds and is recorded, so a test can tell whether a start was asked for
        // at all.
        return true;
    }

    std::vector<gcScreen> screens;
    std::vector<std::string> levels;
};

// A pack item as the shipped descriptors draw it: the veil while closed (2),
// the stars label (5), the price tag (6) with its label (7), the marker (9).
std::string packDescriptor(int condition, bool locked, int price) {
    // The gui_* params map each role to an element id. Score and required share label 5: an open
    // pack shows its earned and possible stars there, and a closed one shows the stars it needs.
    return R"(<item size="200 100"><GUI>
        <IMAGE ID="1" TEXTURE="cover.png"><CONTEXT>
          <IMAGE ID="2" TEXTURE="veil.png"/>
          <WLABEL ID="5" FONT="f" FONT_TEXTURE="f" TEXT=""/>
          <IMAGE ID="6" TEXTURE="tag.png"><CONTEXT><WLABEL ID="7" FONT="f" FONT_TEXTURE="f" TEXT=""/></CONTEXT></IMAGE>
          <IMAGE ID="9" TEXTURE="arrow.png"/>
        </CONTEXT></IMAGE></GUI><property>
        <param key="condition_to_pass" value=")" +
           std::to_string(condition) + R"("/><param key="is_lock" value=")" + (locked ? "true" : "false") +
           R"("/><param key="price" value=")" + std::to_string(price) + R"("/>
        <param key="gui_close" value="2"/><param key="gui_active" value="9"/><param key="gui_score" value="5"/>
        <param key="gui_required" value="5"/><param key="gui_lock" value="6"/><param key="gui_price" value="7"/>
        </property></item>)";
}

// The level tile of the levels window: open (1), closed (2), won (3), the
// marker (10), number (4), stars 5 to 7, time (8).
constexpr const char* LEVELS_WINDOW = R"(<window _type="GG_WINDOW_LEVEL" _name="Levels" _typeOpen="SH_MOMENTAL"
        _typeClose="SH_MOMENTAL"><level_item><GUI>
      <IMAGE ID="1" TEXTURE="tile.png"/><IMAGE ID="2" TEXTURE="tile.png"/><IMAGE ID="3" TEXTURE="tile.png"/>
      <IMAGE ID="10" TEXTURE="tile.png"/><WLABEL ID="4" FONT="f" FONT_TEXTURE="f" TEXT=""/>
      <IMAGE ID="5" TEXTURE="stars.png"><ANIMATION grid="2 1" frames="2"/></IMAGE>
      <IMAGE ID="6" TEXTURE="stars.png"><ANIMATION grid="2 1" frames="2"/></IMAGE>
      <IMAGE ID="7" TEXTURE="stars.png"><ANIMATION grid="2 1" frames="2"/></IMAGE>
      <WLABEL ID="8" FONT="f" FONT_TEXTURE="f" TEXT=""/></GUI><property>
      <param key="gui_open" value="1"/><param key="gui_close" value="2"/><param key="gui_picture" value="3"/>
      <param key="gui_active" value="10"/><param key="gui_number" value="4"/><param key="gui_star" value="5"/>
      <param key="gui_time" value="8"/></property></level_item><GUI/></window>)";

std::string confirmWindow(const std::string& type, const std::string& name, const std::string& text) {
    // The label with id 2 holds the format text that the window fills in, such as "need %d have
    // %d" becoming "need 10 have 0". Buttons 3 and 4 are the two answers, and the window is modal.
    return "<window _type=\"" + type + "\" _name=\"" + name +
           R"(" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _modal="1"><GUI>
           <WLABEL ID="2" FONT="f" FONT_TEXTURE="f" TEXT=")" +
           text + R"("/><BUTTON5 ID="3" TEXTURE="btn"/><BUTTON5 ID="4" TEXTURE="btn"/></GUI></window>)";
}

class SelectionTest : public KAD::test::WindowTest {
protected:
    SelectionTest() {
        for (const char* name : {"cover.png", "veil.png", "tag.png", "arrow.png", "tile.png"}) {
            textures.define(name, 64, 64);
        }
        // The stars sheet is 48 by 24 and is split into two frames by the 2 by 1 grids of the
        // level tiles.
        textures.define("stars.png", 48, 24);
        // Four regular packs: pack01 with three levels and no conditions; pack02 needing 10 stars;
        // pack03 locked at price 150; pack04 both needing 25 stars and locked at price 400. The
        // tutorial pack has two levels.
        addPack("pack01", 0, false, 0, 3);
        addPack("pack02", 10, false, 0, 2);
        addPack("pack03", 0, true, 150, 1);
        addPack("pack04", 25, true, 400, 1);
        addPack("tutorial01", 0, false, 0, 2);
        // The pack grid holds 3 by 2, which is six items a page, so the four regular packs fit on
        // one page.
        files_.write("grid.xml", R"(<pages cols="3" rows="2" interval_x="10" interval_y="10"/>)");
        cache_ = std::make_unique<KCResourceCache>(files_.folder(), &device, nullptr);
        // The scratch folder is mounted at the root, so pack.xml and grid.xml are found by bare
        // names.
        cache_->mount("");
        setResourceCache(cache_.get());
        std::string error;
        EXPECT_TRUE(game.progression().packs().loadPacks(*cache_, "pack.xml", "", nullptr, error)) << error;
        KCWindowRegistry::add("TWindow_Pack", &constructWindow<gcWindow_Pack>);
        KCWindowRegistry::add("TWindow_PackTutorial", &constructWindow<gcWindow_PackTutorial>);
        KCWindowRegistry::add("GG_WINDOW_LEVEL", &constructWindow<gcWindow_Level>);
        KCWindowRegistry::add("GG_WINDOW_NO_HEARTS", &constructWindow<gcWindow_NoHearts>);
        KCWindowRegistry::add("G_WINDOW_CONFIRM", &constructWindow<KCWindow_Confirm>);
        for (const char* name : {"Pack_Title", "Level_Title", "Tutorial_Title", "Shop"}) {
            create(
                std::string(R"(<window _type="TEST_WINDOW" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _name=")") +
                name + "\"><GUI/></window>");
        }
        // The selection screens look these windows up by name. The placeholders let the tests see
        // which numbers and names were filled in.
        make(confirmWindow("G_WINDOW_CONFIRM", "confirm_pack_is_close", "need %d have %d"));
        make(confirmWindow("G_WINDOW_CONFIRM", "confirm_pack_buy", "buy %s for %d"));
        make(confirmWindow("G_WINDOW_CONFIRM", "confirm_pack_buy_dont_have_money", "costs %d have %d"));
        make(confirmWindow("GG_WINDOW_NO_HEARTS", "confirm_health_is_empty", "next in %s"));
    }
    ~SelectionTest() override {
        manager.clear();
        game.progression().packs().unloadPacks(*cache_);
        setResourceCache(nullptr);
    }

    void addPack(const std::string& folder, int condition, bool locked, int price, int levels) {
        files_.write(folder + "/main/pack.xml", packDescriptor(condition, locked, price));
        // Level pages hold two items each, so a pack with three levels spans two pages.
        std::string pages = R"(<pages cols="2" rows="1" interval_x="10" interval_y="0">)";
        for (int i = 1; i <= levels; ++i) {
            pages += R"(<item size="80 100"/>)";
            // Level files are named lvl0N, which only gives well-formed names for up to nine
            // levels.
            files_.write(folder + "/lvl0" + std::to_string(i) + ".xml", "<level/>");
        }
        files_.write(folder + "/main/pages.xml", pages + "</pages>");
    }
    gcWindow_Pack& showPacks(const char* type = "TWindow_Pack", const char* name = "Packs") {
        auto* window = static_cast<gcWindow_Pack*>(
            make(std::string("<window _type=\"") + type + "\" _name=\"" + name +
                 R"(" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"><pages file="grid.xml"/><GUI/></window>)"));
        // Two frames are enough for a momental show to finish before the test inspects the window.
        manager.openWindow(name);
        steps(2);
        return *window;
    }
    gcWindow_Level& showLevels(const std::string& pack) {
        // Selecting the pack's first level makes that pack current, and the levels window lists
        // the current pack.
        packs().selectLevel(pack + ".lvl01");
        KCWindow* made = manager.findWindow("Levels");
        // The Levels window is made on the first call only and reused after, so a second call
        // opens the same window again.
        auto* window = static_cast<gcWindow_Level*>(made != nullptr ? made : make(LEVELS_WINDOW));
        manager.openWindow("Levels");
        steps(2);
        return *window;
    }
    // A window of its own class, read from the element's text.
    KCWindow* make(const std::string& xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        return manager.createWindow(document.first_child(), "inline");
    }
    KCPackList& packs() { return game.progression().packs(); }
    KCPack& pack(const std::string& name) { return *packs().findPack(name); }
    KCLevel& level(const std::string& name) {
        return *packs().findPack(name.substr(0, name.find('.')))->findLevel(name);
    }
    gcPlayer& addPlayer(int money) {
        // The save folder starts empty, so loading the players leaves none, and the added profile
        // is the only one and is selected.
        game.progression().loadPlayers();  // an empty save folder: no profiles yet
        gcPlayer* player = game.progression().addPlayer(u"tester");
        game.progression().players().selectPlayer(u"tester");
        player->addCounter(gcStatistic::MONEY, money);
        return *player;
    }
    void open(const std::string& name, bool on = true) { pack(name).property(gcPackKey::IS_OPEN).setBool(on); }
    void choose(KCPagesItem& item) {
        // The click lands on the item's world position. One frame runs before it and two after, so
        // the press and its result are processed.
        const glm::vec3 at = worldTransform(item.transform).position;
        step();
        clickAt(static_cast<int>(at.x), static_cast<int>(at.y));
        steps(2);
    }
    // The id must exist in the item's layout.
    static bool shown(KCPagesItem& item, int id) { return item.layout()->find(id)->visible; }
    static std::string label(KCPagesItem& item, int id) {
        return utf16ToUtf8(static_cast<KC_GUI_WLABEL*>(item.layout()->find(id))->text());
    }
    KCWindow_Confirm* shownConfirm(const std::string& name) {
        // This gives null when the named window is not shown or is not a confirm window.
        return dynamic_cast<KCWindow_Confirm*>(manager.findShownWindow(name));
    }
    static std::string message(KCWindow_Confirm& confirm) { return utf16ToUtf8(confirm.messageLabel()->text()); }

    nonograms::test::TempFolder files_{"selection"};
    nonograms::test::TempFolder save_{"selection-save"};
    std::unique_ptr<KCResourceCache> cache_;
    StubGame game{manager, save_.folder()};
};

// Stars are shown as earned out of three per level: pack01 has 2 of 3×3 = 9 and pack02 has 0 of
// 2×3 = 6. The closed packs show what they need: 0 for pack03 and 25 for pack04.
TEST_F(SelectionTest, PackItemsShowTheirStateAndTheMarkerSitsOnTheLastOpenPackBeforeAClosedOne) {
    addPlayer(0);
    open("pack01");
    open("pack02");
    level("pack01.lvl01").property(gcLevelKey::STARS).setInt(2);
    gcWindow_Pack& window = showPacks();
    // The tutorial pack is left out, so there are 4 items out of 5 packs.
    ASSERT_EQ(window.grid()->items().size(), 4u) << "the regular packs only";
    EXPECT_NE(manager.findShownWindow("Pack_Title"), nullptr);
    const struct {
        const char* pack;
        bool veil, marker, tag;
        const char* stars;
        const char* price;
    } cases[] = {
        {"pack01", false, false, false, "2/9", ""},
        {"pack02", false, true, false, "0/6", ""},
        {"pack03", true, false, true, "0", "150"},
        {"pack04", true, false, true, "25", "400"},
    };
    for (const auto& c : cases) {
        KCPack& item = pack(c.pack);
        EXPECT_EQ(shown(item, 2), c.veil) << c.pack;
        // The marker is on pack02 because it is the last open pack before the closed pack03.
        EXPECT_EQ(shown(item, 9), c.marker) << c.pack;
        EXPECT_EQ(shown(item, 6), c.tag) << c.pack;
        EXPECT_EQ(shown(item, 7), c.tag) << c.pack << ": the price goes with its tag";
        EXPECT_EQ(label(item, 5), c.stars) << c.pack;
        EXPECT_EQ(label(item, 7), c.price) << c.pack;
    }

    for (const char* name : {"pack03", "pack04"}) open(name);
    window.refresh();
    // Once every regular pack is open there is no closed pack to stand before, so no item has the
    // marker.
    for (const char* name : {"pack01", "pack02", "pack03", "pack04"}) EXPECT_FALSE(shown(pack(name), 9)) << name;
}

TEST_F(SelectionTest, AChosenPackLeadsToItsLevelsOrSaysWhyItCannotBeEntered) {
    addPlayer(0);
    open("pack01");
    gcWindow_Pack& window = showPacks();

    choose(pack("pack02"));
    KCWindow_Confirm* closed = shownConfirm("confirm_pack_is_close");
    ASSERT_NE(closed, nullptr) << "closed by stars, not locked";
    // The player has 0 stars against pack02's condition of 10, and both numbers reach the message.
    EXPECT_EQ(message(*closed), "need 10 have 0");
    closed->onCommand(KCWindow_Confirm::NO_ID);
    steps(2);

    // pack04 is both locked and short of stars, but the purchase is offered first.
    choose(pack("pack04"));
    KCWindow_Confirm* buy = shownConfirm("confirm_pack_buy");
    ASSERT_NE(buy, nullptr) << "a locked pack offers the purchase even while stars keep it closed";
    EXPECT_EQ(message(*buy), "buy pack04 for 400");
    buy->onCommand(KCWindow_Confirm::NO_ID);
    steps(2);
    // Declining either window leads to no screen.
    EXPECT_TRUE(game.screens.empty());

    choose(pack("pack01"));
    steps(4);
    EXPECT_EQ(window.lastChosen(), "pack01");
    EXPECT_EQ(packs().currentPack(), &pack("pack01"));
    // Entering an open pack asks for the levels screen once and closes the packs window and its
    // title.
    EXPECT_EQ(game.screens, std::vector<gcScreen>{gcScreen::LEVELS});
    EXPECT_EQ(manager.findShownWindow("Packs"), nullptr);
    EXPECT_EQ(manager.findShownWindow("Pack_Title"), nullptr);
}

// Price 150: one coin short refuses and changes nothing; exactly enough and
// more buy, save at once and unlock the pack on screen.
class SelectionBuyTest : public SelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(SelectionBuyTest, BuyingAPackNeedsItsPriceAndIsSavedAtOnce) {
    const int money = GetParam();
    // The price of pack03 is 150, so of the values 149, 150 and 151 only 149 fails to buy it.
    const bool bought = money >= 150;
    gcPlayer& player = addPlayer(money);
    showPacks();
    choose(pack("pack03"));
    KCWindow_Confirm* buy = shownConfirm("confirm_pack_buy");
    ASSERT_NE(buy, nullptr);
    buy->onCommand(KCWindow_Confirm::YES_ID);
    steps(2);
    EXPECT_EQ(pack("pack03").property(gcPackKey::IS_LOCK).asBool != 0, !bought);
    EXPECT_EQ(pack("pack03").property(gcPackKey::IS_OPEN).asBool != 0, bought);
    EXPECT_EQ(shown(pack("pack03"), 6), !bought) << "the price tag";
    EXPECT_EQ(shown(pack("pack03"), 2), !bought) << "the veil";
    EXPECT_EQ(player.counter(gcStatistic::MONEY), bought ? money - 150 : money);
    // The players file exists only after a purchase, which shows the purchase is saved straight
    // away and a refusal writes nothing.
    EXPECT_EQ(save_.exists("players.xml"), bought);
    KCWindow_Confirm* noMoney = shownConfirm("confirm_pack_buy_dont_have_money");
    ASSERT_EQ(noMoney != nullptr, !bought);
    if (noMoney != nullptr) {
        // The message is checked only for the refused case, where the player has 149.
        EXPECT_EQ(message(*noMoney), "costs 150 have 149");
    }
}

INSTANTIATE_TEST_SUITE_P(Money, SelectionBuyTest, ::testing::Values(149, 150, 151));

TEST_F(SelectionTest, TheTutorialScreenEntersAnyOfItsPacks) {
    addPlayer(0);
    // The tutorial screen uses its own window type on the same grid and lists only the tutorial
    // pack, one item.
    gcWindow_Pack& window = showPacks("TWindow_PackTutorial", "Tutorial");
    ASSERT_EQ(window.grid()->items().size(), 1u);
    EXPECT_NE(manager.findShownWindow("Tutorial_Title"), nullptr);
    // The tutorial pack was never opened in this test, yet choosing it still enters it.
    choose(pack("tutorial01"));
    EXPECT_EQ(packs().currentPack(), &pack("tutorial01"));
    EXPECT_EQ(game.screens, std::vector<gcScreen>{gcScreen::LEVELS});
}

TEST_F(SelectionTest, LevelItemsShowOpennessNumberStarsAndBestTime) {
    addPlayer(0);
    level("pack01.lvl01").property(gcLevelKey::IS_OPEN).setBool(true);
    level("pack01.lvl01").property(gcLevelKey::STARS).setInt(2);
    level("pack01.lvl01").property(gcLevelKey::TIME).setFloat(65.0f);
    level("pack01.lvl02").property(gcLevelKey::IS_OPEN).setBool(true);
    gcWindow_Level& window = showLevels("pack01");
    ASSERT_EQ(window.grid()->items().size(), 3u);
    // Three level tiles at two a page make two pages.
    EXPECT_EQ(window.grid()->pageCount(), 2);

    KCLevel& won = level("pack01.lvl01");
    KCLevel& next = level("pack01.lvl02");
    KCLevel& closed = level("pack01.lvl03");
    EXPECT_TRUE(shown(won, 1));
    EXPECT_FALSE(shown(won, 2));
    EXPECT_TRUE(shown(won, 3)) << "a won level shows its picture";
    EXPECT_FALSE(shown(won, 4)) << "in place of its number";
    // A best time of 65 seconds is shown as minutes and seconds, "01:05".
    EXPECT_EQ(label(won, 8), "01:05");
    EXPECT_EQ(label(next, 4), "2");
    EXPECT_FALSE(shown(next, 8)) << "no best time before a win";
    // The marker goes to lvl02, the open level that has no stars yet, and not to the won lvl01.
    EXPECT_TRUE(shown(next, 10)) << "the level to play next";
    EXPECT_FALSE(shown(won, 10));
    EXPECT_TRUE(shown(closed, 2));
    EXPECT_FALSE(shown(closed, 4));
    const int frames[] = {1, 1, 0};  // two stars: the full half twice, then the empty half
    for (int i = 0; i < 3; ++i) {
        // Star images 5, 6 and 7 take frames in order, so two stars give frames 1, 1, 0.
        EXPECT_EQ(static_cast<KC_GUI_IMAGE*>(won.layout()->find(5 + i))->animation().current, frames[i]) << i;
    }
}

TEST_F(SelectionTest, AnOpenLevelStartsByItsNameAndAClosedOneDoesNothing) {
    // The player has one heart, so the hearts check lets an open level start.
    addPlayer(0).health.count = 1;
    level("pack01.lvl01").property(gcLevelKey::IS_OPEN).setBool(true);
    gcWindow_Level& window = showLevels("pack01");
    choose(level("pack01.lvl02"));
    // Choosing the closed lvl02 starts nothing.
    EXPECT_TRUE(game.levels.empty());
    choose(level("pack01.lvl01"));
    EXPECT_EQ(window.lastChosen(), "pack01.lvl01");
    EXPECT_EQ(game.levels, std::vector<std::string>{"pack01.lvl01"});
}

// The level starts only once the fade covers the screen; the fade's own
// follower still hears that it was shown.
TEST_F(SelectionTest, TheLevelStartsUnderTheFadeWhichThenLifts) {
    addPlayer(0).health.count = 1;
    level("pack01.lvl01").property(gcLevelKey::IS_OPEN).setBool(true);
    // The fade takes 0.25 seconds each way and is found by the name "Fade_Transition".
    KCWindow* fade = create(R"(<window _type="TEST_WINDOW" _name="Fade_Transition" _typeOpen="SH_FADE"
        _typeClose="SH_FADE" _timeShow="0.25" _timeHide="0.25"><GUI/></window>)");
    int followed = 0;
    struct Follower {
        int* count;
        void shown(KCWindow*) { ++*count; }
    } follower{&followed};
    fade->callbacks.showFinished = Closure<void(KCWindow*)>(&follower, &Follower::shown);
    showLevels("pack01");
    choose(level("pack01.lvl01"));
    // Right after the click the fade is showing and no level has started yet.
    EXPECT_NE(manager.findShownWindow("Fade_Transition"), nullptr);
    steps(4);
    EXPECT_EQ(game.levels, std::vector<std::string>{"pack01.lvl01"});
    // The level starts once the fade is fully shown, and the fade's own showFinished callback
    // still runs, exactly once.
    EXPECT_EQ(followed, 1);
    steps(4);
    EXPECT_EQ(manager.findShownWindow("Fade_Transition"), nullptr);
    // After the fade lifts it is gone, and the level was started only once.
    EXPECT_EQ(game.levels.size(), 1u);
}

TEST_F(SelectionTest, WithoutHeartsARegularLevelOffersTheShopAndATutorialLevelStarts) {
    // With zero hearts, a regular level is held back behind the no-hearts window.
    addPlayer(0).health.count = 0;
    level("pack01.lvl01").property(gcLevelKey::IS_OPEN).setBool(true);
    showLevels("pack01");
    choose(level("pack01.lvl01"));
    EXPECT_TRUE(game.levels.empty());
    KCWindow_Confirm* question = shownConfirm("confirm_health_is_empty");
    ASSERT_NE(question, nullptr);
    // The wait until the next heart is shown as minutes and seconds, here "00:00".
    EXPECT_EQ(message(*question), "next in 00:00");
    question->onCommand(KCWindow_Confirm::YES_ID);
    steps(2);
    EXPECT_NE(manager.findShownWindow("Shop"), nullptr);

    manager.closeWindow("Shop");
    manager.closeWindow("Levels");
    // Six frames let both windows finish closing before the levels window is opened again for the
    // tutorial pack.
    steps(6);
    showLevels("tutorial01");
    choose(level("tutorial01.lvl01"));
    // A tutorial level starts even with zero hearts.
    EXPECT_EQ(game.levels, std::vector<std::string>{"tutorial01.lvl01"});
}

TEST(SelectionPictureTest, AWonLevelsPictureFillsItsBoxAtWholePixelsPerCell) {
    // Three columns in a 64-pixel box give 64 / 3 = 21 pixels a cell, so the picture is 63 wide
    // and 2 × 21 = 42 high.
    const gcPicturePixels pixels = gcLevelPicture::draw({"#..", ".##"}, 64);
    ASSERT_EQ(pixels.width, 63) << "21 pixels a cell: three columns in 64";
    ASSERT_EQ(pixels.height, 42);
    const auto at = [&](int x, int y) { return pixels.argb[static_cast<std::size_t>(y * pixels.width + x)]; };
    EXPECT_EQ(at(0, 0), gcLevelPicture::INK);
    // (20,20) is still the first cell of the top row. (21,0) is the second cell of the top row, an
    // empty one. (21,21) and (62,41) fall in the filled cells of the second row, and (0,41) in its
    // empty first cell.
    EXPECT_EQ(at(20, 20), gcLevelPicture::INK);
    EXPECT_EQ(at(21, 0), gcLevelPicture::EMPTY);
    EXPECT_EQ(at(21, 21), gcLevelPicture::INK);
    EXPECT_EQ(at(62, 41), gcLevelPicture::INK);
    EXPECT_EQ(at(0, 41), gcLevelPicture::EMPTY);

    // Five columns in 3 pixels would give 0 pixels a cell, so each cell gets at least one pixel
    // and the width is 5.
    EXPECT_EQ(gcLevelPicture::draw({"#####"}, 3).width, 5) << "at least a pixel a cell";
    // A picture with no rows gives no pixels.
    EXPECT_TRUE(gcLevelPicture::draw({}, 64).argb.empty());
}

}  // namespace
}  // namespace nonograms
