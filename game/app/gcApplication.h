#pragma once
// The game application: the handlers it puts into the engine's callback
// table and what they do. Start-up reads the settings, then shows the
// loading screen while a loader thread reads the profiles, packs, sounds,
// trophies and store; the main thread then loads what needs the window or
// the graphics device (fonts, the pointer, the windows) and the first start
// opens the title. Every frame of the running game goes to the game object.
// Losing the focus pauses and saves; the end saves, waits for the loader
// thread if it still runs, and takes everything down in order.
//
// "-level REF" (a level reference, or PACK:N) starts that level straight
// after loading; "-autoplay" (or "-autoplay fast", or "-autoplay all" for
// every level in turn) plays levels by the automatic player, whose input
// takes the window's path.

#include "game/app/gcApplicationContext.h"
#include "game/app/gcAutoplayInput.h"
#include "game/app/gcGameLoad.h"
#include "game/app/gcLoaderScreen.h"
#include "game/app/gcSettings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace nonograms {

class gcApplication {
public:
    enum class State { LOADING, RUNNING };

    // The one application, made on first use.
    static gcApplication& instance();

    std::int32_t init();
    void render();
    void keyDown(int code);
    void keyUp(int code);
    void mouseMove();
    void deactivate();
    void activate();
    void shutdown();

    State state() const { return state_; }
    bool paused() const { return paused_; }
    // Required data was missing or damaged: the program ends with the load-error status.
    bool loadFailed() const { return loadFailed_; }
    // Exists from the start of init to the end of shutdown.
    gcSettings* settings() { return settings_.get(); }
    gcApplicationContext* context() { return context_.get(); }

private:
    // Main thread, once the loader thread has ended.
    void finishLoading();
    void firstStart();
    void stopWithLoadError(const std::string& reference);
    void startAutoplay(const gcGameplay& gameplay);

    std::unique_ptr<gcSettings> settings_;
    std::unique_ptr<gcApplicationContext> context_;
    std::unique_ptr<gcGameLoad> load_;
    std::unique_ptr<gcLoaderScreen> screen_;
    std::unique_ptr<gcAutoplayInput> autoplay_;  // with "-autoplay"
    State state_ = State::LOADING;
    bool paused_ = false;
    bool dataLoaded_ = false;  // the loader and the main thread's share both done
    bool loadFailed_ = false;
};

// CB_MAIN: installs the handlers, initialises the engine, runs the loop and
// returns the program's result: KR_NORMAL_END; KR_LOAD_ERROR when required
// data could not be loaded, after a message naming it; KR_START_FAILED for
// any other failed start.
std::int32_t gcApplicationMain(std::intptr_t);

}  // namespace nonograms
