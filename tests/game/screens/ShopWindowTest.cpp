// The shop over a stub game: which buy buttons a profile may press, what a
// purchase changes and says, the sold-out cell, and the window's commands
// and messages around a level.

#include "engine/gui/KC_GUI_BUTTON5.h"
#include "engine/gui/KC_GUI_IMAGE.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KUtf.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/screens/gcPagesItem_Shop.h"
#include "game/screens/gcWindow_Shop.h"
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

// life: 6 for 100, then 7 for 101; hint_start 1 for 101; error 4 for 99;
// two endless goods for 10 and 20.
constexpr const char* STORE = R"(<store>
  <item name="life" price="100" value="6" annotation="life_note" image="life.png">
    <item name="life" price="101" value="7" annotation="life_note" image="life.png"/>
  </item>
  <item name="hint_start" price="101" value="1" annotation="hint_note" image="hint.png"/>
  <item name="error" price="99" value="4" annotation="error_note" image="error.png"/>
  <item name="refill_hint" price="10" value="-1" endless="true" annotation="refill_note" image="hint.png"/>
  <item name="life_refill" price="20" value="-1" endless="true" annotation="hearts_note" image="life.png"/>
</store>)";

// A cell on a card panel, as the shipped cells are: the card must leave the
// clicks on its buy button to the button.
std::string cell(const char* type, const char* extra = "") {
    // The extra text is appended right after the closing quote of type, so it must start with a
    // space: cell("refill_hint", R"( gameplayonly="1")") opens with <item size="100 60"
    // type="refill_hint" gameplayonly="1">. The tests find the picture, labels, buy button and
    // sold-out mark in these layouts through gcPagesItem_Shop's constants.
    return std::string(R"(<item size="100 60" type=")") + type + "\"" + extra + R"(><GUI>
      <PANEL9 ID="100"><SIZE>100 60</SIZE><CONTEXT>
        <IMAGE ID="5" TEXTURE="default.png"/>
        <WLABEL ID="2" FONT="f" FONT_TEXTURE="f" TEXT=""/>
        <WLABEL ID="3" FONT="f" FONT_TEXTURE="f" TEXT="sold_out_note"/>
        <WLABEL ID="4" FONT="f" FONT_TEXTURE="f" TEXT=""/>
        <BUTTON5 ID="1" TEXTURE="btn"/>
        <WLABEL ID="6" FONT="f" FONT_TEXTURE="f" TEXT="sold_out"/>
      </CONTEXT></PANEL9>
    </GUI></item>)";
}

// Each test gets a pages file of five cells, a resource cache over it, the shop and confirm window
// types, the store from STORE, and a prototype profile whose items the added tester is checked
// against.
class ShopTest : public KAD::test::WindowTest {
protected:
    // save_ receives players.xml and files_ holds the files the windows load, so a saved profile
    // never lands beside pages.xml.
    ShopTest() : save_("shop"), files_("shop-files") {
        // Every texture named by the store or the cells is defined, so each picture can load.
        for (const char* name : {"default.png", "life.png", "hint.png", "error.png"}) textures.define(name, 96, 96);
        // Five cells in one row of five. Indices 0 to 4 are life, hint_start, error, refill_hint
        // and life_refill, the order that item() and clickBuy() count in. Only refill_hint is
        // marked gameplayonly.
        files_.write("pages.xml", R"(<pages cols="5" rows="1" interval_x="0" interval_y="0">)" + cell("life") +
                                      cell("hint_start") + cell("error") + cell("refill_hint", R"( gameplayonly="1")") +
                                      cell("life_refill") + "</pages>");
        // The cache is rooted at files_ and mounted with an empty path, so the shop's
        // file="pages.xml" names the file written above.
        cache_ = std::make_unique<KCResourceCache>(files_.folder(), &device, nullptr);
        cache_->mount("");
        setResourceCache(cache_.get());
        // createWindow picks the class by the _type in the window's XML, so both types must be
        // registered before makeShop runs.
        KCWindowRegistry::add("GG_WINDOW_SHOP", &constructWindow<gcWindow_Shop>);
        KCWindowRegistry::add("G_WINDOW_CONFIRM", &constructWindow<KCWindow_Confirm>);
        pugi::xml_document store;
        EXPECT_TRUE(store.load_string(STORE));
        // An empty string from load means the store was read without error.
        EXPECT_EQ(game.progression().store().load(store), "");
        // With life at 5 and error at 3, a purchase shows as a change. Buying life's first step
        // leaves 6, and a refused purchase leaves error at 3.
        gcPlayer& prototype = game.progression().prototype();
        prototype.items["life"] = 5;
        prototype.items["error"] = 3;
        // Five hearts with a refill period; the hearts case spends one with useHeart to open
        // life_refill.
        prototype.health.count = 5;
        prototype.health.refillPeriod = 900;
    }
    // Windows are cleared before the cache is unset. cache_ itself is destroyed only after this
    // body, with the other members.
    ~ShopTest() override {
        manager.clear();
        setResourceCache(nullptr);
    }

