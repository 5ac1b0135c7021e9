// CPU cost of one frame of the play scene through the batcher of the
// recording device: a 25 x 20 level of the built packs in play, half its
// picture open, two wrong cells on the error panel, bonus money flying and
// a cell effect running over the picture; one update and one draw.

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/core/KCListenerList.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/gameplay/gcGameplay.h"
#include "game/progression/gcProgression.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace nonograms;

namespace {

using namespace KAD;

// What the scene asks of the game, from the built data.
class BenchGame : public gcGameAccess, public gcProgressionHost {
public:
    // The progression prototype's items are set here, before Scene::start calls loadPlayers.
    explicit BenchGame(const std::string& saveFolder)
        : progression_(gcProgressionSettings{saveFolder, true, false, false}, *this) {
        progression_.prototype().items = {{"error", 6}};
    }
    // The accessors return members, which Scene fills through game_.
    gcProgression& progression() override { return progression_; }
    KCWindowManager& windowManager() override { return windows_; }
    KCSoundCatalogue& sounds() override { return sounds_; }
    const KCFontRegistry& fonts() override { return fontRegistry; }
    // edition() and gameSettings() hand out the same settings_ map.
    const KCPropertyMap& edition() override { return settings_; }
    KCPropertyMap& gameSettings() override { return settings_; }
    const KCPropertyMap& gameplayFiles() override { return files; }
    KCListenerList& events() override { return events_; }
    // The remaining hooks do nothing, or report a level that is playing, started and without
    // hints.
    void openWindow(const std::string&) override {}
    void closeWindow(const std::string&) override {}
    void sendMessage(const std::string&) override {}
    void trophyAwarded(const G_TROPHY&) override {}
    void playerChanged(gcPlayer*) override {}
    void showScreen(gcScreen, bool) override {}
    void returnToTitle() override {}
    bool startLevel(const std::string&) override { return true; }
    void returnToMenus() override {}
    void showPackCompleted() override {}
    void showAfterTutorial() override {}
    void startTutorial(const std::string&) override {}
    void takeHeart() override {}
    bool levelPlaying() override { return true; }
    int levelHints() override { return 0; }

    // These are public so Scene can load fonts and gameplay files into them directly.
    KCFontRegistry fontRegistry;
    KCPropertyMap files;

private:
    gcProgression progression_;
    KCWindowManager windows_;
    KCSoundCatalogue sounds_;
    KCListenerList events_;
    KCPropertyMap settings_;
};

class Scene {
public:
    Scene() {
        // The globals are set before any mount or load that uses them, and setGameAccess comes
        // before start() builds the scene.
        setGraphicsDevice(&device_);
        setResourceCache(&cache_);
        // The references below name one of these repositories, then a file name after a space.
        for (const char* repository : {"data/share/font", "data/share/boot", "data/share/gameplay",
                                       "data/share/main/other", "data/share/image/backgrounds"})
            cache_.mount(repository);
        game_.fontRegistry.load("data/share/font fonts.xml");
        setGameAccess(&game_);
        // When ok_ is false, scene_ may be null; BM_GameplayFrame checks ok() before calling
        // frame().
        ok_ = start();
    }
    ~Scene() {
        // The scene goes first, while the cache and globals it used are still set. The globals are
        // then cleared in reverse order, and the save folder is deleted.
        scene_.reset();
        game_.progression().packs().unloadPacks(cache_);
        game_.fontRegistry.clear();
        setGameAccess(nullptr);
        setResourceCache(nullptr);
        setGraphicsDevice(nullptr);
        std::filesystem::remove_all(saveFolder_);
    }
    bool ok() const { return ok_; }

    void frame() {
        // A fixed 1/60 s step makes each frame's simulated work the same.
        gFrameDelta = 1.0f / 60.0f;
        scene_->update();
        scene_->draw();
        // Flushing records the last open batch so it is counted.
        device_.flush();
        quads_ = 0;
        // There are four vertices per quad, so a batch of 400 vertices counts as 100 quads.
        for (const KS_RECORDED_BATCH& batch : device_.batches()) quads_ += static_cast<int>(batch.vertices.size() / 4);
        // Clearing the record keeps it from growing across frames.
        device_.clearRecord();
    }
    int quads() const { return quads_; }

private:
    bool start() {
        // If gameplay.xml cannot be acquired, files stays empty and loading carries on.
        if (pugi::xml_document* files = cache_.acquireXml("data/share/main/other gameplay.xml")) {
            game_.files.load(files->first_child());
            cache_.release(files);
        }
        std::string error;
        gcProgression& progression = game_.progression();
        // Any failure here makes start() return false; the error text is not used.
        if (!progression.packs().loadPacks(cache_, "pack.xml", "", nullptr, error)) return false;
        progression.loadPlayers();
        const KCPack* pack = progression.packs().findPack("pack06");
        if (pack == nullptr || pack->levels.empty()) return false;
        const KCLevel& level = *pack->levels.front();
        progression.packs().selectLevel(level.property(gcLevelKey::NAME).asString);
        scene_ = std::make_unique<gcGameplay>();
        // loadShared must succeed before loadLevel runs, because of short-circuiting.
        if (!scene_->loadShared() || !scene_->loadLevel(level.property(gcLevelKey::PATH).asString)) return false;
        scene_->prepare();
        busy();
        return true;
    }

    // Half the picture open, two empty cells filled by mistake, and the
    // picture sparkling, with the bonus money of the opened cells in flight.
    void busy() {
        gcProcess& process = scene_->process();
        const gcCellList& picture = process.cells(CELLS_FILLED);
        // Half rounds down: 101 filled cells open the first 50.
        for (std::size_t i = 0; i < picture.size() / 2; ++i) {
            process.setBonus(picture[i]->col, picture[i]->row);
            process.beginSelectionAt(GEElement::FILL, picture[i]->col, picture[i]->row, false);
            process.applySelection(GEElement::FILL, false);
        }
        int wrong = 0;
        for (const gcElement* cell : process.cells(CELLS_ALL)) {
            // Cells of type FILL are skipped. Once two others are filled, wrong == 2 skips the
            // rest of the loop.
            if (cell->type == GEElement::FILL || wrong == 2) continue;
            process.beginSelectionAt(GEElement::FILL, cell->col, cell->row, false);
            process.applySelection(GEElement::FILL, false);
            ++wrong;
        }
        // Ten frames move on what the fills started before the cell effect begins.
        for (int i = 0; i < 10; ++i) frame();
        process.startCellEffect(gcCellEffect::LINE, CELLS_FILLED, 600.0f, 0.0f, 0.0f, "end_level");
    }

    KCRecordingDevice device_;
    // Declared before game_, which is built from it; members are initialised in declaration order.
    std::string saveFolder_ = (std::filesystem::temp_directory_path() / "bench-gameplay-frame").string() + "/";
    // Declared after device_, which it is given.
    KCResourceCache cache_{KAD_BIN_DIR "/Resources/", &device_, nullptr};
    BenchGame game_{saveFolder_};
    std::unique_ptr<gcGameplay> scene_;
    bool ok_ = false;
    int quads_ = 0;
};

void BM_GameplayFrame(benchmark::State& state) {
    // The scene is built once, outside the timed loop; the quads counter comes from the last
    // frame.
    Scene scene;
    if (!scene.ok()) {
        state.SkipWithError("the first level of pack06 or the gameplay data could not be loaded");
        return;
    }
    for (auto _ : state) scene.frame();
    state.counters["quads"] = scene.quads();
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
