/*
 * Tests gcPlayer's XML saving and loading and its counter arithmetic. roundTrip saves a player
 * into a new "player" element and loads it into a fresh object, so each field set beforehand can
 * be compared afterwards. Other tests give loadXml hand-written XML to pin down missing
 * attributes, clamping, flag parsing and repeated entries. Each counter with a "_max" partner
 * keeps in that partner the highest value reached. The parameterized cases trace add, subtract and
 * reset through it, including overflow at both ends of int.
 */
#include "game/progression/gcPlayer.h"

#include <gtest/gtest.h>

using namespace nonograms;

namespace {

// A parse failure fails the test, but the function still returns the document's root, which
// pugixml leaves empty.
pugi::xml_node parsePlayer(pugi::xml_document& document, const char* xml) {
    EXPECT_TRUE(document.load_string(xml));
    return document.document_element();
}

gcPlayer roundTrip(const gcPlayer& player) {
    pugi::xml_document document;
    player.saveXml(document.append_child("player"));
    gcPlayer back;
    back.loadXml(document.document_element());
    return back;
}

TEST(PlayerTest, EveryFieldSurvivesASaveAndALoad) {
    gcPlayer player;
    player.name = u"Zoë 玩家 %s %n";  // any Unicode, and never a format
    player.soundVolume = 0.25f;
    player.musicVolume = 1.0f;
    player.passedTutorial = true;
    player.gameCursor = true;
    // A negative count is included to show that signs survive the round trip.
    player.items = {{"life", 5}, {"error", 3}, {"hint_start", -1}};
    player.levels["pack01.lvl01"].setBool("is_open", true);
    player.levels["pack01.lvl01"].setString("stars", "3");
    player.levels["pack01.lvl01"].setString("time", "12.5");
    player.packs["pack02"].setBool("is_lock", false);
    player.health.count = 2;
    player.health.refillPeriod = 900;
    player.health.refilling = true;
    player.health.countdown = 120.5;
    player.health.refillTimes = {1700000000, 1700000900, 1700001800};
    // Adding 250 and then taking 50 leaves money at 200 and its maximum at 250, as checked at the
    // end.
    player.addCounter(gcStatistic::MONEY, 250);
    player.subtractCounter(gcStatistic::MONEY, 50);
    player.setLevelTimeMin(42.25f);

    const gcPlayer back = roundTrip(player);
    EXPECT_EQ(back.name, player.name);
    EXPECT_FLOAT_EQ(back.soundVolume, 0.25f);
    EXPECT_FLOAT_EQ(back.musicVolume, 1.0f);
    EXPECT_TRUE(back.passedTutorial);
    EXPECT_TRUE(back.gameCursor);
    EXPECT_EQ(back.items, player.items);
    ASSERT_EQ(back.levels.count("pack01.lvl01"), 1u);
    const KAD::KCPropertyMap& level = back.levels.at("pack01.lvl01");
    // Values set as strings come back typed: "3" reads as the int 3 and "12.5" as a float.
    EXPECT_EQ(level.value("is_open").asBool, 1);
    EXPECT_EQ(level.value("stars").asInt, 3);
    EXPECT_FLOAT_EQ(level.value("time").asFloat, 12.5f);
    ASSERT_EQ(back.packs.count("pack02"), 1u);
    // The false flag reads back as 0.
    EXPECT_EQ(back.packs.at("pack02").value("is_lock").asBool, 0);
    EXPECT_EQ(back.health.count, 2);
    EXPECT_EQ(back.health.refillPeriod, 900);
    EXPECT_TRUE(back.health.refilling);
    EXPECT_DOUBLE_EQ(back.health.countdown, 120.5);
    EXPECT_EQ(back.health.refillTimes, player.health.refillTimes);
    EXPECT_EQ(back.counter(gcStatistic::MONEY), 200);
    EXPECT_EQ(back.counter(gcStatistic::MONEY_MAX), 250);
    EXPECT_FLOAT_EQ(back.statistic.value(gcStatistic::LEVEL_TIME_MIN).asFloat, 42.25f);
}

TEST(PlayerTest, MissingAttributesReadAsZeroAndFalseWhileCountersKeepTheirDefaults) {
    pugi::xml_document document;
    gcPlayer player;
    // Only the name and one statistic are given; everything else is missing.
    player.loadXml(parsePlayer(document,
                               "<player name='solo'><statistic><param key='money' value='7'/></statistic>"
                               "</player>"));
    EXPECT_EQ(player.name, u"solo");
    EXPECT_EQ(player.soundVolume, 0.0f);
    EXPECT_EQ(player.musicVolume, 0.0f);
    EXPECT_FALSE(player.passedTutorial);
    EXPECT_FALSE(player.gameCursor);
    EXPECT_EQ(player.health.count, 0);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 7);
    EXPECT_EQ(player.counter(gcStatistic::HINT_USE), 0);  // not in the file, still there
    // All 10 default statistic entries remain, although the file lists only one.
    EXPECT_EQ(player.statistic.entries().size(), 10u);
    // A missing LEVEL_TIME_MIN keeps its default of 9999.
    EXPECT_FLOAT_EQ(player.statistic.value(gcStatistic::LEVEL_TIME_MIN).asFloat, 9999.0f);
}