    // The shop, its purchase question and notes, and two plain windows.
    gcWindow_Shop& makeShop() {
        make(R"(<window _type="GG_WINDOW_SHOP" _name="Shop" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL">
              <gPages file="pages.xml"/>
              <GUI><WLABEL ID="2" FONT="f" FONT_TEXTURE="f" TEXT=""/>
                   <BUTTON5 ID="1" TEXTURE="btn"><POSITION>0 300</POSITION></BUTTON5></GUI></window>)");
        // The notes are confirm windows whose message text is a format the shop fills.
        // Shop_Confirm's "%s|%d" reads "life|100" for life at 100, and Shop_NoMoney adds the money
        // held, as in "life|100|50".
        const std::pair<const char*, const char*> notes[] = {
            {"Shop_Confirm", "%s|%d"}, {"Shop_NoMoney", "%s|%d|%d"}, {"Shop_SaveFailed", "%s"}};
        for (const auto& [name, format] : notes) {
            make(std::string(
                     R"(<window _type="G_WINDOW_CONFIRM" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _name=")") +
                 name + R"("><GUI><WLABEL ID="2" FONT="f" FONT_TEXTURE="f" TEXT=")" + format +
                 R"("/><BUTTON5 ID="3" TEXTURE="btn"/><BUTTON5 ID="4" TEXTURE="btn"/></GUI></window>)");
        }
        // These are plain windows that the shop needs only by name. Offerwall is opened by its
        // command, and an open GP_Menu keeps a level paused when the shop closes.
        for (const char* name : {"GP_Menu", "Offerwall"}) {
            make(
                std::string(R"(<window _type="TEST_WINDOW" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _name=")") +
                name + "\"/>");
        }
        // The registered type makes the window named Shop a gcWindow_Shop, which the static_cast
        // relies on.
        return *static_cast<gcWindow_Shop*>(manager.findWindow("Shop"));
    }
    // The player comes first, so the shop opens over a current profile holding that money. The two
    // steps let the opening run before the test reads the shop.
    gcWindow_Shop& openShop(std::int32_t money) {
        game.addPlayer(money);
        gcWindow_Shop& shop = makeShop();
        manager.openWindow("Shop");
        steps(2);
        return shop;
    }
    // index counts cells in pages.xml order, from 0 for life to 4 for life_refill.
    gcPagesItem_Shop& item(gcWindow_Shop& shop, int index) {
        return *dynamic_cast<gcPagesItem_Shop*>(&*shop.pages()->items()[static_cast<std::size_t>(index)]);
    }
    static KC_GUI_BUTTON5& buyButton(gcPagesItem_Shop& item) {
        return *static_cast<KC_GUI_BUTTON5*>(item.layout()->find(gcPagesItem_Shop::BUY_BUTTON));
    }
    // Only the NORMAL state counts as open, so a disabled button fails this check.
    static bool buyable(gcPagesItem_Shop& item) { return buyButton(item).state() == KC_GUI_BUTTON5::NORMAL; }
    static std::u16string label(KCGuiLayout* layout, int id) {
        return static_cast<KC_GUI_WLABEL*>(layout->find(id))->text();
    }
    static std::u16string noticeText(KCWindow* window) {
        return static_cast<KCWindow_Confirm*>(window)->messageLabel()->text();
    }
    // Item i's buy button: its centre, the grid laid out around the screen centre.
    void clickBuy(int index) { clickAt(512 - 200 + 100 * index, 384); }

    // A window of any class from its file's text.
    KCWindow* make(const std::string& xml) {
        // The document's first child is the <window> element that createWindow builds from.
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        return manager.createWindow(document.first_child(), "inline");
    }

    // Members start in this order, so save_ exists before game reads its folder. manager belongs
    // to the base class and is ready before both.
    nonograms::test::TempFolder save_;
    nonograms::test::TempFolder files_;
    std::unique_ptr<KCResourceCache> cache_;
    StubGame game{manager, save_.folder()};
};

