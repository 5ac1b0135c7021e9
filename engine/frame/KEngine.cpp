#include "engine/frame/KEngine.h"

#include "engine/core/KRandom.h"
#include "engine/frame/KCEnginePlatform.h"
#include "engine/frame/KCInputRecorder.h"
#include "engine/frame/KCInputReplay.h"
#include "engine/frame/KCMainLoop.h"
#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KEntry.h"
#include "engine/frame/KResults.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/frame/KS_ENGINE_KEYS.h"
#include "engine/frame/KTrace.h"
#include "engine/platform/KCGraphicsDevice.h"
#include "engine/platform/KCSystemWindow.h"
#include "engine/resources/KCResourceCache.h"

#include <cstdio>
#include <memory>

namespace KAD {

namespace {

constexpr float NEAR_PLANE = 0.1f;

struct Services {
    KS_ENGINE_KEYS keys;
    std::unique_ptr<KS_INPUT> input;
    std::unique_ptr<KCSystemWindow> window;
    std::unique_ptr<KCGraphicsDevice> device;
    std::unique_ptr<KS_CLOCK> frameClock;
    std::unique_ptr<KCInputReplay> replay;
    std::unique_ptr<KCInputRecorder> recorder;
    std::unique_ptr<KCEnginePlatform> platform;
    std::unique_ptr<KCMainLoop> loop;
    KS_TIME_SOURCE time;   // the loop's and the frame clock's
    bool looping = false;  // shutdown runs from CB_LOOP_END, inside the loop
};

Services& services() {
    static Services s;
    return s;
}

// The loop and its platform point at the services and the input logs, so
// they go together; a loop still on the stack is dropped once it has returned.
void dropLoop(Services& s) {
    s.loop.reset();
    s.platform.reset();
    s.replay.reset();
    s.recorder.reset();
}

std::int32_t fail(const std::string& text) {
    engineHooks().showMessage(text, "Error");
    return -1;
}

std::int32_t stepService(std::intptr_t) {
    KCMainLoop* loop = services().loop.get();
    return loop ? loop->step() : KR_NOT_RUNNING;
}

// The name is a pointer, passed whole through the pointer-sized argument.
std::int32_t releaseService(std::intptr_t argument) {
    const char* name = reinterpret_cast<const char*>(argument);
    if (name && resourceCache()) resourceCache()->releaseByName(name);
    return 0;
}

std::int32_t openWindow(Services& s, KS_ENGINE& engine) {
    s.window = std::make_unique<KCSystemWindow>(engine.width, engine.height);
    setSystemWindow(s.window.get());
    s.window->setMode(engine.width, engine.height, engine.fullscreen, engine.desktopResolution);
    if (s.window->create(engine.title) != 1) {
        return fail("The game window could not be opened: " + s.window->error());
    }
    engine.desktopWidth = s.window->desktopWidth();
    engine.desktopHeight = s.window->desktopHeight();
    return 1;
}

std::int32_t openDevice(Services& s, const KS_ENGINE& engine) {
    s.device = std::make_unique<KCGraphicsDevice>();
    if (s.device->open(s.window->sdlWindow(), NEAR_PLANE) != 1) {
        s.device.reset();
        return fail("The graphics device could not be created: the game needs OpenGL 3.3.");
    }
    setGraphicsDevice(s.device.get());
    if (!s.keys.screenshot.empty()) s.device->keepLastFrame();
    s.device->setMode(engine.width, engine.height, engine.fullscreen, engine.desktopResolution, engine.desktopWidth,
                      engine.desktopHeight);
    callCallback(CB_DEVICE_RESET);
    return 1;
}

// Trace, input logs and seed come first: the rest of the start may trace
// (a replay hears every line, the seed's too) and draw random numbers, and a
// record that cannot be written stops the start before a window opens.
std::int32_t applyRunKeys(Services& s) {
    setTraceEnabled(s.keys.trace);
    if (!s.keys.record.empty()) {
        s.recorder = std::make_unique<KCInputRecorder>(s.keys.record);
        if (const std::string error = s.recorder->error(); !error.empty()) return fail(error);
    }
    if (!s.keys.replay.empty()) {
        s.replay = std::make_unique<KCInputReplay>(s.keys.replay, std::move(s.keys.replayLines), engineHooks().time.now,
                                                   replayWaitLimitMs());
    }
    // Recorded and replayed runs step their clock by the loop's own waits, so
    // the same input lands in the same state; the replay's wait limit stays
    // on real time.
    s.time = s.replay || s.recorder ? steppedTimeSource(engineHooks().time) : engineHooks().time;
    const std::uint32_t seed = s.keys.seed.value_or(systemRandomSeed());
    seedRandom(seed);
    trace("seed: " + std::to_string(seed));
    return 1;
}

void openSound() {
    const KS_ENGINE_HOOKS& hooks = engineHooks();
    if (hooks.openSound && hooks.openSound() != 1) {
        hooks.showMessage("No sound device has been detected. The game will continue without audio.", "Warning");
    }
}

void saveScreenshot(Services& s) {
    if (s.keys.screenshot.empty()) return;
    if (!s.device || s.device->saveScreenshot(s.keys.screenshot) != 1) {
        std::fprintf(stderr, "The screenshot %s could not be written.\n", s.keys.screenshot.c_str());
    }
}

}  // namespace

std::int32_t engineInitialise(const std::u16string& title) {
    Services& s = services();
    KS_ENGINE& engine = engineState();
    std::string keyError;
    if (readEngineKeys(commandLine(), s.keys, keyError) != 1) return fail(keyError);
    if (applyRunKeys(s) != 1) return -1;

    engine.title = title;
    s.input = std::make_unique<KS_INPUT>();
    setInputState(s.input.get());
    if (openWindow(s, engine) != 1 || openDevice(s, engine) != 1) return -1;

    s.frameClock = std::make_unique<KS_CLOCK>(makeClock(s.time.now(), &gFrameDelta));
    setFrameClock(s.frameClock.get());
    openSound();
    if (engineHooks().createResourceCache) engineHooks().createResourceCache();

    s.platform = std::make_unique<KCEnginePlatform>(*s.device, *s.input, s.window->mode(), s.keys.frames,
                                                    s.replay.get(), s.recorder.get());
    s.loop = std::make_unique<KCMainLoop>(engine, *s.frameClock, *s.platform, s.time);
    setCallback(CB_RELEASE, &releaseService);
    setCallback(CB_STEP, &stepService);
    if (!hasCallback(CB_INIT)) return KR_MISSING;
    return callCallback(CB_INIT);
}

void engineRunLoop() {
    Services& s = services();
    if (!s.input || !s.device || !s.loop) return;
    if (engineHooks().startSoundThread) engineHooks().startSoundThread();
    s.looping = true;
    s.loop->run();
    s.looping = false;
    if (!s.device) dropLoop(s);
}

std::int32_t engineShutdown() {
    Services& s = services();
    const KS_ENGINE_HOOKS& hooks = engineHooks();
    if (hooks.stopSoundThread) hooks.stopSoundThread();
    engineState().running = false;
    if (!s.looping) dropLoop(s);
    setInputState(nullptr);
    s.input.reset();
    // The cache holds textures and sounds, so it goes while the device and
    // the sound system still exist.
    if (hooks.deleteResourceCache) hooks.deleteResourceCache();
    saveScreenshot(s);
    setGraphicsDevice(nullptr);
    s.device.reset();
    setSystemWindow(nullptr);
    s.window.reset();
    setFrameClock(nullptr);
    s.frameClock.reset();
    if (hooks.closeSound) hooks.closeSound();
    deleteCommandLine();
    clearCallback(CB_RELEASE);
    clearCallback(CB_STEP);
    return 1;
}

void engineSetMode(bool fullscreen) {
    KS_ENGINE& engine = engineState();
    if (engine.width == 1024 && engine.height == 768 && engine.fullscreen == fullscreen && engine.desktopResolution) {
        return;
    }
    engine.width = 1024;
    engine.height = 768;
    engine.fullscreen = fullscreen;
    engine.desktopResolution = true;
    Services& s = services();
    if (s.window) s.window->setMode(engine.width, engine.height, engine.fullscreen, engine.desktopResolution);
    if (s.device && s.device->setMode(engine.width, engine.height, engine.fullscreen, engine.desktopResolution,
                                      engine.desktopWidth, engine.desktopHeight) == 1) {
        callCallback(CB_DEVICE_RESET);
    }
}

void engineSetClearColor(std::uint32_t argb) {
    if (services().device) services().device->setClearColor(argb);
}

}  // namespace KAD
