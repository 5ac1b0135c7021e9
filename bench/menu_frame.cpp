// CPU cost of one frame (update and draw through the batcher of the
// recording device) of the menus as the game shows them: the built data
// and windows loaded the way the game loads them, then the title screen
// with its windows, and the packs screen while its grid turns a page.

#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KCPages.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KS_INPUT.h"
#include "engine/resources/KCResourceCache.h"
#include "game/app/gcApplicationContext.h"
#include "game/app/gcGameLoad.h"
#include "game/app/gcSettings.h"
#include "game/gameplay/gcGameplay.h"
#include "game/screens/gcWindowFactory.h"
#include "game/screens/gcWindow_Pack.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace nonograms;

namespace {

using namespace KAD;

// Frames for a screen's windows to finish showing.
constexpr int SETTLE_FRAMES = 180;
constexpr float SLIDE_DISTANCE = 512.0f;

class Menus {
public:
    Menus() {
        setGraphicsDevice(&device_);
        setResourceCache(&cache_);
        setInputState(&input_);
        ok_ = start();
    }
    ~Menus() {
        if (context_->game) {
            context_->game->shutdown(false);
            context_->fonts.clear();
            context_->windows.clear();
            context_->game->progression().packs().unloadPacks(cache_);
        }
        context_.reset();
        settings_.reset();
        cache_.collect();
        setInputState(nullptr);
        setResourceCache(nullptr);
        setGraphicsDevice(nullptr);
        std::filesystem::remove_all(userFolder_);
    }
    bool ok() const { return ok_; }
    gcGame& game() { return *context_->game; }

    void frame() {
        gFrameDelta = 1.0f / 60.0f;
        context_->game->update();
        context_->game->draw();
        device_.flush();
        quads_ = 0;
        for (const KS_RECORDED_BATCH& batch : device_.batches()) quads_ += static_cast<int>(batch.vertices.size() / 4);
        batches_ = static_cast<int>(device_.batches().size());
        device_.clearRecord();
    }
    void settle() {
        for (int i = 0; i < SETTLE_FRAMES; ++i) frame();
    }
    void count(benchmark::State& state) const {
        state.counters["quads"] = quads_;
        state.counters["batches"] = batches_;
    }

private:
    // The game's own load, both shares on this thread, and its first start.
    bool start() {
        gcSettingsEnvironment environment;
        environment.userDataRoot = userFolder_.string();
        environment.readLocale = false;
        if (!settings_->load(cache_, environment).ok()) return false;
        gcInstallWindowFactory(context_->windows);
        context_->game = std::make_unique<gcGame>(
            gcGameServices{*settings_, context_->windows, context_->sounds, context_->events, context_->fonts},
            std::make_unique<gcGameplay>());
        gcGameLoad load(*settings_, *context_);
        if (load.loadData([] { return false; }) != 1 || !load.loadWindows()) return false;
        load.prepareWindows();
        gcGame& game = *context_->game;
        game.progression().ensurePlayer();
        game.applyPlayer();
        for (const auto& window : context_->windows.windows()) window->refresh();
        game.returnToTitle();
        settle();
        return true;
    }

    KCRecordingDevice device_;
    KS_INPUT input_;
    std::filesystem::path userFolder_ = std::filesystem::temp_directory_path() / "bench-menu-frame";
    KCResourceCache cache_{KAD_BIN_DIR "/Resources/", &device_, nullptr};
    std::unique_ptr<gcSettings> settings_ = std::make_unique<gcSettings>();
    std::unique_ptr<gcApplicationContext> context_ = std::make_unique<gcApplicationContext>();
    bool ok_ = false;
    int quads_ = 0;
    int batches_ = 0;
};

void BM_TitleFrame(benchmark::State& state) {
    Menus menus;
    if (!menus.ok()) {
        state.SkipWithError("the built game data could not be loaded");
        return;
    }
    if (menus.game().windowManager().findShownWindow("Title") == nullptr) {
        state.SkipWithError("the title is not shown");
        return;
    }
    for (auto _ : state) menus.frame();
    menus.count(state);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

// The shipped packs fit on one page of the grid, so a turn is made the way
// a drag let go before the turn distance makes it: the content, half a
// screen off its page, slides back. Every timed frame but the one that
// starts a slide moves the grid; the work is a turn's.
void BM_PacksPageTurnFrame(benchmark::State& state) {
    Menus menus;
    if (!menus.ok()) {
        state.SkipWithError("the built game data could not be loaded");
        return;
    }
    menus.game().showScreen(gcScreen::PACKS, true);
    menus.settle();
    auto* packs = dynamic_cast<gcWindow_Pack*>(menus.game().windowManager().findShownWindow("Packs"));
    KCPages* grid = packs != nullptr ? packs->grid() : nullptr;
    if (grid == nullptr || grid->items().empty()) {
        state.SkipWithError("the packs screen shows no grid of packs");
        return;
    }
    for (auto _ : state) {
        if (!grid->slideEffect().sliding()) {
            grid->content.position.x += SLIDE_DISTANCE;
            grid->slideEffect().goToPage(grid->currentPage());
        }
        menus.frame();
    }
    menus.count(state);
}
BENCHMARK(BM_PacksPageTurnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
