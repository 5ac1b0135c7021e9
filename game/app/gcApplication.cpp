/*
 * Runs the game's whole life through engine callbacks: gcApplicationMain registers the handlers,
 * starts the engine and runs its loop, and init loads settings, builds the shared context and
 * game, and starts a loader screen whose worker loads the data. Each render either runs the game
 * or advances the loader; when the load itself ends, finishLoading finishes the windows on the
 * main thread, and when the loader screen ends, firstStart sets up the title and the state becomes
 * RUNNING. Input and focus handlers route to the loader or the game by that state. At loop end
 * everything is torn down in reverse, the callbacks are cleared and edition links are opened.
 */
#include "game/app/gcApplication.h"

#include "engine/audio/KCCacheSoundStore.h"
#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngine.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KIInputSource.h"
#include "engine/frame/KLoadError.h"
#include "engine/frame/KResults.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/platform/KCSystemWindow.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KDataPaths.h"
#include "game/app/gcAutoplayInput.h"
#include "game/app/gcUrlOpener.h"
#include "game/app/gcWindowIcon.h"
#include "game/gameplay/gcGameplay.h"
#include "game/screens/gcWindowFactory.h"

#include <cstdio>

namespace nonograms {

namespace {

using namespace KAD;

// A stalled frame is counted as at most 1/30 s, two frames at the 60 Hz rates init sets.
constexpr float MAX_FRAME_DELTA = 1.0f / 30.0f;
constexpr std::uint32_t CLEAR_COLOR = 0xFF2E3440;
constexpr const char* MUSIC = "music";
constexpr const char* SOUNDS = "sounds";
constexpr float PLAYLIST_CHECK_SECONDS = 2.5f;
constexpr const char* WINDOW_TITLE = "window_title";
}  // namespace

// One application per process, built on first use; every free callback below reaches it through
// app().
gcApplication& gcApplication::instance() {
    static gcApplication application;
    return application;
}

// ---- start

std::int32_t gcApplication::init() {
    KS_ENGINE& engine = engineState();
    engine.updateRate = 60;
    engine.renderRate = 60;
    frameClock()->maxDelta = MAX_FRAME_DELTA;
    paused_ = false;
    settings_ = std::make_unique<gcSettings>();
    // With no data root the settings are not read; a LOAD_ERROR naming the resource root is made
    // so the usual load-error path reports it.
    const gcSettingsLoad loaded = dataPaths().rootMissing
                                      ? gcSettingsLoad{gcSettingsLoad::Status::LOAD_ERROR, dataPaths().resourceRoot, ""}
                                      : settings_->load(*resourceCache());
    if (loaded.status == gcSettingsLoad::Status::LOAD_ERROR) {
        stopWithLoadError(loaded.reference);
        return KR_GAME_INIT_FAILED;
    }
    // Other failures only print to stderr: loadFailed_ stays false, so no load-error notice is
    // shown.
    if (!loaded.ok()) {
        std::fprintf(stderr, "The game could not start: %s\n", loaded.reason.c_str());
        return KR_GAME_INIT_FAILED;
    }
    context_ = std::make_unique<gcApplicationContext>();
    gcInstallWindowFactory(context_->windows);
    gcGameServices services{*settings_, context_->windows, context_->sounds, context_->events, context_->fonts};
    auto gameplay = std::make_unique<gcGameplay>();
    // Must follow the context's creation, as the autoplay input is handed context_->windows; the
    // gameplay reference stays valid after the move because gcGame takes over the same heap
    // object.
    startAutoplay(*gameplay);
    context_->game = std::make_unique<gcGame>(services, std::move(gameplay));
    // Without its icon the window still works; it keeps the desktop's default.
    gcSetWindowIcon();
    load_ = std::make_unique<gcGameLoad>(*settings_, *context_);
    screen_ = std::make_unique<gcLoaderScreen>();
    // The data load runs with a stop check so shutdown can interrupt it; its result is what
    // finishLoading later checks, a negative exit code counting as failure.
    screen_->start([this](KC_LOADER& loader) {
        loader.setProgress(gcGameLoad::PROGRESS_DATA);
        const std::int32_t result = load_->loadData([&loader] { return loader.stopRequested(); });
        loader.setProgress(gcGameLoad::PROGRESS_WINDOWS);
        return result;
    });
    return 1;
}

// "-autoplay": levels are played by the automatic player through the input
// path, at a pace a person can follow; "-autoplay fast" as fast as the rules
// allow; "-autoplay all" fast, and on from level to level without end.
void gcApplication::startAutoplay(const gcGameplay& gameplay) {
    const KCProperty* key = commandLine()->find("autoplay");
    if (key == nullptr) return;
    // Pace and level count are chosen separately: "fast" gives FAST with ONE level, "all" gives
    // HUMAN pace with ALL levels, any other value HUMAN with ONE.
    const auto pace = key->asString == "fast" ? gcAutoPlayer::Pace::FAST : gcAutoPlayer::Pace::HUMAN;
    const auto levels = key->asString == "all" ? gcAutoplayInput::Levels::ALL : gcAutoplayInput::Levels::ONE;
    autoplay_ = std::make_unique<gcAutoplayInput>(pace, levels, gameplay, context_->windows);
    // shutdown clears this input source before it destroys autoplay_.
    setInputSource(autoplay_.get());
}

// ---- the main thread's share of the load

void gcApplication::finishLoading() {
    // The join makes the worker's results visible before the main thread uses them; dataLoaded_ is
    // set before the check so render never calls this twice, even on failure.
    screen_->join();
    dataLoaded_ = true;
    if (screen_->exitCode() < 0 || !load_->loadWindows()) {
        stopWithLoadError(load_->failedReference());
        return;
    }
    load_->prepareWindows();
    screen_->setWindows(&context_->windows);
}

// A load error ends the game: the player is told what is missing.
void gcApplication::stopWithLoadError(const std::string& reference) {
    // loadFailed_ stops render from starting the game, makes shutdown skip saving, and makes
    // gcApplicationMain return KR_LOAD_ERROR.
    loadFailed_ = true;
    engineState().running = false;
    if (!reference.empty()) showLoadError(reference);
}

void gcApplication::firstStart() {
    gcGame& game = *context_->game;
    settings_->applyDisplayMode();
    // A level named on the command line must not fail for want of a profile
    // on the very first start.
    if (commandLine()->find("level")) game.progression().ensurePlayer();
    game.applyPlayer();
    for (const auto& window : context_->windows.windows()) window->refresh();
    game.returnToTitle();
    // Saved players that could not be read were set aside; the player hears
    // of it once, over the title.
    if (const std::string notice = game.progression().players().takeNotice(); !notice.empty())
        engineHooks().showMessage(notice, "Nonograms");
    context_->sounds.startChecking(PLAYLIST_CHECK_SECONDS);
    context_->sounds.startPlaylist(MUSIC);
    if (KCSystemWindow* window = systemWindow()) window->setCaption(settings_->strings().lookup(WINDOW_TITLE));
    if (const KCProperty* level = commandLine()->find("level")) game.startLevel(level->asString);
    // A window by name over the title or the level: a way in to any screen
    // for trying it out and for pictures of it.
    if (const KCProperty* window = commandLine()->find("window")) game.openWindow(window->asString);
}

// ---- every frame

void gcApplication::render() {
    if (state_ == State::RUNNING) {
        context_->game->update();
        context_->sounds.update(gFrameDelta);
        context_->game->draw();
    } else {
        screen_->update();
        // The qualified KC_LOADER::isFinished asks about the load itself; the unqualified call
        // below is the screen's own, so the game starts only once the screen reports done and no
        // load failed.
        if (!dataLoaded_ && screen_->KC_LOADER::isFinished()) finishLoading();
        screen_->draw();
        if (!loadFailed_ && screen_->isFinished()) {
            firstStart();
            state_ = State::RUNNING;
            // The loader screen is dropped only after state_ changes, so later frames never reach
            // it.
            screen_.reset();
        }
    }
    // Borders and the flush happen in both states.
    settings_->drawBorders();
    graphicsDevice()->flush();
}

void gcApplication::keyDown(int code) {
    if (state_ == State::LOADING) {
        // While loading, any key goes to skip instead of the game.
        screen_->skip();
    } else {
        context_->game->keyDown(code);
    }
}

void gcApplication::keyUp(int code) {
    if (state_ == State::RUNNING) context_->game->keyUp(code);
}

void gcApplication::mouseMove() {
    if (state_ == State::RUNNING) context_->game->mouseMove();
}

void gcApplication::deactivate() {
    // Focus events may come before init has built the game or after shutdown; they are ignored
    // then, and while loading only the paused_ flag changes.
    if (!context_ || !context_->game) return;
    paused_ = true;
    if (state_ == State::LOADING) return;
    context_->game->pause();
}

void gcApplication::activate() {
    if (!context_ || !context_->game) return;
    paused_ = false;
    if (state_ == State::LOADING) return;
    context_->game->resume();
}

// ---- the end

// The loader thread is told to stop and waited for first: nothing it uses
// goes away under it. A start that failed saves nothing.
void gcApplication::shutdown() {
    // Cleared first so nothing feeds autoplay_ while it is destroyed; the screen is reset before
    // load_ so its worker stops before the load it uses goes away.
    setInputSource(nullptr);
    autoplay_.reset();
    screen_.reset();
    load_.reset();
    KCResourceCache* cache = resourceCache();
    if (context_ && cache != nullptr) {
        // Saving happens only when the load did not fail; windows and fonts go before packs and
        // sounds are released to the cache, so the final collect can free them.
        context_->game->shutdown(!loadFailed_);
        context_->fonts.clear();
        context_->windows.clear();
        context_->game->progression().packs().unloadPacks(*cache);
        KCCacheSoundStore store(*cache);
        for (const char* group : {MUSIC, SOUNDS}) context_->sounds.release(group, store);
        context_.reset();
        cache->collect();
    }
    // Repeated outside the block to cover a missing cache or a context never built.
    context_.reset();
    settings_.reset();
    if (cache != nullptr) cache->collect();
}

namespace {

gcApplication& app() { return gcApplication::instance(); }

std::int32_t onUpdate(std::intptr_t) { return 1; }
// The comma operator runs the call and still returns 1 to the engine.
std::int32_t onRender(std::intptr_t) { return app().render(), 1; }
std::int32_t onInit(std::intptr_t) { return app().init(); }
std::int32_t onKeyDown(std::intptr_t code) { return app().keyDown(static_cast<int>(code)), 1; }
std::int32_t onKeyUp(std::intptr_t code) { return app().keyUp(static_cast<int>(code)), 1; }
std::int32_t onMouseMove(std::intptr_t) { return app().mouseMove(), 1; }
std::int32_t onDeactivate(std::intptr_t) { return app().deactivate(), 1; }
std::int32_t onActivate(std::intptr_t) { return app().activate(), 1; }

// Only stops the loop; teardown happens in onLoopEnd.
std::int32_t onClose(std::intptr_t) {
    engineState().running = false;
    return 1;
}

// Every slot gcApplicationMain sets, so onLoopEnd can clear them all.
constexpr int GAME_SLOTS[] = {CB_UPDATE,     CB_RENDER,   CB_INIT,  CB_KEY_DOWN,   CB_KEY_UP,
                              CB_MOUSE_MOVE, CB_LOOP_END, CB_CLOSE, CB_DEACTIVATE, CB_ACTIVATE};

std::int32_t onLoopEnd(std::intptr_t) {
    // Copied before shutdown, which destroys settings_; the links open only after callbacks are
    // cleared.
    const KCPropertyMap editionLinks = app().settings() ? app().settings()->edition() : KCPropertyMap();
    app().shutdown();
    for (const int slot : GAME_SLOTS) clearCallback(slot);
    openEditionLinks(editionLinks);
    return engineShutdown();
}

}  // namespace

std::int32_t gcApplicationMain(std::intptr_t) {
    engineState();
    setCallback(CB_UPDATE, &onUpdate);
    setCallback(CB_RENDER, &onRender);
    setCallback(CB_INIT, &onInit);
    setCallback(CB_KEY_DOWN, &onKeyDown);
    setCallback(CB_KEY_UP, &onKeyUp);
    setCallback(CB_MOUSE_MOVE, &onMouseMove);
    setCallback(CB_LOOP_END, &onLoopEnd);
    setCallback(CB_CLOSE, &onClose);
    setCallback(CB_DEACTIVATE, &onDeactivate);
    setCallback(CB_ACTIVATE, &onActivate);
    if (engineInitialise(u"Nonograms") < 0) {
        // A failed engine start still shuts the application down, and loadFailed picks which
        // failure code is returned.
        app().shutdown();
        engineShutdown();
        return app().loadFailed() ? KR_LOAD_ERROR : KR_START_FAILED;
    }
    engineSetClearColor(CLEAR_COLOR);
    engineRunLoop();
    return app().loadFailed() ? KR_LOAD_ERROR : KR_NORMAL_END;
}

}  // namespace nonograms
