/*
 * Drives KCMainLoop against a fake platform and a fake time source whose clock moves only when the
 * loop sleeps or when endScene adds a simulated present time. The fixture is itself the
 * KILoopPlatform, and through the static current pointer it is also the target of the callbacks.
 * Those callbacks record update counts, each render's time and delta, and the begin, input and end
 * events. Each test sets rates and a stopping rule, then either runs the whole loop or calls
 * single steps. It then checks game time, render pacing and sleep lengths against those records.
 */
#include "engine/frame/KCMainLoop.h"
#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KResults.h"
#include "engine/frame/KS_TIME_SOURCE.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace KAD;

// Cap on one frame's delta, 1/30 s. The stall test expects the frame after a long pause to receive
// exactly this value.
constexpr float MAX_DELTA = 1.0f / 30.0f;

// The loop under a clock that only moves when the loop sleeps or when the
// fake platform says presenting took time, as a display's refresh would.
struct MainLoopTest : ::testing::Test, KILoopPlatform {
    // The callbacks are captureless lambdas that cannot reach the fixture, so SetUp points this at
    // the running test.
    static MainLoopTest* current;

    // Fake milliseconds. Only the sleep lambda, endScene and the tests themselves move it.
    std::uint32_t now = 0;
    std::vector<std::uint32_t> sleeps;
    // Milliseconds that each endScene adds to now, standing for the time a present takes. It is
    // zero unless a case sets it.
    std::function<std::uint32_t()> presentMs = [] { return 0u; };
    // Returned by beginScene. A test sets a failure code here to make the loop skip its render.
    int beginResult = 1;
    std::vector<std::string> events;

    struct Render {
        std::uint32_t at;
        float delta;
    };
    // One record per CB_RENDER call: the fake time it ran at and the gFrameDelta it saw then.
    std::vector<Render> renders;
    int updates = 0;
    std::function<void()> onRender;

    KS_ENGINE engine;
    // The clock starts at time zero and writes each tick's delta into gFrameDelta, which the
    // render callback reads.
    KS_CLOCK clock = makeClock(0, &gFrameDelta);
    // Members are built in declaration order, so the engine, the clock and the fixture's fields
    // exist before the loop is built from them. The time source reads now, and its sleep both
    // records the length and advances now by it.
    KCMainLoop loop{engine,
                    clock,
                    *this,
                    {[this] { return now; },
                     [this](std::uint32_t ms) {
                         sleeps.push_back(ms);
                         now += ms;
                     }}};

    void SetUp() override {
        current = this;
        resetCallbacks();
        gFrameDelta = 0;
        engine.updateRate = 60;
        engine.renderRate = 60;
        clock.maxDelta = MAX_DELTA;
        // Each comma expression records its effect and still returns 1 from the callback.
        setCallback(CB_UPDATE, [](std::intptr_t) { return ++current->updates, 1; });
        setCallback(CB_RENDER, [](std::intptr_t) {
            current->renders.push_back({current->now, gFrameDelta});
            if (current->onRender) current->onRender();
            return 1;
        });
        setCallback(CB_LOOP_BEGIN, [](std::intptr_t) { return current->events.push_back("begin"), 1; });
        setCallback(CB_LOOP_END, [](std::intptr_t) { return current->events.push_back("end"), 1; });
    }
    void TearDown() override {
        resetCallbacks();
        gFrameDelta = 0;
    }

    int beginScene() override { return beginResult; }
    // Presenting is the only platform step that costs time, so vsync and slow devices are modelled
    // here.
    void endScene() override { now += presentMs(); }
    void processInput() override { events.push_back("input"); }

    // Clears running from inside the render callback, at the first render whose fake time is at
    // least ms.
    void stopAt(std::uint32_t ms) {
        onRender = [this, ms] {
            if (now >= ms) engine.running = false;
        };
    }
    // Sum of the deltas the renders received, which is the game's view of elapsed time.
    float gameTime() const {
        float sum = 0;
        for (const Render& r : renders) sum += r.delta;
        return sum;
    }
    // The window is half-open, [from, to), so a render exactly on a second boundary counts in one
    // second only.
    int rendersIn(std::uint32_t from, std::uint32_t to) const {
        int n = 0;
        for (const Render& r : renders) n += (r.at >= from && r.at < to) ? 1 : 0;
        return n;
    }
};
MainLoopTest* MainLoopTest::current = nullptr;

