// CPU cost of one update and one draw of the play field through the batcher
// of the recording device: the 20 x 20 demo level with its game data, every
// cell open (so every clue crossed) and a selection of 20 cells with its
// count, the busiest the field gets.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/resources/KCResourceCache.h"
#include "game/puzzle/gcProcess.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace nonograms;

namespace {

using namespace KAD;

class Field {
public:
    Field() {
        // The device and cache globals are set before mounting and loading, and ok_ records
        // whether the level is ready.
        setGraphicsDevice(&device_);
        setResourceCache(&cache_);
        for (const char* repository : {"data/share/font", "data/share/gameplay", "data/share/levels/demo"})
            cache_.mount(repository);
        fonts_.load("data/share/font fonts.xml");
        ok_ = loadLevel("data/share/levels/demo 6-tree.xml");
    }
    ~Field() {
        // The field is reset before the fonts it was prepared with are cleared.
        process_.resetField();
        fonts_.clear();
        setResourceCache(nullptr);
        setGraphicsDevice(nullptr);
    }
    bool ok() const { return ok_; }

    void run() {
        // Uses the 1/60 s delta that loadLevel set.
        process_.update(gFrameDelta);
        process_.draw();
        device_.flush();
        quads_ = 0;
        // Four vertices per quad, counted after the flush so the last batch is included.
        for (const KS_RECORDED_BATCH& batch : device_.batches()) quads_ += static_cast<int>(batch.vertices.size() / 4);
        device_.clearRecord();
    }
    int quads() const { return quads_; }

private:
    bool loadLevel(const std::string& reference) {
        pugi::xml_document* effects = cache_.acquireXml("data/share/gameplay effects.xml");
        pugi::xml_document* numbers = cache_.acquireXml("data/share/gameplay numbers.xml");
        pugi::xml_document* document = cache_.acquireXml(reference);
        gcLevelFile level;
        // Success requires all three documents, and both effects_.load and gcLevelFile::read must
        // return something empty. Short-circuiting means the level is not read if the effects
        // fail.
        const bool read = effects != nullptr && numbers != nullptr && document != nullptr &&
                          effects_.load(effects->first_child(), fonts_).empty() &&
                          gcLevelFile::read(document->first_child(), level).empty();
        if (read) {
            process_.loadCells(level);
            process_.loadClueViews(numbers->first_child());
            process_.prepareVisuals(effects_, fonts_);
            // Opening every cell by hint leaves every clue crossed.
            for (gcElement* cell : process_.cells(CELLS_ALL)) process_.openByHint(cell->col, cell->row);
            gFrameDelta = 1.0f / 60.0f;
            // One update runs after the cells open and before the selection starts.
            process_.update(gFrameDelta);
            process_.beginSelectionAt(GEElement::FILL, 0, 0, true);
            // The selection runs from (0,0) to (grid.x - 1, 0), the whole first row: 20 cells on
            // the 20-wide demo level.
            process_.extendSelectionTo(GEElement::FILL, level.layout.grid.x - 1, 0, true);
        }
        // Every document that was acquired is released, whether or not the read succeeded.
        for (pugi::xml_document* loaded : {effects, numbers, document}) {
            if (loaded != nullptr) cache_.release(loaded);
        }
        return read;
    }

    KCRecordingDevice device_;
    KCResourceCache cache_{KAD_BIN_DIR "/Resources/", &device_, nullptr};
    KCFontRegistry fonts_;
    gcEffectResources effects_;
    // Declared last, so it is destroyed before effects_ and fonts_.
    gcProcess process_;
    int quads_ = 0;
    bool ok_ = false;
};

void BM_PuzzleField(benchmark::State& state) {
    // The field is built once, outside the timed loop; the quads counter comes from the last run.
    Field field;
    if (!field.ok()) {
        state.SkipWithError("the game data in " KAD_BIN_DIR "/Resources could not be read");
        return;
    }
    for (auto _ : state) field.run();
    state.counters["quads"] = field.quads();
}
BENCHMARK(BM_PuzzleField)->Unit(benchmark::kMicrosecond);

}  // namespace
