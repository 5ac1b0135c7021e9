/*
 * Runs the engine's start, loop and shutdown through the same global calls a game uses: callbacks
 * set by slot, a shared engine state and hooks, and programEntry calling the CB_MAIN handler.
 * SetUp replaces the message-box and sound hooks with recorders and installs handlers that
 * succeed, count renders, end the loop and shut down at loop end. Each test then swaps single
 * handlers to watch one path, such as a frame limit, a screenshot, a close event or a mode change.
 * TearDown shuts down and puts the hooks and state back for the next test.
 */
#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngine.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KEntry.h"
#include "engine/frame/KResults.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/platform/KCGraphicsDevice.h"
#include "engine/platform/KCSystemWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace KAD;

// Runs the real engine on the offscreen video driver, with message boxes
// recorded instead of shown and the sound opener under the test's control.
struct EngineLifecycleTest : ::testing::Test {
    // The captureless callbacks reach the running fixture through this pointer, set in SetUp.
    static EngineLifecycleTest* current;
    std::vector<std::pair<std::string, std::string>> messages;
    // What the openSound hook returns; 0 makes initialisation warn that there is no sound device.
    int soundResult = 1;
    int renders = 0;
    // Taken when the fixture is built, before SetUp changes the hooks, and restored in TearDown.
    KS_ENGINE_HOOKS savedHooks = engineHooks();

    void SetUp() override {
        current = this;
        resetCallbacks();
        // A fresh state, so a flag left by an earlier test, such as running cleared by the close
        // handler, does not carry over.
        engineState() = KS_ENGINE{};
        KS_ENGINE_HOOKS& hooks = engineHooks();
        hooks.showMessage = [this](const std::string& text, const std::string& caption) {
            messages.emplace_back(text, caption);
        };
        hooks.openSound = [this] { return soundResult; };
        setCallback(CB_INIT, [](std::intptr_t) { return 1; });
        // Clearing running is how these runs stop; the comma operator returns 1 after the
        // assignment.
        setCallback(CB_CLOSE, [](std::intptr_t) { return engineState().running = false, 1; });
        setCallback(CB_RENDER, [](std::intptr_t) { return ++current->renders, 1; });
        // The engine is shut down at loop end, so after runProgram its services are already gone.
        setCallback(CB_LOOP_END, [](std::intptr_t) { return engineShutdown(); });
    }
    void TearDown() override {
        // Covers tests that initialise without running the loop and so never reach CB_LOOP_END.
        engineShutdown();
        engineHooks() = savedHooks;
        resetCallbacks();
        engineState() = KS_ENGINE{};
    }

    // The program entry with a main handler shaped like the game's.
    std::int32_t runProgram(std::vector<const char*> args) {
        setCallback(CB_MAIN, [](std::intptr_t) -> std::int32_t {
            // A negative start result returns KR_START_FAILED before the loop, so CB_LOOP_END
            // never runs on that path.
            if (engineInitialise(u"") < 0) return KR_START_FAILED;
            engineRunLoop();
            return KR_NORMAL_END;
        });
        // args.data() stays valid because the vector lives until programEntry returns.
        return programEntry(static_cast<int>(args.size()), args.data());
    }
};
EngineLifecycleTest* EngineLifecycleTest::current = nullptr;

TEST_F(EngineLifecycleTest, InitialisationInstallsEveryServiceAndShutdownRemovesThem) {
    setCallback(CB_INIT, [](std::intptr_t) -> std::int32_t {
        // Returns 7 only if all four services exist when CB_INIT runs; the assert then shows
        // engineInitialise passes that result through.
        const bool ready = inputState() && systemWindow() && graphicsDevice() && frameClock();
        return ready ? 7 : -1;
    });
    ASSERT_EQ(engineInitialise(u"Caption \u00E9"), 7);
    // The UTF-16 caption reaches SDL as UTF-8 bytes.
    EXPECT_STREQ(SDL_GetWindowTitle(systemWindow()->sdlWindow()), "Caption \xC3\xA9");
    EXPECT_GT(engineState().desktopWidth, 0);
    EXPECT_TRUE(hasCallback(CB_STEP));
    EXPECT_TRUE(hasCallback(CB_RELEASE));
    EXPECT_EQ(callCallback(CB_STEP), KR_NOT_RUNNING);  // the loop has not started
    // A release before any cache exists returns 0.
    EXPECT_EQ(callCallback(CB_RELEASE, reinterpret_cast<std::intptr_t>("no cache yet")), 0);
    EXPECT_TRUE(messages.empty());

    EXPECT_EQ(engineShutdown(), 1);
    EXPECT_EQ(inputState(), nullptr);
    EXPECT_EQ(systemWindow(), nullptr);
    EXPECT_EQ(graphicsDevice(), nullptr);
    EXPECT_EQ(frameClock(), nullptr);
    EXPECT_FALSE(hasCallback(CB_STEP));
    EXPECT_FALSE(hasCallback(CB_RELEASE));
}

