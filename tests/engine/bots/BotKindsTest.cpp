/*
 * Runs each bot kind through MSG::UPDATE at a chosen frame time: colour fades, moves, Bezier
 * curves, sleeps, transform blends, blob scaling, move loops, and the animation and tick bots.
 * Completions are attached with MSG::SET_COMPLETION, which passes a KS_CALLBACK whose function
 * counts into gCompletions. The fixture zeroes that count before each test and resets the global
 * frame time after it.
 */
#include "engine/bots/KCBot_Animation.h"
#include "engine/bots/KCBot_Blob.h"
#include "engine/bots/KCBot_MoveLoop.h"
#include "engine/bots/KCBot_Tick.h"
#include "engine/bots/KC_BOT_BEZIER.h"
#include "engine/bots/KC_BOT_COLOR.h"
#include "engine/bots/KC_BOT_MOVE.h"
#include "engine/bots/KC_BOT_SLEEP.h"
#include "engine/bots/KC_BOT_TRANSFORM.h"
#include "engine/bots/KT_BOT_SLEEP.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/G_ANIMATION.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace KAD::test {
namespace {

int gCompletions = 0;
// Counts one completion and returns the new count; the argument is ignored.
std::int32_t countCompletion(std::intptr_t) { return ++gCompletions; }

class BotKindsTest : public ::testing::Test {
protected:
    BotKindsTest() { gCompletions = 0; }
    ~BotKindsTest() override { gFrameDelta = 0.0f; }
    // Sets the global frame time before each message, so every call can use its own step.
    static int update(KC_BASE& bot, float dt) {
        gFrameDelta = dt;
        return bot.message(MSG::UPDATE, {}, 0);
    }
    static void attachCompletion(KC_BASE& bot) {
        // Static, so the address passed as an intptr_t stays valid for as long as any bot may call
        // it.
        static const KS_CALLBACK callback{0, "", &countCompletion};
        bot.message(MSG::SET_COMPLETION, {}, reinterpret_cast<std::intptr_t>(&callback));
    }
};

TEST_F(BotKindsTest, ColourFadeWritesTheColourBeforeEachStepAndEndsOnTheEndColour) {
    std::uint32_t colour = 0xFF000000u;
    // Fading for 1 s at 0.5 s a step, the first update writes the start colour unchanged. The
    // second writes the halfway colour, where each channel going from 0x00 to 0xFF gives 0x7F. The
    // third writes the end colour and answers DONE.
    KC_BOT_COLOR_KS fade(1.0f, &colour, 0xFFFFFFFFu);
    attachCompletion(fade);
    EXPECT_EQ(fade.name, "bot_color");
    EXPECT_EQ(fade.drawLayer, 0);
    std::vector<std::uint32_t> written;
    int answer = 0;
    while (answer != DONE && written.size() < 10) {
        answer = update(fade, 0.5f);
        written.push_back(colour);
    }
    EXPECT_EQ(written, (std::vector<std::uint32_t>{0xFF000000u, 0xFF7F7F7Fu, 0xFFFFFFFFu}));
    EXPECT_EQ(gCompletions, 1);
}

TEST_F(BotKindsTest, MeshColourFadeTakesItsStartAfterTheDelay) {
    KC_MESH mesh;
    KS_VERTEX corners[2];
    mesh.vertices = corners;
    mesh.vertexCount = 2;
    mesh.setColor(0x00000000u);
    // With a 0.5 s delay, the start colour is read from the mesh when the delay ends, not at
    // construction. After the two 0.25 s updates, the next update writes the changed start colour
    // 0x80000000. The one after that is halfway: alpha goes from 0x80 to 0xFF, giving 0xBF, and
    // green from 0x00 to 0xFF, giving 0x7F.
    KC_BOT_COLOR fade(1.0f, &mesh, 0xFF00FF00u, 0.5f);
    update(fade, 0.25f);
    mesh.setColor(0x80000000u);  // changed during the delay: the fade starts from here
    update(fade, 0.25f);
    update(fade, 0.5f);
    EXPECT_EQ(corners[1].diffuse, 0x80000000u);
    update(fade, 0.5f);
    EXPECT_EQ(corners[0].diffuse, 0xBF007F00u);
}

TEST_F(BotKindsTest, MoveWithoutDurationOrSpeedTakesOneSecondAndEndsATickLate) {
    KS_TRANSFORM3_AUTO target;
    target.position = {0, 0, 5};
    // With neither a duration nor a speed the move takes one second. At 0.25 s a step, x runs 0,
    // 25, 50, 75, 100, and DONE comes one update after the end is reached.
    KC_BOT_MOVE move(0.0f, 0.0f, &target, 100, 0, 5);
    std::vector<float> xs;
    int answer = 0;
    while (answer != DONE && xs.size() < 20) {
        answer = update(move, 0.25f);
        xs.push_back(target.position.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 25, 50, 75, 100, 100}));
}