// Each case compares the money with three prices, 99, 100 and 101. A button opens once the money
// is at least its price, so 99 opens error alone and 101 opens all three.
TEST_F(ShopTest, ABuyButtonIsOpenExactlyWhenTheMoneyReachesThePrice) {
    struct Case {
        std::int32_t money;
        bool life, hintStart, error;  // priced 100, 101 and 99
    };
    for (const Case c : {Case{98, false, false, false}, Case{99, false, false, true}, Case{100, true, false, true},
                         Case{101, true, true, true}, Case{5000, true, true, true}}) {
        SCOPED_TRACE(c.money);
        // Windows are cleared here and the profile is removed at the end of each case, so the next
        // openShop builds a fresh shop over a fresh tester.
        manager.clear();
        gcWindow_Shop& shop = openShop(c.money);
        EXPECT_EQ(label(&shop.gui(), gcWindow_Shop::MONEY_LABEL), KAD::utf8ToUtf16(std::to_string(c.money)));
        EXPECT_EQ(buyable(item(shop, 0)), c.life);
        EXPECT_EQ(buyable(item(shop, 1)), c.hintStart);
        EXPECT_EQ(buyable(item(shop, 2)), c.error);
        // The price shown is the chain's first step, 100, not the 101 step nested in it.
        EXPECT_EQ(label(item(shop, 0).layout(), gcPagesItem_Shop::PRICE_LABEL), u"100");
        EXPECT_EQ(label(item(shop, 0).layout(), gcPagesItem_Shop::TITLE_LABEL), u"life") << "the item's own text id";
        EXPECT_EQ(label(item(shop, 0).layout(), gcPagesItem_Shop::ANNOTATION_LABEL), u"life_note");
        EXPECT_TRUE(game.progression().removePlayer(u"tester"));
    }
}

TEST_F(ShopTest, BuyingWithExactlyTheMoneyAsksFirstThenTakesItAllSavesAndClosesEveryOtherPurchase) {
    // With 100 held and life priced at 100, the purchase leaves exactly 0.
    gcWindow_Shop& shop = openShop(100);
    clickBuy(0);
    KCWindow* question = manager.findShownWindow("Shop_Confirm");
    ASSERT_NE(question, nullptr) << "a purchase is asked about first";
    EXPECT_EQ(noticeText(question), u"life|100") << "the name and the price are the question's arguments";
    EXPECT_EQ(game.progression().current()->counter(gcStatistic::MONEY), 100) << "nothing is bought before the answer";

    // Only the yes answer buys. Money drops from 100 to 0, MONEY_MAX keeps the 100 reached, and
    // life becomes the step's 6.
    question->onCommand(KCWindow_Confirm::YES_ID);
    const gcPlayer& player = *game.progression().current();
    EXPECT_EQ(player.item("life"), 6);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 0);
    EXPECT_EQ(player.counter(gcStatistic::MONEY_MAX), 100);
    EXPECT_EQ(label(&shop.gui(), gcWindow_Shop::MONEY_LABEL), u"0") << "the money shown follows at once";
    // The bought step gives way to the nested one, so the price label moves from 100 to 101.
    EXPECT_EQ(label(item(shop, 0).layout(), gcPagesItem_Shop::PRICE_LABEL), u"101") << "the next step is offered";
    // With 0 left, none of the three items priced 99 to 101 stays open.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(buyable(item(shop, i))) << i;
    EXPECT_EQ(game.progression().saveError(), "");
    // players.xml is read straight from the save folder, so the check sees what was written rather
    // than the profile in memory.
    EXPECT_NE(save_.read("players.xml").find(R"(name="life" count="6")"), std::string::npos)
        << "the purchase is saved at once";
    EXPECT_EQ(game.messages.back(), "gameplay::buy::life");
}

// Index 2 is error at 99. After the no answer, the 500 and the prototype's 3 errors are unchanged.
TEST_F(ShopTest, AnswerNoBuysNothing) {
    openShop(500);
    clickBuy(2);
    ASSERT_NE(manager.findShownWindow("Shop_Confirm"), nullptr);
    manager.findShownWindow("Shop_Confirm")->onCommand(KCWindow_Confirm::NO_ID);
    EXPECT_EQ(game.progression().current()->counter(gcStatistic::MONEY), 500);
    EXPECT_EQ(game.progression().current()->item("error"), 3);
}

