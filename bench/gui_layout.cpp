// CPU cost of one frame of a GUI layout of 200 widgets (edit lines, lists,
// sliders, simple sliders and progress bars in a grid of panels' worth of
// screen): the update pass, a pointer-moved pass and the draw submission to
// the recording device, including its batching.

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

// Every name is a blank texture of a fixed size, made once.
class BlankTextures : public KITextureSource {
public:
    explicit BlankTextures(KIGraphicsDevice& device) : device_(device) {}
    KS_TEXTURE* acquire(const std::string& name) override {
        KS_TEXTURE*& texture = made_[name];
        if (texture == nullptr) texture = device_.createBlankTexture(416, 48);
        return texture;
    }
    void release(KS_TEXTURE*) override {}

private:
    KIGraphicsDevice& device_;
    std::map<std::string, KS_TEXTURE*> made_;
};

std::string widget(int i) {
    const std::string id = " ID='" + std::to_string(i) + "'";
    const std::string at =
        "<POSITION>" + std::to_string(i % 10 * 100 + 50) + " " + std::to_string(i / 10 * 38 + 20) + "</POSITION>";
    switch (i % 5) {
        case 0:
            return "<LINEBOX" + id + " TEXTURE='line' FONT='f' FONT_TEXTURE='p'>" + at + "</LINEBOX>";
        case 1:
            return "<LISTBOX" + id + " LIST_TEXTURE='sel' PANEL_TEXTURE='panel' SLIDER12_TEXTURE='s' FONT='f' " +
                   "FONT_TEXTURE='p'><ITEMS><i>a</i><i>b</i></ITEMS>" + at + "</LISTBOX>";
        case 2:
            return "<SLIDER13" + id + " TEXTURE='slider' START='-30 0' END='30 0' STEP='5'>" + at + "</SLIDER13>";
        case 3:
            return "<SIMPLESLIDER" + id + " PROGRESS='track' RUNNER='runner'>" + at + "</SIMPLESLIDER>";
        default:
            return "<PROGRESS_BAR" + id + " TEXTURE='progress'>" + at + "</PROGRESS_BAR>";
    }
}

void BM_GuiLayoutFrame(benchmark::State& state) {
    KCRecordingDevice device;
    BlankTextures textures(device);
    KS_INPUT input;
    setGraphicsDevice(&device);
    setTextureSource(&textures);
    setInputState(&input);
    std::string xml = "<GUI>";
    for (int i = 0; i < 200; ++i) xml += widget(i);
    pugi::xml_document doc;
    doc.load_string((xml + "</GUI>").c_str());
    KCGuiLayout layout;
    layout.load(doc.child("GUI"));
    layout.open();
    gFrameDelta = 1.0f / 60.0f;
    int x = 0;
    for (auto _ : state) {
        moveMouse(input, x, 300);
        x = (x + 7) % 1024;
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
}
BENCHMARK(BM_GuiLayoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
