// CPU cost of one frame of a layout of 200 basic widgets (buttons with
// labels' worth of panels, checkboxes, switches, images and framed panels):
// the update pass, one pointer-moved pass and the draw submission to the
// recording device, batching included. Target: under 0.2 ms.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/gui/KCGuiLayout.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KKeyStates.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <map>
#include <string>

namespace {

using namespace KAD;

// Every name is one blank texture, made on first use and kept.
class BlankTextures : public KITextureSource {
public:
    explicit BlankTextures(KIGraphicsDevice& device) : device_(device) {}
    KS_TEXTURE* acquire(const std::string& name) override {
        KS_TEXTURE*& texture = made_[name];
        if (texture == nullptr) texture = device_.createBlankTexture(160, 32);
        return texture;
    }
    void release(KS_TEXTURE*) override {}

private:
    KIGraphicsDevice& device_;
    std::map<std::string, KS_TEXTURE*> made_;
};

// Forty of each of five kinds on a 20 x 10 grid.
std::string twoHundredWidgets() {
    const char* kinds[][2] = {
        {"BUTTON5", R"(TEXTURE="button")"},
        {"CHECKBOX", R"(TEXTURE="checkbox")"},
        {"CHECKBOX_IOS", R"(TX_PANEL="switch" TX_BTN="knob")"},
        {"IMAGE", R"(TEXTURE="image")"},
        {"PANEL9",
         R"(TX_1_1="c" TX_1_2="e" TX_1_3="c" TX_2_1="e" TX_2_2="m" TX_2_3="e" TX_3_1="c" TX_3_2="e" TX_3_3="c")"},
    };
    std::string xml = "<GUI>";
    for (int i = 0; i < 200; ++i) {
        const std::string name = kinds[i % 5][0];
        xml += "<" + name + " ID=\"" + std::to_string(i + 1) + "\" " + kinds[i % 5][1] + "><POSITION>" +
               std::to_string(30 + (i % 20) * 50) + " " + std::to_string(40 + (i / 20) * 70) + "</POSITION></" + name +
               ">";
    }
    return xml + "</GUI>";
}

void BM_GuiFrame200Widgets(benchmark::State& state) {
    KCRecordingDevice device;
    BlankTextures textures(device);
    KS_INPUT input;
    setGraphicsDevice(&device);
    setTextureSource(&textures);
    setInputState(&input);
    pugi::xml_document document;
    document.load_string(twoHundredWidgets().c_str());
    KCGuiLayout layout;
    layout.load(document.child("GUI"));
    layout.open();
    if (layout.root().children().size() != 200) state.SkipWithError("the layout did not build 200 widgets");
    gFrameDelta = 1.0f / 60.0f;
    int frame = 0;
    for (auto _ : state) {
        moveMouse(input, (frame * 37) % 1024, (frame * 23) % 768);
        ++frame;
        layout.update();
        benchmark::DoNotOptimize(layout.pointerMoved());
        layout.draw();
        device.flush();
        device.clearRecord();
    }
    layout.close();
    setInputState(nullptr);
    setTextureSource(nullptr);
    setGraphicsDevice(nullptr);
    gFrameDelta = 0.0f;
}
BENCHMARK(BM_GuiFrame200Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