// Shop_NoMoney's three arguments are the name, the price and the money held: life, 100 and 50.
TEST_F(ShopTest, TooLittleMoneyChangesNothingAndSaysSo) {
    gcWindow_Shop& shop = openShop(50);
    clickBuy(0);
    EXPECT_EQ(manager.findShownWindow("Shop_Confirm"), nullptr) << "a disabled button does not choose";

    shop.itemChosen(&item(shop, 0));  // chosen all the same, by any other way in
    KCWindow* notice = manager.findShownWindow("Shop_NoMoney");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(noticeText(notice), u"life|100|50");
    EXPECT_EQ(game.progression().current()->counter(gcStatistic::MONEY), 50);
    EXPECT_EQ(game.progression().current()->item("life"), 5);
    // The file never appears, so no save happened, even though the stub game already allows saves.
    EXPECT_FALSE(save_.exists("players.xml"));
}

// The save folder lies under a regular file, so writing players.xml into it must fail.
TEST_F(ShopTest, APurchaseThatCannotBeSavedIsReported) {
    nonograms::test::TempFolder blocked("shop-blocked");
    blocked.write("file", "not a folder");
    // A second stub game over the same window manager takes the purchase, with its own store and
    // the player. The fixture's game has no player here.
    StubGame unsaved(manager, blocked.path("file") + "/");
    pugi::xml_document store;
    ASSERT_TRUE(store.load_string(STORE));
    ASSERT_EQ(unsaved.progression().store().load(store), "");
    gcWindow_Shop& shop = [&]() -> gcWindow_Shop& {
        unsaved.addPlayer(500);
        gcWindow_Shop& made = makeShop();
        manager.openWindow("Shop");
        steps(2);
        return made;
    }();
    shop.itemChosen(&item(shop, 0));
    manager.findShownWindow("Shop_Confirm")->onCommand(KCWindow_Confirm::YES_ID);
    KCWindow* notice = manager.findShownWindow("Shop_SaveFailed");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(noticeText(notice).empty());
    // The message is the "%s" format with the reason filled in, so it is neither empty nor the
    // bare format.
    EXPECT_NE(noticeText(notice), u"%s") << "the reason fills the message";
}

TEST_F(ShopTest, AChainBoughtToItsEndShowsTheCellsOwnTextAndPictureWithoutAButton) {
    gcPlayer& player = game.addPlayer(1000);
    // Setting life to 7, the last step's value, ends the chain before the shop opens.
    player.items["life"] = 7;
    gcWindow_Shop& shop = makeShop();
    manager.openWindow("Shop");
    steps(2);
    gcPagesItem_Shop& life = item(shop, 0);
    EXPECT_FALSE(life.available());
    EXPECT_TRUE(life.layout()->find(gcPagesItem_Shop::SOLD_OUT)->visible);
    EXPECT_FALSE(life.layout()->find(gcPagesItem_Shop::BUY_BUTTON)->visible);
    // With the chain ended, the cell shows its own texts and picture. The annotation is the cell's
    // sold_out_note, the price is blank, and the picture stays default.png instead of the store's
    // life.png.
    EXPECT_EQ(label(life.layout(), gcPagesItem_Shop::ANNOTATION_LABEL), u"sold_out_note");
    EXPECT_EQ(label(life.layout(), gcPagesItem_Shop::PRICE_LABEL), u"");
    auto* picture = static_cast<KC_GUI_IMAGE*>(life.layout()->find(gcPagesItem_Shop::PICTURE));
    EXPECT_EQ(picture->animation().textureName(), "default.png");
    // hint_start, item 1, is not sold out.
    EXPECT_FALSE(item(shop, 1).layout()->find(gcPagesItem_Shop::SOLD_OUT)->visible);
}

