/*
 * Exercises heart refills on a player profile: a heart is spent, and each spent heart comes back
 * one refill period after the previous one finished, with the time of each refill kept in a queue.
 * The clock is a lambda reading the fixture's now_, so a test moves time by setting now_ before it
 * calls updateHealth. updateHealth returns true while hearts are still missing and false once the
 * count is at the maximum, which is the profile's "life" item. The tests also check that the queue
 * survives a save and load, that refillAll empties it, and that damaged saved numbers are kept
 * within bounds.
 */
#include "game/progression/gcPlayer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nonograms;

namespace {

// T is the clock value every test starts at, and P is the refill period in the same units.
constexpr std::int64_t T = 1'700'000'000;
constexpr std::int64_t P = 600;

// A profile with five hearts at most, all there, and a clock moved by hand.
class HealthTest : public ::testing::Test {
protected:
    void SetUp() override { player_ = makePlayer(); }

    // A restarted profile is made here too, so it reads the same now_ as the first one.
    std::unique_ptr<gcPlayer> makePlayer() {
        auto player = std::make_unique<gcPlayer>();
        // The "life" item is the heart maximum; count starts at it, so the profile starts full.
        player->items["life"] = 5;
        player->health.count = 5;
        player->health.refillPeriod = P;
        // The lambda captures this, so the profile reads now_ at each call and the fixture has to
        // outlive it.
        player->health.setClock([this] { return now_; });
        return player;
    }
    gcPlayerHealth& health() { return player_->health; }

    std::int64_t now_ = T;
    std::unique_ptr<gcPlayer> player_;
};

TEST_F(HealthTest, ASpentHeartComesBackOnePeriodLater) {
    // Spending a heart starts the refill at once, with the countdown at one full period.
    ASSERT_TRUE(health().useHeart());
    EXPECT_EQ(health().count, 4);
    EXPECT_TRUE(health().refilling);
    EXPECT_DOUBLE_EQ(health().countdown, P);

    now_ = T + P - 1;
    EXPECT_TRUE(health().updateHealth());
    EXPECT_EQ(health().count, 4);
    // One clock unit before T + P the heart is still missing, with 1 left on the countdown.
    EXPECT_DOUBLE_EQ(health().countdown, 1);

    now_ = T + P;
    // At T + P the heart is back, the count is at the maximum, and updateHealth returns false, as
    // nothing is refilling.
    EXPECT_FALSE(health().updateHealth());
    EXPECT_EQ(health().count, 5);
    EXPECT_FALSE(health().refilling);
    EXPECT_DOUBLE_EQ(health().countdown, 0);
}

TEST_F(HealthTest, HeartsSpentInARowComeBackOnePeriodAfterAnother) {
    for (std::int64_t at : {T, T + 5, T + 9}) {
        now_ = at;
        ASSERT_TRUE(health().useHeart());
    }
    // Each refill starts when the previous one ends, not when its heart was spent: hearts spent at
    // T, T + 5 and T + 9 get T, T + P and T + 2P.
    EXPECT_EQ(health().refillTimes, (std::deque<std::int64_t>{T, T + P, T + 2 * P}));
    // At T + 9 the first heart returns at T + P, so P - 9 is left.
    EXPECT_DOUBLE_EQ(health().countdown, P - 9);

    const struct {
        std::int64_t at;
        int count;
        double countdown;
    } steps[] = {{T + P - 1, 2, 1}, {T + P, 3, P}, {T + 2 * P, 4, P}, {T + 3 * P - 1, 4, 1}, {T + 3 * P, 5, 0}};
    for (const auto& step : steps) {
        now_ = step.at;
        health().updateHealth();
        EXPECT_EQ(health().count, step.count) << "at T+" << step.at - T;
        EXPECT_DOUBLE_EQ(health().countdown, step.countdown) << "at T+" << step.at - T;
    }
}

// Three hearts spent, the game closed and started again two periods later:
// two hearts are due at once, the third one period after the second.
TEST_F(HealthTest, TheRefillTimesSurviveARestart) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(health().useHeart());
    pugi::xml_document document;
    player_->saveXml(document.append_child("player"));