TEST_F(BotKindsTest, FinishThenTheEndingTickCompletesOnceAndLeavesTheTargetAlone) {
    KS_TRANSFORM3_AUTO target;
    KC_BOT_MOVE move(1.0f, 0.0f, &target, 10, 20, 0);
    KC_BOT_TRANSFORM blend(1.0f, &target, KS_TRANSFORM3_AUTO{}, 0.0f);
    // Both bots get FINISH before their first update. The next update answers DONE and must not
    // write the target again, so the value set in between survives. Each bot completes once, two
    // in all.
    for (KC_BASE* bot : {static_cast<KC_BASE*>(&move), static_cast<KC_BASE*>(&blend)}) {
        attachCompletion(*bot);
        bot->message(MSG::FINISH, {}, 0);
        target.position = {-1, -1, -1};  // the bot let go of it
        EXPECT_EQ(update(*bot, 0.1f), DONE);
        EXPECT_EQ(target.position, glm::vec3(-1, -1, -1));
    }
    EXPECT_EQ(gCompletions, 2);
}

TEST_F(BotKindsTest, MoveOnShiftsByTheOffsetAtTheSpeed) {
    KS_TRANSFORM3_AUTO target;
    target.position = {10, 10, 3};
    // The offset (30,40) has length 50, so at speed 50 the move lasts 1 s. Four 0.25 s steps reach
    // (40,50) with z untouched, and the fifth answers DONE.
    KC_BOT_MOVE_ON move(0.0f, 50.0f, &target, 30, 40);
    EXPECT_FLOAT_EQ(move.duration(), 1.0f);
    EXPECT_EQ(move.name, "nonamed");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(update(move, 0.25f), 0);
    EXPECT_FLOAT_EQ(target.position.x, 40.0f);
    EXPECT_FLOAT_EQ(target.position.y, 50.0f);
    EXPECT_EQ(target.position.z, 3.0f);
    EXPECT_EQ(update(move, 0.25f), DONE);
}

TEST_F(BotKindsTest, QuadraticCurveWithAControlOnTheLineStaysOnItAndStopsOnTheEnd) {
    KS_TRANSFORM3_AUTO target;
    target.position = {0, 100, 0};
    // The control point lies on the straight line from (0,100) to (100,100). The curve therefore
    // never leaves y = 100, and speed() reports the 100 units of path over 1 s. Steps of 0.3 s
    // overshoot the duration, and the bot must still stop exactly on the end.
    KC_BOT_MOVE_QUADBEZIER curve(&target, {50, 100, 0}, {100, 100, 0}, 1.0f);
    EXPECT_FLOAT_EQ(curve.speed(), 100.0f);
    int answer = 0;
    for (int i = 0; i < 20 && answer != DONE; ++i) {
        answer = update(curve, 0.3f);
        EXPECT_NEAR(target.position.y, 100.0f, 1e-4);
    }
    EXPECT_EQ(answer, DONE);
    EXPECT_EQ(target.position, glm::vec3(100, 100, 0));
}

