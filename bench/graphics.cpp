// CPU cost of one frame of drawing through the batcher of the recording
// device: 2,000 animated sprites, 2,000 characters of text and 1,000
// particles, each updated and drawn once.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/KC_FONT_MESH.h"
#include "engine/graphics/KC_PARTICLE_SYSTEM.h"
#include "engine/platform/KCRecordingDevice.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KAD;

// Printable ASCII in a 16 x 6 grid of 16-pixel cells on a 256 x 128 page.
std::string asciiFont() {
    // Char ids run from 32 to 127 with cell = c - 32, x = cell % 16 * 16 and y = cell / 16 * 16.
    // Example: 'A' (65) is cell 33, at x 16, y 32.
    std::string xml =
        R"(<font><info face="bench"/><common lineHeight="18" base="14" scaleW="256" scaleH="128"/><chars>)";
    for (int c = 32; c < 128; ++c) {
        const int cell = c - 32;
        xml += "<char id=\"" + std::to_string(c) + "\" x=\"" + std::to_string(cell % 16 * 16) + "\" y=\"" +
               std::to_string(cell / 16 * 16) +
               "\" width=\"12\" height=\"16\" xoffset=\"1\" yoffset=\"0\" xadvance=\"11\"/>";
    }
    // The one kerning pair, 65 then 86 ('A' then 'V'), is hit by every "AVATAR" drawn in run().
    return xml + R"(</chars><kernings><kerning first="65" second="86" amount="-2"/></kernings></font>)";
}

class Frame {
public:
    Frame() {
        setGraphicsDevice(&device_);
        KS_TEXTURE* sheet = device_.createBlankTexture(256, 256);
        // All 2000 sprites share one sheet, 50 per row with 20 px spacing and 18 px rows. Example:
        // i = 120 sits at (400, 36).
        for (int i = 0; i < 2000; ++i) {
            auto anim = std::make_unique<G_ANIMATION>();
            anim->setTexture(sheet);
            anim->setGrid(4, 4);
            anim->setFrameCount(16);
            anim->fps = 12.0f;
            anim->transform->position = {static_cast<float>(i % 50 * 20), static_cast<float>(i / 50 * 18), 0.0f};
            anim->start();
            sprites_.push_back(std::move(anim));
        }
        fontDoc_.load_string(asciiFont().c_str());
        font_.load(fontDoc_.child("font"), device_.createBlankTexture(256, 128), 100);
        particles_ = std::make_unique<KC_PARTICLE_SYSTEM>(device_.createBlankTexture(16, 16));
        particles_->maxCount = 1000;
        // The particle settings and 1000 warm-up updates at 1/60 s are done before timing; the
        // reported particles counter shows how many are actually live.
        particles_->setFrequency(1e6f);
        particles_->particleTemplate.lifetime = 1e6f;
        particles_->start();
        // Set before the warm-up updates and left at 1/60 for the timed frames.
        gFrameDelta = 1.0f / 60.0f;
        for (int i = 0; i < 1000; ++i) particles_->update();
    }
    ~Frame() { setGraphicsDevice(nullptr); }

    void run() {
        for (auto& s : sprites_) {
            s->update();
            s->draw();
        }
        // There are 20 lines, 20 px apart, each 100 characters long: 2000 characters per frame.
        for (int line = 0; line < 20; ++line) {
            font_.drawText(10.0f, static_cast<float>(line * 20),
                           u"AVATAR quick brown fox jumps over the lazy dog 0123456789 AVATAR quick brown fox jumps "
                           u"over the dog.");
        }
        particles_->update();
        particles_->draw();
        device_.flush();
        // Flush, then clear, so every frame starts from an empty record.
        device_.clearRecord();
    }
    int particles() const { return particles_->liveCount(); }

private:
    KCRecordingDevice device_;
    std::vector<std::unique_ptr<G_ANIMATION>> sprites_;
    pugi::xml_document fontDoc_;
    KC_FONT_MESH font_;
    std::unique_ptr<KC_PARTICLE_SYSTEM> particles_;
};

void BM_GraphicsFrame(benchmark::State& state) {
    // Built once, outside the timed loop.
    Frame frame;
    for (auto _ : state) frame.run();
    state.counters["particles"] = frame.particles();
}
BENCHMARK(BM_GraphicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