TEST_F(MainLoopTest, GameTimeFollowsRealTimeWithOrWithoutVsync) {
    // Each case gives the present time per frame and the fewest renders any whole second must
    // hold. The 60 Hz case returns 16, 17 and 17 in turn, which is 50 ms per three frames. At 25
    // ms per frame at most 40 frames fit a second, hence the minimum of 39.
    const struct {
        const char* display;
        std::function<std::uint32_t()> present;
        int minPerSecond;
    } cases[] = {
        {"no vsync", [] { return 0u; }, 59},
        {"60 Hz vsync", [n = 0]() mutable { return (n++ % 3 == 0) ? 16u : 17u; }, 58},
        {"144 Hz vsync", [] { return 7u; }, 59},
        {"slow device, 25 ms per frame", [] { return 25u; }, 39},
    };
    // TEST_F sets the fixture up once per test, so each case calls SetUp again and rebuilds the
    // clock and engine by hand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        SetUp();
        renders.clear();
        now = 0;
        clock = makeClock(0, &gFrameDelta);
        clock.maxDelta = MAX_DELTA;
        engine = KS_ENGINE{};
        engine.updateRate = engine.renderRate = 60;
        presentMs = c.present;
        stopAt(10000);
        loop.run();

        // Compares the summed deltas with the fake time of the last render, allowing one capped
        // delta of slack.
        const float elapsed = static_cast<float>(renders.back().at) / 1000.0f;
        EXPECT_NEAR(gameTime(), elapsed, MAX_DELTA);
        for (std::uint32_t second = 0; second < 10; ++second) {
            const int n = rendersIn(second * 1000, (second + 1) * 1000);
            // A renderRate of 60 bounds each second at 60 renders.
            EXPECT_LE(n, 60) << "second " << second;
            EXPECT_GE(n, c.minPerSecond) << "second " << second;
        }
    }
}

TEST_F(MainLoopTest, ABudgetSecondAllowsSixtyUpdateSteps) {
    stopAt(3000);
    loop.run();
    EXPECT_EQ(engine.updateFps, 60);
    EXPECT_EQ(engine.renderFps, 60);
    // Three seconds at 60 updates per second; one more or one fewer allows for where the stop
    // falls.
    EXPECT_LE(updates, 3 * 60 + 1);
    EXPECT_GE(updates, 3 * 60 - 1);
}

TEST_F(MainLoopTest, StepsThatFellBehindCatchUpWithoutSleeping) {
    loop.start();
    // Slots come every 1000/60 ≈ 16.7 ms, so the slots at 16.7 through 100 are already due.
    now = 100;  // six update slots have passed
    for (int i = 0; i < 6; ++i) loop.updateStep();
    EXPECT_EQ(updates, 6);
    EXPECT_TRUE(sleeps.empty());
    // The seventh call finds its slot, at 116.7 ms, still ahead, so it sleeps instead of updating.
    // A whole-millisecond sleep of 17 reaches that slot.
    loop.updateStep();
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(sleeps, (std::vector<std::uint32_t>{17}));  // until the seventh slot at 116.7 ms
}

TEST_F(MainLoopTest, AFiveSecondStallGivesOneCappedDelta) {
    int frame = 0;
    onRender = [&] {
        // The tenth render pushes the clock 5 s ahead, so render index 10 must get the capped
        // delta. The later renders return to normal steps below 0.02 s.
        if (++frame == 10) now += 5000;
        if (frame == 20) engine.running = false;
    };
    loop.run();
    ASSERT_EQ(renders.size(), 20u);
    EXPECT_EQ(renders[10].delta, MAX_DELTA);
    // Pins the float value of 1/30 that the exact comparison above relies on.
    EXPECT_FLOAT_EQ(MAX_DELTA, 0.033333335f);
    for (std::size_t i = 11; i < renders.size(); ++i) EXPECT_LE(renders[i].delta, 0.02f) << i;
}

