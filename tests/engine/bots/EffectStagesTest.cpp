// Staged effects: stages run one after another, each callback fires with its
// argument in the update in which its stage's last bot finished, and the
// effect reports its end in the update in which the last stage ended.
#include "engine/bots/G_EFFECT_BASE.h"
#include "engine/bots/KC_BOT_SLEEP.h"
#include "engine/frame/KEngineGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KAD::test {
namespace {

struct StageLog {
    int update = 0;
    std::vector<std::string> calls;
    void ended(std::string* name) { calls.push_back(*name + "@" + std::to_string(update)); }
};

class EffectStagesTest : public ::testing::Test {
protected:
    ~EffectStagesTest() override { gFrameDelta = 0.0f; }
    // Runs updates of 0.25 s; the update numbers in which it returned true.
    std::vector<int> run(G_EFFECT_BASE& effect, int updates) {
        std::vector<int> ends;
        gFrameDelta = 0.25f;
        for (int i = 0; i < updates; ++i) {
            ++log.update;
            if (effect.update()) ends.push_back(log.update);
        }
        return ends;
    }
    static std::unique_ptr<KC_BOT_SLEEP> sleep(float seconds) { return std::make_unique<KC_BOT_SLEEP>(seconds); }

    StageLog log;
    std::string first = "first", second = "second", third = "third";
};

}  // namespace

TEST_F(EffectStagesTest, StagesRunInOrderAndCallBackWhenTheirLastBotEnds) {
    G_EFFECT_T<std::string*> effect;
    using Callback = G_EFFECT_T<std::string*>::Callback;
    effect.addStage(&first, Callback(&log, &StageLog::ended));
    effect.addBot(sleep(0.5f));  // ends in update 2
    effect.addStage(&second, Callback(&log, &StageLog::ended));
    effect.addBot(sleep(0.25f));
    effect.addBot(sleep(0.75f));  // runs from update 3: ends in update 5
    effect.addStage(&third, Callback());
    effect.addBot(sleep(0.25f));  // a stage without callback; ends in update 6
    EXPECT_EQ(effect.stageCount(), 3);

    EXPECT_EQ(run(effect, 8), (std::vector<int>{6}));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first@2", "second@5"}));
    EXPECT_EQ(effect.stageCount(), 0);
}

// An empty stage ends in the first update that reaches it; with no stage at
// all the effect never reports an end, and a bot without a stage is dropped.
TEST_F(EffectStagesTest, EmptyEffectsAndStages) {
    G_EFFECT_T<std::string*> none;
    none.addBot(sleep(0.25f));
    EXPECT_TRUE(run(none, 3).empty());

    G_EFFECT_T<std::string*> effect;
    effect.addStage(&first, G_EFFECT_T<std::string*>::Callback(&log, &StageLog::ended));
    effect.addStage();
    EXPECT_EQ(run(effect, 3), (std::vector<int>{5}));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first@4"}));
}

// A callback may add a stage, even to an effect whose last stage it ends;
// the new stage runs from the following update.
TEST_F(EffectStagesTest, CallbackMayAddAStage) {
    struct Chain {
        G_EFFECT_T<std::string*>* effect = nullptr;
        void ended(std::string*) {
            effect->addStage();
            effect->addBot(std::make_unique<KC_BOT_SLEEP>(0.5f));
        }
    } chain;
    G_EFFECT_T<std::string*> effect;
    chain.effect = &effect;
    effect.addStage(&first, G_EFFECT_T<std::string*>::Callback(&chain, &Chain::ended));
    effect.addBot(sleep(0.25f));
    EXPECT_EQ(run(effect, 4), (std::vector<int>{3}));
}

}  // namespace KAD::test