TEST_F(BotKindsTest, CubicCurveAddsItsStepsSoOtherMovesCombine) {
    KS_TRANSFORM3_AUTO target;
    // The curve adds its step to the position instead of writing it outright, so the other mover's
    // +1 per update survives. After four steps x is at the curve's end, 100, and y is the curve's
    // end 0 plus 4.
    KC_BOT_MOVE_CUBEBEZIER curve(&target, {0, 50, 0}, {100, 50, 0}, {100, 0, 0}, 1.0f);
    for (int i = 0; i < 4; ++i) {
        update(curve, 0.25f);
        target.position.y += 1.0f;  // another mover
    }
    EXPECT_NEAR(target.position.x, 100.0f, 1e-3);
    EXPECT_NEAR(target.position.y, 4.0f, 1e-3);
    EXPECT_EQ(update(curve, 0.25f), DONE);
}

TEST_F(BotKindsTest, SleepsSetTheirTargetsWhenTheTimeIsUp) {
    std::int32_t flag = 0;
    const KS_CALLBACK callback{0, "", &countCompletion};
    // The sleep writes 7 into its target in the update where 0.5 s is used up, the second one
    // here; its callback is the only one counted in this test.
    KC_BOT_SLEEP sleep(0.5f, &callback, 7);
    sleep.target = &flag;
    EXPECT_EQ(update(sleep, 0.25f), 0);
    EXPECT_EQ(update(sleep, 0.25f), DONE);
    EXPECT_EQ(flag, 7);

    KS_TRANSFORM3_AUTO parent, target, rest;
    rest.position = {1, 2, 3};
    rest.parent = &parent;
    // KT_BOT_SLEEP copies the whole rest value, parent included, only when its time is up. It
    // ignores FINISH, so it still needs 0.4 s to pass its 0.3 s.
    KT_BOT_SLEEP<KS_TRANSFORM3_AUTO> put(0.3f, &target, rest);
    put.message(MSG::FINISH, {}, 0);  // ignored
    EXPECT_EQ(update(put, 0.2f), 0);
    EXPECT_EQ(target.parent, nullptr);
    EXPECT_EQ(update(put, 0.2f), DONE);
    EXPECT_EQ(target.position, rest.position);
    EXPECT_EQ(target.parent, &parent);
    EXPECT_EQ(gCompletions, 1);
}

TEST_F(BotKindsTest, TransformBlendsEveryPartToTheEndsWorldValue) {
    KS_TRANSFORM3_AUTO holder, end, target;
    holder.position = {100, 0, 0};
    end.position = {10, 20, 0};
    end.scale = {3, 3, 1};
    end.rotation = {0, 0, 1};
    end.pivot = {4, 4, 0};
    end.parent = &holder;
    // The end's world position is the holder's (100,0,0) plus (10,20,0), giving (110,20,0).
    // Halfway from the target's origin gives (55,10,0). Scale goes from 1 to 3 (half is 2),
    // rotation from 0 to 1 (half is 0.5) and pivot from 0 to 4 (half is 2). The end's parent is
    // not copied, so the target stays unparented.
    KC_BOT_TRANSFORM blend(1.0f, &target, end);
    update(blend, 0.5f);
    EXPECT_EQ(target.position, glm::vec3(55, 10, 0));
    EXPECT_EQ(target.scale, glm::vec3(2, 2, 1));
    EXPECT_EQ(target.rotation, glm::vec3(0, 0, 0.5f));
    EXPECT_EQ(target.pivot, glm::vec3(2, 2, 0));
    update(blend, 0.5f);
    EXPECT_EQ(update(blend, 0.5f), DONE);
    EXPECT_EQ(target.position, glm::vec3(110, 20, 0));
    EXPECT_EQ(target.parent, nullptr);
}