TEST_F(EngineLifecycleTest, WithoutASoundDeviceTheGameWarnsOnceAndGoesOn) {
    soundResult = 0;
    // Without sound, initialisation still returns CB_INIT's 1, after one warning.
    EXPECT_EQ(engineInitialise(u""), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "No sound device has been detected. The game will continue without audio.");
    EXPECT_EQ(messages[0].second, "Warning");
}

TEST_F(EngineLifecycleTest, WithoutAnInitCallbackTheResultIsMissing) {
    clearCallback(CB_INIT);
    EXPECT_EQ(engineInitialise(u""), KR_MISSING);
}

TEST_F(EngineLifecycleTest, FramesKeyEndsTheProgramNormallyThroughTheCloseHandler) {
    EXPECT_EQ(runProgram({"game", "-frames", "3"}), KR_NORMAL_END);
    // "-frames 3" allows exactly three rendered frames before the close handler ends the loop.
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(graphicsDevice(), nullptr);  // CB_LOOP_END shut the engine down
    // The command line read by programEntry is removed once it returns.
    EXPECT_EQ(commandLine(), nullptr);
}

// Copying every frame aside costs a blit a frame, so only a run that will
// write a screenshot keeps one.
TEST_F(EngineLifecycleTest, FramesAreKeptForAScreenshotOnlyWhenOneIsAskedFor) {
    // Static so the captureless loop-end callback can write it.
    static int kept = 0;
    setCallback(CB_LOOP_END, [](std::intptr_t) {
        auto* device = static_cast<KCGraphicsDevice*>(graphicsDevice());
        // saveScreenshot returns -1 in the run without -screenshot and 1 in the run with it.
        kept = device->saveScreenshot(::testing::TempDir() + "kept_frame.png");
        return engineShutdown();
    });
    const std::string shot = ::testing::TempDir() + "lifecycle_shot.png";
    const struct {
        std::vector<const char*> args;
        int kept;
    } cases[] = {
        {{"game", "-frames", "2"}, -1},
        {{"game", "-frames", "2", "-screenshot", shot.c_str()}, 1},
    };
    for (const auto& c : cases) {
        kept = 0;
        EXPECT_EQ(runProgram(c.args), KR_NORMAL_END);
        EXPECT_EQ(kept, c.kept) << c.args.size();
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
    std::filesystem::remove(::testing::TempDir() + "kept_frame.png");
}

TEST_F(EngineLifecycleTest, ABadFramesKeyStopsTheStartWithAMessage) {
    // A zero, a fraction, a word and a value beyond the int range are each refused.
    for (const char* value : {"0", "1.5", "ten", "99999999999"}) {
        messages.clear();
        EXPECT_EQ(runProgram({"game", "-frames", value}), KR_START_FAILED) << value;
        ASSERT_EQ(messages.size(), 1u) << value;
        EXPECT_NE(messages[0].first.find("-frames"), std::string::npos);
        // The failed start returned before the loop, so nothing shut the engine down yet.
        engineShutdown();
    }
    EXPECT_EQ(renders, 0);
}

TEST_F(EngineLifecycleTest, AWindowCloseRequestEndsTheLoopAfterThatPass) {
    // The quit event pushed during the first render ends the run after that pass, leaving one
    // render.
    setCallback(CB_RENDER, [](std::intptr_t) {
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
        return ++current->renders, 1;
    });
    EXPECT_EQ(runProgram({"game"}), KR_NORMAL_END);
    EXPECT_EQ(renders, 1);
}

TEST_F(EngineLifecycleTest, ModeChangesReachTheWindowAndResetTheDevice) {
    static int resets = 0;
    resets = 0;
    setCallback(CB_DEVICE_RESET, [](std::intptr_t) { return ++resets, 1; });
    ASSERT_EQ(engineInitialise(u""), 1);
    // Creating the device counts as the first reset.
    EXPECT_EQ(resets, 1);  // the creation
    engineSetMode(true);
    EXPECT_EQ(resets, 2);
    engineSetMode(true);  // already in that mode
    EXPECT_EQ(resets, 2);
    // A reference to the window's stored mode, read again after later mode changes.
    const KS_WINDOW_MODE& mode = systemWindow()->mode();
    EXPECT_TRUE(mode.fullscreen);
    EXPECT_TRUE(mode.desktopResolution);
    EXPECT_TRUE(engineState().desktopResolution);
    engineSetMode(false);
    EXPECT_FALSE(systemWindow()->mode().fullscreen);
    // Read through the earlier reference after switching back: the windowed mode is 1024 wide.
    EXPECT_EQ(mode.width, 1024);
}

}  // namespace
