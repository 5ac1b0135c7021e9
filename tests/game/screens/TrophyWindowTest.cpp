// The trophy screen's cells and the notice of a new trophy over a stub game:
// each cell follows its trophy, and every award is shown once, in the order
// earned, behind whatever window was queued before it.

#include "engine/gui/KC_GUI_IMAGE.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/resources/KCResourceCache.h"
#include "game/screens/gcPagesItem_Trophy.h"
#include "game/screens/gcWindow_Trophy.h"
#include "game/screens/gcWindow_TrophyGet.h"
#include "tests/engine/windows/WindowFixture.h"
#include "tests/game/progression/TempFolder.h"
#include "tests/game/screens/ShopStubGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nonograms {
namespace {

using namespace KAD;
using screens_test::StubGame;

// Three trophies with bonuses 30, 50 and 1000. The hint trophy is met at 1 or more, the coin one
// at 100 or more, and the last by a true value.
constexpr const char* TROPHIES = R"(<trophies>
  <trophy name="pc_tr_hint_use" desc="hint_desc" bonus="30" image_open="hint_open.png" image_close="locked.png">
    <condition name="" value_type="uint" operator="&gt;=" value="1"/></trophy>
  <trophy name="tr_bronze_coin" desc="coin_desc" bonus="50" image_open="coin_open.png" image_close="locked.png">
    <condition name="" value_type="uint" operator="&gt;=" value="100"/></trophy>
  <trophy name="tr_all_trophy" desc="all_desc" bonus="1000" image_open="all_open.png" image_close="locked.png">
    <condition name="" value_type="bool" operator="==" value="true"/></trophy>
</trophies>)";

// A cell whose trophy param names the trophy it shows. Its labels start with the texts title, text
// and bonus, which a cell naming no trophy keeps.
std::string cell(const char* trophy) {
    return std::string(R"(<item size="100 100"><GUI>
      <IMAGE ID="0" TEXTURE="frame.png"/><IMAGE ID="1" TEXTURE="frame.png"/>
      <WLABEL ID="2" FONT="f" FONT_TEXTURE="f" TEXT="title"/>
      <WLABEL ID="3" FONT="f" FONT_TEXTURE="f" TEXT="text"/>
      <WLABEL ID="4" FONT="f" FONT_TEXTURE="f" TEXT="bonus"/>
    </GUI><property><param key="trophy" value=")") +
           trophy + R"("/></property></item>)";
}