TEST(PlayerTest, FlagsVolumesAndDuplicatesFollowTheFileRules) {
    pugi::xml_document document;
    gcPlayer player;
    // The file repeats the life item and the p.l level, and items and levels settle repeats in
    // opposite ways.
    player.loadXml(parsePlayer(document,
                               "<player name='a' sound_volume='50' music_volume='-2' passed_tutorial='Yes' "
                               "game_cursor='0'>"
                               "<playeritems><item name='life' count='3'/><item name='life' count='6'/></playeritems>"
                               "<levels><level name='p.l'><param key='stars' value='2'/></level>"
                               "<level name='p.l'><param key='stars' value='1'/></level></levels>"
                               "</player>"));
    EXPECT_EQ(player.soundVolume, 1.0f);  // one volume scale: 0 to 1
    // The negative music volume is clamped up to 0, just as 50 is clamped down to 1.
    EXPECT_EQ(player.musicVolume, 0.0f);
    // "Yes" reads as true and "0" as false.
    EXPECT_TRUE(player.passedTutorial);
    EXPECT_FALSE(player.gameCursor);
    EXPECT_EQ(player.item("life"), 6);                           // the last item wins
    EXPECT_EQ(player.levels.at("p.l").value("stars").asInt, 2);  // the first level wins
}

TEST(PlayerTest, ACopyTakesEverythingButPackProgressAndOwnsItsHearts) {
    gcPlayer prototype;
    prototype.items["life"] = 5;
    prototype.levels["pack01.lvl01"].setBool("is_open", true);
    prototype.packs["pack01"].setBool("is_lock", false);
    prototype.health.count = 5;
    // Copy constructor under test: it takes items and levels but not packs.
    const gcPlayer copy(prototype);
    EXPECT_EQ(copy.item("life"), 5);
    EXPECT_EQ(copy.levels.count("pack01.lvl01"), 1u);
    EXPECT_TRUE(copy.packs.empty());
    prototype.items["life"] = 9;  // the copy's maximum is its own
    // Still 5 although the prototype's life item is now 9.
    EXPECT_EQ(copy.health.maximum(), 5);
}

// before and beforeMax set the counter and its _max partner; after and afterMax are the expected
// results.
struct CounterCase {
    const char* operation;
    const char* key;
    int amount;
    int before;
    int beforeMax;
    int after;
    int afterMax;
};

class CounterTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterTest, ChangesTheCounterAndKeepsItsMaximum) {
    const CounterCase& c = GetParam();
    gcPlayer player;
    // The _max partner is set first, so setting the counter to before does not raise a maximum
    // that is already higher, as in the 95 and 100 cases.
    player.addCounter(std::string(c.key) + "_max", c.beforeMax);
    player.addCounter(c.key, c.before);
    const std::string operation = c.operation;
    // Only one of these three names is acted on; any other operation string changes nothing.
    if (operation == "add") player.addCounter(c.key, c.amount);
    if (operation == "subtract") player.subtractCounter(c.key, c.amount);
    if (operation == "reset") player.resetCounter(c.key);
    EXPECT_EQ(player.counter(c.key), c.after);
    EXPECT_EQ(player.counter(std::string(c.key) + "_max"), c.afterMax);
}

// Traced: 95 plus 10 gives 105, above the maximum of 100, so both read 105; 95 plus 3 gives 98 and
// the maximum stays 100; the last two cases stop at INT_MAX and INT_MIN instead of wrapping, and
// only the rising one moves its maximum.
INSTANTIATE_TEST_SUITE_P(Counters, CounterTest,
                         ::testing::Values(CounterCase{"add", "money", 10, 95, 100, 105, 105},
                                           CounterCase{"add", "money", 3, 95, 100, 98, 100},
                                           CounterCase{"subtract", "money", 50, 105, 105, 55, 105},
                                           CounterCase{"reset", "fail_level_in_row", 0, 4, 6, 0, 6},
                                           CounterCase{"reset", "without_error_in_row", 0, -3, -5, 0, 0},
                                           CounterCase{"add", "money", 2147483647, 10, 10, 2147483647, 2147483647},
                                           CounterCase{"subtract", "money", 2147483647, -10, 0, -2147483647 - 1, 0}));

TEST(CounterTest, ACounterWithoutMaximumChangesAloneAndEveryChangeIsHeard) {
    gcPlayer player;
    struct Heard {
        std::vector<std::string> keys;
        void onChange(std::string key, const KAD::KCProperty*) { keys.push_back(key); }
    } heard;
    // The listener gets the key of every property that changes, in order.
    player.statistic.setListener({&heard, &Heard::onChange});
    player.addCounter(gcStatistic::HINT_USE, 1);
    player.addCounter(gcStatistic::MONEY, 5);
    player.subtractCounter(gcStatistic::MONEY, 5);
    EXPECT_EQ(player.counter(gcStatistic::HINT_USE), 1);
    // hint_use has no _max partner, and none is created.
    EXPECT_EQ(player.statistic.find("hint_use_max"), nullptr);
    // Adding 5 money reports money and then money_max, since the maximum rises from 0 to 5;
    // subtracting reports only money, since the maximum stays.
    EXPECT_EQ(heard.keys, (std::vector<std::string>{"hint_use", "money", "money_max", "money"}));
}

}  // namespace
