#include "game/app/gcTestApp.h"

#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngine.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KResults.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/platform/KS_INPUT.h"
#include "game/app/gcTestScene.h"

#include <memory>

namespace {

using namespace KAD;

constexpr float MAX_FRAME_DELTA = 1.0f / 30.0f;
constexpr std::intptr_t VK_F11 = 122;
constexpr std::uint32_t CLEAR_COLOR = 0xFF444444;
// The scene moves by whole frames at the render rate, so that a run of
// "-frames N" always shows the same picture.
constexpr float SCENE_STEP = 1.0f / 60.0f;

std::unique_ptr<gcTestScene> gScene;

std::int32_t onUpdate(std::intptr_t) { return 1; }

std::int32_t onRender(std::intptr_t) {
    const KS_INPUT* input = inputState();
    gScene->advance(SCENE_STEP);
    gScene->draw(input->mouseX, input->mouseY);
    return 1;
}

std::int32_t onInit(std::intptr_t) {
    KS_ENGINE& engine = engineState();
    engine.updateRate = 60;
    engine.renderRate = 60;
    frameClock()->maxDelta = MAX_FRAME_DELTA;
    gScene = std::make_unique<gcTestScene>(*graphicsDevice());
    return 1;
}

std::int32_t onKeyDown(std::intptr_t code) {
    if (code == VK_F11) engineSetMode(!engineState().fullscreen);
    return 1;
}

std::int32_t onClose(std::intptr_t) {
    engineState().running = false;
    return 1;
}

std::int32_t onLoopEnd(std::intptr_t) {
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
    setCallback(CB_LOOP_END, &onLoopEnd);
    setCallback(CB_CLOSE, &onClose);
    if (engineInitialise(u"") < 0) {
        engineShutdown();
        return KR_START_FAILED;
    }
    engineSetClearColor(CLEAR_COLOR);
    engineRunLoop();
    return KR_NORMAL_END;
}