    // The fresh profile loads the save, so its hearts come only from the saved refill times, not
    // from its own full count.
    auto restarted = makePlayer();
    restarted->loadXml(document.document_element());
    // By T + 2P + 30 the refills begun at T and T + P are done: 2 + 2 = 4 hearts, and the third is
    // due at T + 3P, P - 30 away.
    now_ = T + 2 * P + 30;
    EXPECT_TRUE(restarted->health.updateHealth());
    EXPECT_EQ(restarted->health.count, 4);
    EXPECT_DOUBLE_EQ(restarted->health.countdown, P - 30);

    // The game's frame countdown reaching 0 early gives no rush of hearts.
    now_ = T + 3 * P - 1;
    EXPECT_TRUE(restarted->health.updateHealth());
    EXPECT_EQ(restarted->health.count, 4);
    now_ = T + 3 * P;
    EXPECT_FALSE(restarted->health.updateHealth());
    EXPECT_EQ(restarted->health.count, 5);
}

TEST_F(HealthTest, ClosedForLongerThanEveryRefillEveryHeartIsBackAtOnce) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(health().useHeart());
    // All three refills ended by T + 3P, so after 10P every heart is back and the queue is empty.
    now_ = T + 10 * P;
    EXPECT_FALSE(health().updateHealth());
    EXPECT_EQ(health().count, 5);
    EXPECT_TRUE(health().refillTimes.empty());
}

// A save without refill times (or a raised maximum) still refills one heart
// per period, the first where the saved countdown says.
TEST_F(HealthTest, MissingHeartsWithoutTimesRefillOnePerPeriod) {
    // Three hearts missing with no refill times; the first update starts the countdown from now
    // without giving a heart.
    health().count = 2;
    health().refilling = true;
    health().countdown = 100;
    EXPECT_TRUE(health().updateHealth());
    EXPECT_EQ(health().count, 2);
    EXPECT_DOUBLE_EQ(health().countdown, 100);
    // After the 100 units of the saved countdown one heart returns, and the next one gets a full
    // period.
    now_ = T + 100;
    health().updateHealth();
    EXPECT_EQ(health().count, 3);
    EXPECT_DOUBLE_EQ(health().countdown, P);
}

TEST_F(HealthTest, TheMaximumBoundsEveryChange) {
    // A full profile gains no heart and has nothing to refill.
    EXPECT_FALSE(health().gainHeart());
    EXPECT_FALSE(health().updateHealth());
    EXPECT_DOUBLE_EQ(health().countdown, 0);

    // A maximum of 0 and a count of 0 leave no heart to spend and none to refill.
    health().count = 0;
    player_->items["life"] = 0;  // no "life" item: hearts never refill
    EXPECT_FALSE(health().useHeart());
    EXPECT_FALSE(health().updateHealth());
    EXPECT_EQ(health().count, 0);
    EXPECT_FALSE(health().refilling);
}

TEST_F(HealthTest, ARefillOfAllGivesEveryMissingHeartAndStopsTheCountdown) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(health().useHeart());
    // refillAll gives back every missing heart at once and drops the queued refill times.
    health().refillAll();
    EXPECT_EQ(health().count, 5);
    EXPECT_FALSE(health().refilling);
    EXPECT_TRUE(health().refillTimes.empty());
    EXPECT_FALSE(health().updateHealth());
}

TEST_F(HealthTest, DamagedNumbersInTheRecordStayBounded) {
    pugi::xml_document document;
    // The saved record holds a huge maximum, a negative count, a nan countdown, a huge period, and
    // refill times that are too large or not a number.
    ASSERT_TRUE(
        document.load_string("<player><playeritems><item name='life' count='2147483647'/></playeritems>"
                             "<health count='-7' countdown='nan' time_refill_heart='1e300'>"
                             "<refill time='99999999999999999999'/><refill time='x'/></health></player>"));
    auto player = makePlayer();
    player->loadXml(document.document_element());
    // The negative count is read as 0 and the nan countdown as 0.
    EXPECT_EQ(player->health.count, 0);
    EXPECT_DOUBLE_EQ(player->health.countdown, 0);
    EXPECT_TRUE(player->health.updateHealth());
    // However the saved times are read, the queue stays at 999 entries at most.
    EXPECT_LE(player->health.refillTimes.size(), 999u);
    EXPECT_TRUE(player->health.useHeart() || player->health.count == 0);
}

}  // namespace
