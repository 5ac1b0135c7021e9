/*
 * Drives bots by sending them MSG::UPDATE with the global gFrameDelta as the frame time. The tests
 * check that a start delay is counted before start(), and that the lerp bots apply each step and
 * fire their completion only once. They also check that a bot finishing inside a KCObjectList pass
 * may clear that list. Every bot reads gFrameDelta, so the fixture puts it back to zero after each
 * test.
 */
#include "engine/bots/KCBot_Lerp.h"
#include "engine/frame/KEngineGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace KAD::test {
namespace {

// The test loop writes `updates` before each update, so startedAt and firstTick end up holding the
// numbers of the updates in which start() and the first tick() ran.
class CountingBot : public KCBot {
public:
    using KCBot::KCBot;
    void start() override { startedAt = updates; }
    int tick(float) override {
        if (firstTick < 0) firstTick = updates;
        return 0;
    }
    void finish() override {}
    int updates = 0, startedAt = -1, firstTick = -1;
};

// The answer to MSG::UPDATE: 0 while the bot goes on, DONE once it has finished.
int runUpdate(KC_BASE& object) { return object.message(MSG::UPDATE, {}, 0); }

class BotCoreTest : public ::testing::Test {
protected:
    ~BotCoreTest() override { gFrameDelta = 0.0f; }
};

TEST_F(BotCoreTest, StartDelayIsCountedBeforeTheStartAndTheFirstTickFollowsIt) {
    const struct {
        float delay, dt;
        int startUpdate, firstTick;
    } cases[] = {{0.5f, 0.2f, 3, 4}, {0.0f, 0.1f, 1, 2}};
    for (const auto& c : cases) {
        CountingBot bot(c.delay);
        gFrameDelta = c.dt;
        for (bot.updates = 1; bot.updates <= 6; ++bot.updates) runUpdate(bot);
        EXPECT_EQ(bot.startedAt, c.startUpdate) << "delay " << c.delay;
        EXPECT_EQ(bot.firstTick, c.firstTick) << "delay " << c.delay;
    }
}

TEST_F(BotCoreTest, LerpTickAppliesEachStepAndTheEndOnceThroughFinish) {
    std::vector<float> applied;
    int completions = 0;
    // Duration 1 s from 0 to 1 with no delay, at 0.25 s a step. The first update only starts the
    // bot. The next four apply 0.25, 0.5, 0.75 and 1.0, and the fourth answers DONE.
    KCBot_LerpTick<float> bot(1.0f, 0.0f, 1.0f, 0.0f, [&](const float& v) { applied.push_back(v); });
    bot.completion = [&] { ++completions; };
    gFrameDelta = 0.25f;
    EXPECT_EQ(runUpdate(bot), 0);  // starts
    std::vector<int> answers;
    for (int i = 0; i < 4; ++i) answers.push_back(runUpdate(bot));
    EXPECT_EQ(answers, (std::vector<int>{0, 0, 0, DONE}));
    EXPECT_EQ(applied, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(completions, 1);
}

TEST_F(BotCoreTest, AFinishMessageFollowedByTheEndingTickCompletesOnce) {
    int completions = 0;
    KS_COLORf colour;
    KCBot_LerpTick<KS_COLORf> fade(1.0f, KS_COLORf{0, 0, 0, 0}, KS_COLORf{1, 0.5f, 0, 1}, 0.0f,
                                   [&](const KS_COLORf& c) { colour = c; });
    fade.completion = [&] { ++completions; };
    gFrameDelta = 0.5f;
    runUpdate(fade);
    // FINISH writes the end colour at once (g = 0.5), yet the bot still takes two more updates to
    // answer DONE, and the completion runs only once in all.
    fade.message(MSG::FINISH, {}, 0);
    EXPECT_EQ(colour.g, 0.5f);
    EXPECT_EQ(runUpdate(fade), 0) << "finish keeps the elapsed time";
    EXPECT_EQ(runUpdate(fade), DONE);
    EXPECT_EQ(completions, 1);
}

TEST_F(BotCoreTest, LerpTWritesTheTargetAndAZeroDurationJumpsToTheEnd) {
    KS_VECTOR2 target;
    // Duration 2 s at 0.5 s a step: after the starting update, one step covers a quarter of the
    // way from (0,0) to (10,20), giving (2.5, 5).
    KCBot_LerpT<KS_VECTOR2> move(&target, {0, 0}, {10, 20}, 2.0f, 0.0f);
    gFrameDelta = 0.5f;
    runUpdate(move);
    EXPECT_EQ(runUpdate(move), 0);
    EXPECT_EQ(target.x, 2.5f);
    EXPECT_EQ(target.y, 5.0f);

    KS_VECTOR2 other{3, 3};
    // A zero duration jumps straight to the end in the update after the start and answers DONE
    // there, even with a zero frame time.
    KCBot_LerpT<KS_VECTOR2> jump(&other, {0, 0}, {7, 8}, 0.0f, 0.0f);
    gFrameDelta = 0.0f;
    runUpdate(jump);
    EXPECT_EQ(runUpdate(jump), DONE);
    EXPECT_EQ(other.x, 7.0f);
    EXPECT_EQ(other.y, 8.0f);
}

TEST_F(BotCoreTest, ABotFinishingInsideItsListsPassIsDeletedWithItsChildren) {
    KCObjectList list;
    bool done = false;
    // Duration 0.1 s at 0.1 s a step: the first list update starts the bot and the second ends it.
    // Its completion empties the list while that list is still in its update pass, and the list
    // must come out empty.
    auto* bot = list.add(std::make_unique<KCBot_LerpTick<float>>(0.1f, 0.0f, 1.0f, 0.0f, nullptr));
    bot->completion = [&] {
        done = true;
        list.clear();  // a completion that clears its own list, as windows do
    };
    gFrameDelta = 0.1f;
    list.update();
    list.update();
    EXPECT_TRUE(done);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace KAD::test
