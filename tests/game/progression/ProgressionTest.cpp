/*
 * Tests gcProgression, which joins the current player to trophies, the store, level packs and
 * saving. FakeHost records the messages, awarded trophy names and player pointers that the
 * progression reports. SetUp loads a three-trophy list and a three-item store from inline XML and
 * fills the prototype that new profiles copy. start() must then load the profiles; on an empty
 * folder this creates the default one. Tests follow money, streak counters, trophy awards and
 * purchases, and check that nothing is written before profiles are loaded.
 */
#include "game/progression/gcProgression.h"

#include "TempFolder.h"

#include "engine/resources/KCResourceCache.h"

#include <gtest/gtest.h>

using namespace nonograms;
using nonograms::test::TempFolder;

namespace {

// changes can hold nullptr when no profile is left current.
struct FakeHost : gcProgressionHost {
    std::vector<std::string> messages;
    std::vector<std::string> trophies;
    std::vector<gcPlayer*> changes;
    void sendMessage(const std::string& text) override { messages.push_back(text); }
    void trophyAwarded(const G_TROPHY& trophy) override { trophies.push_back(trophy.name); }
    void playerChanged(gcPlayer* player) override { changes.push_back(player); }
};

// Trophies: 10 bonus at two hints, 5 bonus at 100 money, and a bool-conditioned one with 1000
// bonus that the tests show is awarded after the others.
constexpr const char* TROPHIES = R"(<trophies>
  <t name='pc_tr_hint_use' bonus='10'><condition value_type='uint' operator='>=' value='2'/></t>
  <t name='tr_bronze_coin' bonus='5'><condition value_type='uint' operator='>=' value='100'/></t>
  <t name='tr_all_trophy' bonus='1000'><condition value_type='bool' operator='==' value='true'/></t>
</trophies>)";

// Buying the life item moves the store on to its nested tier, which costs 80 and sets the value to
// 7; the two endless items have value -1.
constexpr const char* STORE = R"(<store>
  <item name='life' price='50' value='6'><item name='life' price='80' value='7'/></item>
  <item name='refill_hint' price='20' value='-1' endless='true'/>
  <item name='life_refill' price='30' value='-1' endless='true'/>
</store>)";

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(trophyDocument_.load_string(TROPHIES));
        // load returns an error text, which is empty on success.
        ASSERT_EQ(progression_.trophies().load(trophyDocument_), "");
        ASSERT_TRUE(storeDocument_.load_string(STORE));
        ASSERT_EQ(progression_.store().load(storeDocument_), "");
        gcPlayer& prototype = progression_.prototype();
        // Every new profile starts with these items and 5 hearts.
        prototype.items = {{"life", 5}, {"error", 3}};
        prototype.health.count = 5;
        prototype.health.refillPeriod = 600;
    }
    // Profiles load here rather than in SetUp, so tests can act before any profile exists.
    gcPlayer& start() {
        progression_.loadPlayers();
        EXPECT_NE(progression_.current(), nullptr);
        return *progression_.current();
    }

    TempFolder folder_{"progression"};
    FakeHost host_;
    gcProgression progression_{{folder_.folder(), true, true, true}, host_};
    pugi::xml_document trophyDocument_, storeDocument_;
};

TEST_F(ProgressionTest, AFirstStartMakesTheDefaultProfileFromTheTemplate) {
    gcPlayer& player = start();
    EXPECT_EQ(player.name, u"player");
    EXPECT_EQ(player.item("life"), 5);
    EXPECT_EQ(player.health.count, 5);
    // Exactly one change event, pointing at the new default profile.
    EXPECT_EQ(host_.changes, std::vector<gcPlayer*>{&player});
    std::string error;
    ASSERT_TRUE(progression_.save(error)) << error;
    EXPECT_TRUE(folder_.exists("players.xml"));
}

TEST_F(ProgressionTest, WithTheCurrentProfileRemovedASaveStoresNothingAndWorks) {
    start();
    ASSERT_TRUE(progression_.removePlayer(u"player"));
    EXPECT_EQ(progression_.current(), nullptr);
    // Removing the current profile reports nullptr to the host.
    EXPECT_EQ(host_.changes.back(), nullptr);
    std::string error;
    EXPECT_TRUE(progression_.save(error)) << error;
    // With no profile, these calls must leave everything as it is without crashing.
    progression_.addMoney(10);
    progression_.hintUsed();
    progression_.levelLost();
    EXPECT_FALSE(progression_.useHeart());
    EXPECT_EQ(progression_.findStoreItem("refill_hint"), nullptr);  // nothing to buy without a profile
}