TEST_F(MainLoopTest, WithoutAnUpdateRateTheUpdateStepNeverSleeps) {
    // An updateRate of 0 removes update pacing, so each step updates without waiting.
    engine.updateRate = 0;
    loop.start();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(loop.step(), 1);
    EXPECT_EQ(updates, 100);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_TRUE(renders.empty());  // no time passed, so no render was due
}

TEST_F(MainLoopTest, AFailedBeginSceneSkipsTheRenderAndItsCounters) {
    loop.start();
    now = 20;
    // A failed beginScene must neither call CB_RENDER nor raise renderCount.
    beginResult = KR_DEVICE_RESET;
    loop.renderStep();
    EXPECT_TRUE(renders.empty());
    EXPECT_EQ(engine.renderCount, 0);
    beginResult = 1;
    loop.renderStep();
    EXPECT_EQ(renders.size(), 1u);
    EXPECT_EQ(engine.renderCount, 1);
    EXPECT_FLOAT_EQ(renders[0].delta, 0.020f);  // the delta covers the skipped step too
}

TEST_F(MainLoopTest, TheLoopEndsAfterThePassThatClearedRunning) {
    // With both rates at 0, every pass updates and renders without waiting, so the event order is
    // fixed.
    engine.updateRate = 0;
    engine.renderRate = 0;
    onRender = [&] {
        if (renders.size() == 2) events.push_back("render 2");
    };
    setCallback(CB_UPDATE, [](std::intptr_t) {
        if (++current->updates == 3) current->engine.running = false;
        return 1;
    });
    loop.run();
    // Each pass reads input, updates, then renders. The third update clears running, and that pass
    // ends without rendering. The result is three inputs and two renders before the end event.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "input", "input", "render 2", "input", "end"}));
    EXPECT_EQ(renders.size(), 2u);
    // Once the run has ended, a further step reports KR_NOT_RUNNING and calls no update.
    EXPECT_EQ(loop.step(), KR_NOT_RUNNING);
    EXPECT_EQ(updates, 3);
}

TEST(Clock, TicksMeasureAcrossTheCounterWrapAndRespectTheCap) {
    float output = -1;
    // The clock starts 16 ms before the 32-bit counter wraps. Ticking to 0x10 therefore spans
    // 0x20, which is 32 ms, under unsigned wrap-around.
    KS_CLOCK clock = makeClock(0xFFFFFFF0u, &output);
    EXPECT_FLOAT_EQ(tickClock(clock, 0x00000010u), 0.032f);
    EXPECT_FLOAT_EQ(output, 0.032f);
    EXPECT_EQ(clock.last, 0x10u);
    clock.maxDelta = MAX_DELTA;
    // The step from 16 to 5010 ms is capped to MAX_DELTA, and total adds the capped value. start
    // keeps the first reading.
    EXPECT_EQ(tickClock(clock, 5010), MAX_DELTA);
    EXPECT_FLOAT_EQ(clock.total, 0.032f + MAX_DELTA);
    EXPECT_EQ(clock.start, 0xFFFFFFF0u);
}

// Drawing that takes real time must not change a stepped run: its time moves
// by the loop's sleeps alone, and those still sleep for real.
TEST(SteppedTime, MovesOnlyBySleepingAndSleepsForReal) {
    // The stepped source's time is the real reading taken when it was made, plus the milliseconds
    // slept since.
    std::uint32_t real = 1000;
    std::vector<std::uint32_t> realSleeps;
    const KS_TIME_SOURCE stepped = steppedTimeSource({[&real] { return real; },
                                                      [&](std::uint32_t ms) {
                                                          realSleeps.push_back(ms);
                                                          real += ms;
                                                      }});
    EXPECT_EQ(stepped.now(), 1000u);
    real += 250;  // a slow frame
    EXPECT_EQ(stepped.now(), 1000u);
    stepped.sleep(17);
    stepped.sleep(16);
    EXPECT_EQ(stepped.now(), 1033u);
    EXPECT_EQ(realSleeps, (std::vector<std::uint32_t>{17, 16}));
}

}  // namespace