TEST_F(BotKindsTest, BlobGrowsToItsEndScaleInAQuarterThenSwingsAroundIt) {
    KS_TRANSFORM3_AUTO target;
    // The constructor sets the scale to (0,0,1) before any update. After the starting update the
    // scale reaches 0.5, then the full 1, and after that it swings but stays within 0.2 of 1 until
    // DONE.
    KCBot_Blob blob(1.0f, 0.2f, &target, 4.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(target.scale, glm::vec3(0, 0, 1));
    update(blob, 0.125f);  // starts
    std::vector<float> scales;
    int answer = 0;
    while (answer != DONE && scales.size() < 20) {
        answer = update(blob, 0.125f);
        scales.push_back(target.scale.x);
    }
    ASSERT_GE(scales.size(), 9u);
    EXPECT_FLOAT_EQ(scales[1], 0.5f);
    EXPECT_FLOAT_EQ(scales[2], 1.0f) << "full size after a quarter of the time";
    for (std::size_t i = 3; i < 9; ++i) EXPECT_NEAR(scales[i], 1.0f, 0.2001f);
    EXPECT_EQ(answer, DONE);
}

TEST_F(BotKindsTest, BlobDampedToNothingSettlesOnItsEndScale) {
    KS_TRANSFORM3_AUTO target;
    // With these arguments the swing is damped away: the scale must stay finite on every step and
    // finish exactly on 1.
    KCBot_Blob blob(1.0f, 0.5f, &target, 4.0f, -3.0f, 1.0f, 1.0f);
    update(blob, 0.25f);
    for (int i = 0; i < 4; ++i) {
        update(blob, 0.25f);
        EXPECT_TRUE(std::isfinite(target.scale.x));
    }
    EXPECT_EQ(target.scale.x, 1.0f);
}

TEST_F(BotKindsTest, MoveLoopRunsLegsBackAndForthAndCallsBackAfterEach) {
    KS_TRANSFORM3_AUTO target;
    // The loop runs from x = 0 to 100 and back for 1 s each leg. Its completion runs after each
    // leg instead of ending the bot, and FINISH makes the next update answer DONE.
    KCBot_MoveLoop loop(&target, {0, 0, 0}, {100, 0, 0}, 1.0f, 0.0f);
    int legs = 0;
    loop.completion = [&] { ++legs; };
    std::vector<float> turns;
    float previous = 0.0f;
    bool rising = true;
    for (int i = 0; i < 40; ++i) {
        update(loop, 0.25f);
        const float x = target.position.x;
        // A turn is a reversal in the direction x moves; the value recorded is the x from before
        // the reversal.
        if ((rising && x < previous) || (!rising && x > previous)) {
            turns.push_back(previous);
            rising = !rising;
        }
        previous = x;
    }
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns[0], 100.0f);
    EXPECT_EQ(turns[1], 0.0f);
    EXPECT_EQ(turns[2], 100.0f);
    EXPECT_GE(legs, 3);
    loop.message(MSG::FINISH, {}, 0);
    EXPECT_EQ(update(loop, 0.25f), DONE);
}

TEST_F(BotKindsTest, AnimationBotPlaysUntilTheAnimationStopsAndTickBotWaits) {
    G_ANIMATION anim;
    anim.setFrameCount(3);
    anim.loop = false;
    anim.fps = 2.0f;
    // Three frames at 2 fps, not looping. The bot answers 0 for three 1 s updates, then DONE once
    // the animation has stopped playing.
    KCBot_Animation play(&anim);
    int updates = 0;
    while (update(play, 1.0f) != DONE && updates < 20) ++updates;
    EXPECT_FALSE(anim.playing);
    EXPECT_EQ(updates, 3);

    // A 0.5 s tick: the first update only starts it, the second answers 0, and the third answers
    // DONE and runs the completion once.
    KCBot_Tick wait(0.5f);
    int fired = 0;
    wait.completion = [&] { ++fired; };
    update(wait, 0.25f);
    EXPECT_EQ(update(wait, 0.25f), 0);
    EXPECT_EQ(update(wait, 0.25f), DONE);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace KAD::test