TEST_F(ProgressionTest, StoreItemsTakeTheirPriceAndSetTheirCounts) {
    gcPlayer& player = start();
    player.addCounter(gcStatistic::MONEY, 50);
    const KCStoreItem* life = progression_.findStoreItem("life");
    ASSERT_NE(life, nullptr);
    // The price of 50 takes money from 50 to 0; the life item is set to the item's value of 6, not
    // raised by 1.
    ASSERT_TRUE(progression_.buyStoreItem(*life));
    EXPECT_EQ(player.item("life"), 6);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 0);
    EXPECT_EQ(player.counter(gcStatistic::MONEY_MAX), 50);
    EXPECT_EQ(player.health.count, 5);  // only the maximum rises
    // After the purchase the store offers the nested tier.
    EXPECT_EQ(progression_.findStoreItem("life")->value("value").asInt, 7);
    EXPECT_FALSE(progression_.buyStoreItem(*progression_.findStoreItem("life")));  // 0 money

    player.addCounter(gcStatistic::MONEY, 40);
    // Two purchases at 20 each spend exactly the 40 added.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(progression_.buyStoreItem(*progression_.findStoreItem("refill_hint")));
    // Endless items do not add an entry to the player's items.
    EXPECT_EQ(player.items.count("refill_hint"), 0u);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 0);
    // One message per purchase, in order.
    EXPECT_EQ(host_.messages, (std::vector<std::string>{"gameplay::buy::life", "gameplay::buy::refill_hint",
                                                        "gameplay::buy::refill_hint"}));
    // The purchase reaches players.xml without a call to save.
    EXPECT_NE(folder_.read("players.xml").find("name=\"life\" count=\"6\""), std::string::npos);
}

TEST_F(ProgressionTest, ARefillOfHeartsGivesEveryMissingHeartBack) {
    gcPlayer& player = start();
    // Three hearts used out of five leaves two.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(progression_.useHeart());
    EXPECT_EQ(player.health.count, 2);
    player.addCounter(gcStatistic::MONEY, 30);
    // The refill costs 30, restores all five hearts and ends refilling.
    ASSERT_TRUE(progression_.buyStoreItem(*progression_.findStoreItem("life_refill")));
    EXPECT_EQ(player.health.count, 5);
    EXPECT_FALSE(player.health.refilling);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 0);
}

TEST_F(ProgressionTest, TrophiesAreAwardedOnceWithTheirBonusAndCompleteTheSet) {
    gcPlayer& player = start();
    progression_.hintUsed();
    EXPECT_TRUE(host_.trophies.empty());
    // The second hint meets the >= 2 condition, so the trophy is awarded and its 10 bonus is added
    // to money.
    progression_.hintUsed();
    EXPECT_EQ(host_.trophies, std::vector<std::string>{"pc_tr_hint_use"});
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 10);
    // A third hint does not award the same trophy again.
    progression_.hintUsed();
    EXPECT_EQ(host_.trophies.size(), 1u);

    progression_.addMoney(90);
    progression_.levelWon(0, false, 30.0f, 0);  // 100 money earned: the coin, then all of them
    EXPECT_EQ(host_.trophies, (std::vector<std::string>{"pc_tr_hint_use", "tr_bronze_coin", "tr_all_trophy"}));
    // 10 from the hint trophy plus 90 added, plus the 5 and 1000 bonuses, with no level reward,
    // gives 1105.
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 1105);
}

TEST_F(ProgressionTest, SwitchingProfilesRebuildsTrophiesSilently) {
    gcPlayer& first = start();
    // Counters are raised directly, so no trophy is awarded yet.
    first.addCounter(gcStatistic::HINT_USE, 5);
    gcPlayer* second = progression_.addPlayer(u"second");
    // Selecting a profile works out which trophies are earned from its counters.
    ASSERT_TRUE(progression_.players().selectPlayer(u"player"));
    EXPECT_TRUE(progression_.trophies().find("pc_tr_hint_use")->earned);
    ASSERT_TRUE(progression_.players().selectPlayer(*second));
    EXPECT_FALSE(progression_.trophies().find("pc_tr_hint_use")->earned);
    // The rebuild tells the host nothing and adds no bonus money, as the next check shows.
    EXPECT_TRUE(host_.trophies.empty());
    EXPECT_EQ(first.counter(gcStatistic::MONEY), 0);
}