class TrophyTest : public KAD::test::WindowTest {
protected:
    TrophyTest() : save_("trophy"), files_("trophy-files") {
        for (const char* name : {"frame.png", "locked.png", "hint_open.png", "coin_open.png", "all_open.png"})
            textures.define(name, 96, 96);
        // Cells 0, 1 and 2 are the coin trophy, a name no trophy has, and the hint trophy, laid
        // out in two columns of one row.
        files_.write("pages.xml", R"(<pages cols="2" rows="1">)" + cell("tr_bronze_coin") + cell("no_such_trophy") +
                                      cell("pc_tr_hint_use") + "</pages>");
        cache_ = std::make_unique<KCResourceCache>(files_.folder(), &device, nullptr);
        cache_->mount("");
        setResourceCache(cache_.get());
        KCWindowRegistry::add("GG_WINDOW_TROPHY", &constructWindow<gcWindow_Trophy>);
        KCWindowRegistry::add("GG_WINDOW_TROPHY_GET", &constructWindow<gcWindow_TrophyGet>);
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(TROPHIES));
        // The trophies go into the stub game's progression; an empty string means they loaded
        // without error.
        EXPECT_EQ(game.progression().trophies().load(document), "");
        // The notice is modal, and its bonus label text "+%d" is the format each trophy's bonus
        // fills, so 30 gives "+30".
        make(R"(<window _type="GG_WINDOW_TROPHY_GET" _name="Trophy_Get" _typeOpen="SH_MOMENTAL"
                  _typeClose="SH_MOMENTAL" _modal="1"><GUI><IMAGE ID="2" TEXTURE="locked.png"/>
                  <WLABEL ID="3" FONT="f" FONT_TEXTURE="f" TEXT="+%d"/><BUTTON5 ID="1" TEXTURE="btn"/></GUI></window>)");
        // Trophy_Title is the heading the trophy screen brings with it, and Other is a window to
        // queue ahead of the notice.
        for (const char* name : {"Trophy_Title", "Other"}) {
            make(
                std::string(R"(<window _type="TEST_WINDOW" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _name=")") +
                name + "\"/>");
        }
        // The notice is made once here and stays in the manager until the destructor clears it, so
        // this pointer holds for every test.
        notice = static_cast<gcWindow_TrophyGet*>(manager.findWindow("Trophy_Get"));
    }
    ~TrophyTest() override {
        manager.clear();
        setResourceCache(nullptr);
    }

    // The screen is made only when a test calls this, after that test has added its player.
    gcWindow_Trophy& openTrophyScreen() {
        make(R"(<window _type="GG_WINDOW_TROPHY" _name="Trophy" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL">
                  <pages file="pages.xml"/></window>)");
        manager.openWindow("Trophy");
        steps(2);
        return *static_cast<gcWindow_Trophy*>(manager.findWindow("Trophy"));
    }
    static gcPagesItem_Trophy& cellOf(gcWindow_Trophy& screen, int index) {
        return *dynamic_cast<gcPagesItem_Trophy*>(&*screen.pages()->items()[static_cast<std::size_t>(index)]);
    }
    // A cell reads as earned when only the earned picture shows, and as not yet when only the
    // other one does. A cell showing both or neither passes neither check.
    static bool showsEarned(gcPagesItem_Trophy& cell) {
        return cell.layout()->find(gcPagesItem_Trophy::EARNED_PICTURE)->visible &&
               !cell.layout()->find(gcPagesItem_Trophy::NOT_EARNED_PICTURE)->visible;
    }
    static bool showsNotYet(gcPagesItem_Trophy& cell) {
        return !cell.layout()->find(gcPagesItem_Trophy::EARNED_PICTURE)->visible &&
               cell.layout()->find(gcPagesItem_Trophy::NOT_EARNED_PICTURE)->visible;
    }
    static std::u16string text(KCGuiLayout* layout, int id) {
        return static_cast<KC_GUI_WLABEL*>(layout->find(id))->text();
    }
    static const std::string& texture(KCGuiLayout* layout, int id) {
        return static_cast<KC_GUI_IMAGE*>(layout->find(id))->animation().textureName();
    }
    // Calls the stub's trophyAwarded directly, without going through the progression. The name is
    // recorded, and the notice gets the trophy and is queued.
    void award(const char* name) { game.trophyAwarded(*game.progression().trophies().find(name)); }
    // The trophy titles the notice shows, one per showing, closing each.
    std::vector<std::u16string> showings() {
        std::vector<std::u16string> titles;
        // At most 8 rounds, so a notice that kept reopening still ends the loop. steps(3) lets
        // each close run before the next title is read.
        for (int guard = 0; guard < 8 && manager.findShownWindow("Trophy_Get") != nullptr; ++guard) {
            titles.push_back(notice->title());
            notice->onCommand(gcWindow_TrophyGet::CLOSE_BUTTON);
            steps(3);
        }
        return titles;
    }

    // A window of any class from its file's text.
    KCWindow* make(const std::string& xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        return manager.createWindow(document.first_child(), "inline");
    }

    nonograms::test::TempFolder save_;
    nonograms::test::TempFolder files_;
    std::unique_ptr<KCResourceCache> cache_;
    StubGame game{manager, save_.folder()};
    gcWindow_TrophyGet* notice = nullptr;
};

TEST_F(TrophyTest, EachCellShowsItsTrophyAndTurnsOverWhenItIsEarned) {
    game.addPlayer(0);
    gcWindow_Trophy& screen = openTrophyScreen();
    EXPECT_NE(manager.findShownWindow("Trophy_Title"), nullptr) << "the screen brings its heading";
    gcPagesItem_Trophy& coin = cellOf(screen, 0);
    EXPECT_EQ(text(coin.layout(), gcPagesItem_Trophy::TITLE_LABEL), u"tr_bronze_coin");
    EXPECT_EQ(text(coin.layout(), gcPagesItem_Trophy::DESCRIPTION_LABEL), u"coin_desc");
    EXPECT_EQ(text(coin.layout(), gcPagesItem_Trophy::BONUS_LABEL), u"50");
    EXPECT_EQ(texture(coin.layout(), gcPagesItem_Trophy::EARNED_PICTURE), "coin_open.png");
    EXPECT_EQ(texture(coin.layout(), gcPagesItem_Trophy::NOT_EARNED_PICTURE), "locked.png");
    EXPECT_TRUE(showsNotYet(coin));

    trophyArgument money;
    money.asUInt = 99;
    // The coin trophy's condition is at least 100, so 99 leaves the cell unturned and 100 earns
    // it.
    game.progression().trophies().checkTrophy("tr_bronze_coin", money);
    EXPECT_TRUE(showsNotYet(coin)) << "99 of 100";
    money.asUInt = 100;
    game.progression().trophies().checkTrophy("tr_bronze_coin", money);
    EXPECT_TRUE(showsEarned(coin)) << "turned over while the screen is open";
    EXPECT_TRUE(showsNotYet(cellOf(screen, 2))) << "only the cell of the earned trophy";

    // A profile without it: the screen shows what the new profile has.
    game.progression().trophies().clearEarned();
    screen.refresh();
    EXPECT_TRUE(showsNotYet(coin));
}