// The 1000 held covers every price, so only the conditions decide. refill_hint, which is
// gameplayonly, opens in a level with no hints left and a nonzero hint_start. life_refill opens
// once a heart has been spent.
TEST_F(ShopTest, GoodsForALevelAndForSpentHeartsOpenOnlyWhenTheyHelp) {
    struct Case {
        const char* what;
        bool playing;
        int hintsLeft;
        std::int32_t hintStart;
        bool heartSpent;
        bool refillHint, lifeRefill;
    };
    const Case cases[] = {
        {"menu", false, 0, 1, false, false, false},
        {"level, hints left", true, 2, 1, false, false, false},
        {"level, no hints, none at start", true, 0, 0, false, false, false},
        {"level, no hints", true, 0, 1, false, true, false},
        {"menu, a heart spent", false, 0, 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts over with cleared windows and a new tester, who is removed again at the
        // end.
        manager.clear();
        gcPlayer& player = game.addPlayer(1000);
        player.items["hint_start"] = c.hintStart;
        if (c.heartSpent) player.health.useHeart();
        game.playing = c.playing;
        game.hints = c.hintsLeft;
        gcWindow_Shop& shop = makeShop();
        manager.openWindow("Shop");
        steps(2);
        EXPECT_EQ(buyable(item(shop, 3)), c.refillHint);
        EXPECT_EQ(buyable(item(shop, 4)), c.lifeRefill);
        EXPECT_TRUE(game.progression().removePlayer(u"tester"));
    }
}

// 60 is short of life's 100. Adding 40 reaches it, and the label and the button follow without
// reopening the shop.
TEST_F(ShopTest, MoneyEarnedWhileTheShopIsOpenOpensWhatItNowPaysFor) {
    gcWindow_Shop& shop = openShop(60);
    EXPECT_FALSE(buyable(item(shop, 0)));
    game.progression().addMoney(40);
    EXPECT_EQ(label(&shop.gui(), gcWindow_Shop::MONEY_LABEL), u"100");
    EXPECT_TRUE(buyable(item(shop, 0)));
}

// Records the three shop events in the order heard, which separates what is raised at once from
// what waits for dispatch.
class Recorder : public gListener {
public:
    Recorder() {
        registerHandler(gcGameEvent::SHOP_SHOWING, Closure<void()>(this, &Recorder::showing));
        registerHandler(gcGameEvent::SHOP_SHOWN, Closure<void()>(this, &Recorder::shown));
        registerHandler(gcGameEvent::SHOP_HIDDEN, Closure<void()>(this, &Recorder::hidden));
    }
    void showing() { heard.push_back(gcGameEvent::SHOP_SHOWING); }
    void shown() { heard.push_back(gcGameEvent::SHOP_SHOWN); }
    void hidden() { heard.push_back(gcGameEvent::SHOP_HIDDEN); }
    std::vector<int> heard;
};

TEST_F(ShopTest, InALevelTheShopPausesItAndResumesItUnlessItsMenuIsOpen) {
    Recorder recorder;
    game.events().add(&recorder);
    game.playing = true;
    gcPlayer& player = game.addPlayer(100);
    player.items["refill_hint"] = 1;
    makeShop();
    manager.openWindow("Shop");
    // Opening in a level sends the pause message and raises SHOP_SHOWING before any step runs.
    EXPECT_EQ(game.messages, std::vector<std::string>{"gameplay::pause"});
    EXPECT_EQ(recorder.heard, std::vector<int>{gcGameEvent::SHOP_SHOWING}) << "raised at once";
    steps(2);
    // SHOP_SHOWN reaches the recorder only after the event list is dispatched.
    game.events().dispatch();
    EXPECT_EQ(recorder.heard.back(), gcGameEvent::SHOP_SHOWN);

    manager.findWindow("Shop")->onCommand(gcWindow_Shop::CLOSE_BUTTON);
    steps(2);
    game.events().dispatch();
    EXPECT_EQ(game.messages.back(), "gameplay::resume");
    EXPECT_EQ(recorder.heard.back(), gcGameEvent::SHOP_HIDDEN);
    // Closing the shop took the refill_hint set to 1 above back to 0.
    EXPECT_EQ(player.item("refill_hint"), 0) << "a refill is for the level it was bought in";

    // With GP_Menu open, closing the shop sends no resume, so the last message stays the earlier
    // pause.
    manager.openWindow("GP_Menu");
    manager.openWindow("Shop");
    steps(2);
    manager.findWindow("Shop")->onCommand(gcWindow_Shop::CLOSE_BUTTON);
    steps(2);
    EXPECT_EQ(game.messages.back(), "gameplay::pause") << "the level's menu keeps it paused";
    // recorder lives on the stack while game outlives the test body, so it is taken off the event
    // list before it goes.
    game.events().remove(&recorder);
}

TEST_F(ShopTest, CommandsCloseTheShopOrOpenTheOfferWall) {
    openShop(0);
    gcWindow_Shop& shop = *static_cast<gcWindow_Shop*>(manager.findWindow("Shop"));
    // Command 5 matches no button used here; afterwards the shop is still shown beside the
    // Offerwall that the next command opens.
    shop.onCommand(5);
    shop.onCommand(gcWindow_Shop::OFFERWALL_BUTTON);
    steps(2);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Offerwall", "Shop"}));
    // Closing the shop leaves the Offerwall it opened still shown.
    shop.onCommand(gcWindow_Shop::CLOSE_BUTTON);
    steps(2);
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Offerwall"});
}

}  // namespace
}  // namespace nonograms