TEST_F(ProgressionTest, WinsAndLossesKeepTheStreaks) {
    gcPlayer& player = start();
    // Arguments are errors, hints used, time and money reward; traced: two error-free wins give a
    // streak of 2, the hinted second win resets the hint streak to 0 with a maximum of 1, the best
    // time becomes 40 and money is 7 plus 3.
    progression_.levelWon(0, false, 50.0f, 7);
    progression_.levelWon(0, true, 40.0f, 3);
    EXPECT_EQ(player.counter(gcStatistic::WITHOUT_ERROR_IN_ROW), 2);
    EXPECT_EQ(player.counter(gcStatistic::WITHOUT_HINT_IN_ROW), 0);
    EXPECT_EQ(player.counter(gcStatistic::WITHOUT_HINT_IN_ROW_MAX), 1);
    EXPECT_FLOAT_EQ(player.statistic.value(gcStatistic::LEVEL_TIME_MIN).asFloat, 40.0f);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 10);
    // Two losses give a fail streak of 2, reset the error streak to 0 and keep its maximum of 2.
    progression_.levelLost();
    progression_.levelLost();
    EXPECT_EQ(player.counter(gcStatistic::FAIL_LEVEL_IN_ROW_MAX), 2);
    EXPECT_EQ(player.counter(gcStatistic::WITHOUT_ERROR_IN_ROW), 0);
    EXPECT_EQ(player.counter(gcStatistic::WITHOUT_ERROR_IN_ROW_MAX), 2);
    progression_.levelWon(1, false, 60.0f, 0);
    // A win, even with an error, ends the fail streak.
    EXPECT_EQ(player.counter(gcStatistic::FAIL_LEVEL_IN_ROW), 0);
}

// Tutorial levels teach; their errors and hints must not break a player's
// streaks, and finishing every one of them marks the tutorial as passed.
TEST_F(ProgressionTest, TutorialWinsLeaveTheStreaksAndFinishingAllPassesTheTutorial) {
    // Builds two packs, pack01 and tutorial01, from the same pack.xml, each with two empty levels.
    TempFolder root{"tutorial-packs"};
    const std::string pack =
        "<item size='200 100'><property><param key='condition_to_pass' value='0'/>"
        "<param key='is_lock' value='false'/><param key='price' value='0'/>"
        "<param key='background' value='back.png'/></property></item>";
    for (const char* folder : {"pack01", "tutorial01"}) {
        root.write(std::string(folder) + "/main/pack.xml", pack);
        root.write(std::string(folder) + "/main/pages.xml", "<pages cols='3' rows='2'><item/><item/></pages>");
        root.write(std::string(folder) + "/lvl01.xml", "<level/>");
        root.write(std::string(folder) + "/lvl02.xml", "<level/>");
    }
    KAD::KCResourceCache cache{root.folder(), nullptr, nullptr};
    std::string error;
    ASSERT_TRUE(progression_.packs().loadPacks(cache, "pack.xml", "", nullptr, error)) << error;
    gcPlayer& player = start();
    // Selects a level and then wins it in 30 seconds with a reward of 4 money.
    const auto winIn = [&](const char* level, std::int32_t errors, bool hints) {
        ASSERT_NE(progression_.packs().selectLevel(level), nullptr) << level;
        progression_.levelWon(errors, hints, 30.0f, 4);
    };

    winIn("pack01.lvl01", 0, false);
    winIn("tutorial01.lvl01", 3, true);
    // The tutorial win with errors and hints leaves both streaks at 1 from the pack01 win.
    EXPECT_EQ(player.counter(gcStatistic::WITHOUT_ERROR_IN_ROW), 1);
    EXPECT_EQ(player.counter(gcStatistic::WITHOUT_HINT_IN_ROW), 1);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 8);  // money counts everywhere
    EXPECT_FALSE(player.passedTutorial);

    winIn("tutorial01.lvl02", 0, false);
    // Winning the last remaining tutorial level marks the tutorial as passed.
    EXPECT_TRUE(player.passedTutorial);
    winIn("pack01.lvl02", 2, false);
    // A normal win with errors still breaks the error streak.
    EXPECT_EQ(player.counter(gcStatistic::WITHOUT_ERROR_IN_ROW), 0);
    // Packs are unloaded from the cache before it goes out of scope.
    progression_.packs().unloadPacks(cache);
}

TEST_F(ProgressionTest, NothingIsSavedWhenTheProfilesWereNeverLoaded) {
    folder_.write("players.xml", "<Players current='x'><player name='x'/></Players>");
    // start() is never called, so there is no profile, and adding money has no effect.
    progression_.addMoney(5);
    std::string error;
    // The save is refused, and the existing file keeps its exact bytes.
    EXPECT_FALSE(progression_.save(error));
    EXPECT_EQ(folder_.read("players.xml"), "<Players current='x'><player name='x'/></Players>");
}

}  // namespace