TEST_F(TrophyTest, ACellNamingNoTrophyKeepsItsOwnTextsAndShowsNothingEarned) {
    game.addPlayer(0);
    gcPagesItem_Trophy& ghost = cellOf(openTrophyScreen(), 1);
    EXPECT_EQ(ghost.trophy(), nullptr);
    EXPECT_TRUE(showsNotYet(ghost));
    EXPECT_EQ(text(ghost.layout(), gcPagesItem_Trophy::TITLE_LABEL), u"title");
}

TEST_F(TrophyTest, TwoAwardsAtOnceAreShownInAwardOrderEachOnceWithTheBonusInTheLayoutsFormat) {
    game.addPlayer(0);
    // Both awards are queued before any step, and the notice then shows the coin trophy first and
    // the hint trophy second.
    award("tr_bronze_coin");
    award("pc_tr_hint_use");
    steps(2);
    EXPECT_EQ(showings(), (std::vector<std::u16string>{u"tr_bronze_coin", u"pc_tr_hint_use"}));
    // The coin trophy was shown with +50 first. The hint trophy's +30 comes from "+%d" again, and
    // its picture is hint_open.png.
    EXPECT_EQ(static_cast<KC_GUI_WLABEL*>(notice->gui().find(gcWindow_TrophyGet::BONUS_LABEL))->text(), u"+30")
        << "the layout's text stays the format for every later trophy";
    EXPECT_EQ(static_cast<KC_GUI_IMAGE*>(notice->gui().find(gcWindow_TrophyGet::PICTURE))->animation().textureName(),
              "hint_open.png");

    manager.openWindow("Trophy_Get");  // opened with nothing new to say
    steps(3);
    EXPECT_EQ(manager.findShownWindow("Trophy_Get"), nullptr) << "the last trophy is not shown twice";
}

TEST_F(TrophyTest, TheNoticeWaitsForAWindowQueuedBeforeItAndIsNeverLost) {
    game.addPlayer(0);
    // Other is queued and shown first, so the notice queued by the award has to wait behind it.
    manager.queueWindow("Other");
    steps(2);
    award("tr_bronze_coin");
    steps(2);
    EXPECT_EQ(manager.findShownWindow("Trophy_Get"), nullptr) << "behind the open window";
    manager.findWindow("Other")->hide();
    steps(3);
    EXPECT_EQ(showings(), std::vector<std::u16string>{u"tr_bronze_coin"});

    // Opened outside the queue with a trophy waiting, and another awarded
    // while it is open: the second gets a showing of its own.
    notice->addTrophy(game.progression().trophies().find("pc_tr_hint_use"));
    manager.openWindow("Trophy_Get");
    steps(2);
    // This award arrives while the notice is showing. It is added and queued again, and it gets
    // its own showing after the first one closes.
    award("tr_all_trophy");
    steps(2);
    EXPECT_EQ(showings(), (std::vector<std::u16string>{u"pc_tr_hint_use", u"tr_all_trophy"}));
}

TEST_F(TrophyTest, TheLastTrophyBringsTheOneForAllAndBothAreShown) {
    gcPlayer& player = game.addPlayer(0);
    trophyArgument money;
    money.asUInt = 100;
    // Checking the coin trophy at 100 earns it; game.awarded ends up holding only the hint trophy
    // and the one for all, in that order.
    game.progression().trophies().checkTrophy("tr_bronze_coin", money);
    // The first hint earns the hint trophy, the last of the other two, and with it the one for
    // all.
    game.progression().hintUsed();
    EXPECT_EQ(game.awarded, (std::vector<std::string>{"pc_tr_hint_use", "tr_all_trophy"}));
    // 1030 is the hint trophy's 30 plus the 1000 of the one for all, starting from 0.
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 1030) << "both bonuses";
    steps(2);
    EXPECT_EQ(showings(), (std::vector<std::u16string>{u"pc_tr_hint_use", u"tr_all_trophy"}));
    game.progression().hintUsed();
    EXPECT_EQ(game.awarded.size(), 2u) << "an earned trophy is never awarded again";
}

TEST_F(TrophyTest, TheNoticePausesALevelAndResumesIt) {
    game.addPlayer(0);
    game.playing = true;
    // The notice opens over a level, so the stub records a pause before it shows and a resume once
    // showings() has closed it.
    award("tr_bronze_coin");
    steps(2);
    EXPECT_EQ(game.messages, std::vector<std::string>{"gameplay::pause"});
    showings();
    EXPECT_EQ(game.messages.back(), "gameplay::resume");
}

}  // namespace
}  // namespace nonograms
