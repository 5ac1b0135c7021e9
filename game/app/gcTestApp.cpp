/*
 * Runs the engine for the test scenes. gcTestAppMain registers the callbacks and starts the
 * engine, which then drives them. onInit sets the rates, checks the data root and builds exactly
 * one scene into gScene. The update, render and input callbacks forward to that scene, and
 * onLoopEnd destroys it before the engine shuts down. gLoadFailed is the one link between a failed
 * start and main's result: loadFailed sets it, so main can tell a load error from other start
 * failures.
 */
#include "game/app/gcTestApp.h"

#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngine.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KLoadError.h"
#include "engine/frame/KResults.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/resources/KDataPaths.h"
#include "game/app/gcGuiGallery.h"
#include "game/app/gcTestScene.h"
#include "game/app/gcWindowGallery.h"
#include "game/app/gcWindowIcon.h"

#include <memory>
#include <string>

namespace nonograms {

namespace {

using namespace KAD;

constexpr float MAX_FRAME_DELTA = 1.0f / 30.0f;
constexpr std::intptr_t VK_F11 = 122;
constexpr std::uint32_t TEST_SCENE_CLEAR = 0xFF444444;
// "-testscene gui" shows the widget gallery instead of the engine's test scene.
constexpr const char* GUI_GALLERY = "gui";
// "-testscene windows" shows the windows gallery.
constexpr const char* WINDOW_GALLERY = "windows";

// Shared by every callback. The forwarding callbacks use it without a check, so they need onInit
// to have set it first.
std::unique_ptr<gcScene> gScene;
bool gLoadFailed = false;

// Required data is missing or damaged: the player is told which, and the
// start fails so that the program ends with the load-error result.
std::int32_t loadFailed(const std::string& reference) {
    showLoadError(reference);
    gLoadFailed = true;
    return KR_GAME_INIT_FAILED;
}

std::int32_t openScene(const KCPropertyMap& keys) {
    // Any other value, including an absent key, falls through to the engine's test scene.
    if (keys.value("testscene").asString == GUI_GALLERY) {
        auto gallery = std::make_unique<gcGuiGallery>();
        // A gallery names its first missing resource here; an empty name means it loaded.
        if (!gallery->failedResource().empty()) return loadFailed(gallery->failedResource());
        gScene = std::move(gallery);
        return 1;
    }
    if (keys.value("testscene").asString == WINDOW_GALLERY) {
        auto gallery = std::make_unique<gcWindowGallery>();
        if (!gallery->failedResource().empty()) return loadFailed(gallery->failedResource());
        gScene = std::move(gallery);
        return 1;
    }
    gScene = std::make_unique<gcTestScene>(*graphicsDevice());
    return 1;
}

std::int32_t onUpdate(std::intptr_t) {
    gScene->update();
    return 1;
}

std::int32_t onRender(std::intptr_t) {
    gScene->draw();
    return 1;
}

std::int32_t onInit(std::intptr_t) {
    KS_ENGINE& engine = engineState();
    engine.updateRate = 60;
    engine.renderRate = 60;
    frameClock()->maxDelta = MAX_FRAME_DELTA;
    // A missing data root stops the start before any scene is made, and the message names the root
    // path.
    if (dataPaths().rootMissing) return loadFailed(dataPaths().resourceRoot);
    // Any result other than 1 is passed on unchanged as the init result.
    if (const std::int32_t opened = openScene(*commandLine()); opened != 1) return opened;
    // Without its icon the window still works; it keeps the desktop's default.
    gcSetWindowIcon();
    return 1;
}

std::int32_t onKeyDown(std::intptr_t code) {
    // F11 is handled here and never reaches the scene.
    if (code == VK_F11)
        engineSetMode(!engineState().fullscreen);
    else
        gScene->keyDown(static_cast<int>(code));
    return 1;
}

std::int32_t onKeyUp(std::intptr_t code) {
    gScene->keyUp(static_cast<int>(code));
    return 1;
}

std::int32_t onMouseMove(std::intptr_t) {
    gScene->mouseMove();
    return 1;
}

std::int32_t onClose(std::intptr_t) {
    engineState().running = false;
    return 1;
}

std::int32_t onLoopEnd(std::intptr_t) {
    // The scene goes before engineShutdown because the test scene's destructor releases its
    // texture through the graphics device.
    gScene.reset();
    return engineShutdown();
}

}  // namespace

std::int32_t gcTestAppMain(std::intptr_t) {
    engineState();
    setCallback(CB_UPDATE, &onUpdate);
    setCallback(CB_RENDER, &onRender);
    setCallback(CB_INIT, &onInit);
    setCallback(CB_KEY_DOWN, &onKeyDown);
    setCallback(CB_KEY_UP, &onKeyUp);
    setCallback(CB_MOUSE_MOVE, &onMouseMove);
    setCallback(CB_LOOP_END, &onLoopEnd);
    setCallback(CB_CLOSE, &onClose);
    // gLoadFailed is set only by loadFailed, so KR_LOAD_ERROR is chosen only when required data
    // was reported.
    if (engineInitialise(u"Nonograms") < 0) {
        engineShutdown();
        return gLoadFailed ? KR_LOAD_ERROR : KR_START_FAILED;
    }
    engineSetClearColor(TEST_SCENE_CLEAR);
    engineRunLoop();
    return KR_NORMAL_END;
}

}  // namespace nonograms
