// CPU cost of one frame of a GUI layout of 200 widgets: the update pass, one
// pointer-moved pass and the draw submission to the recording device,
// batching included. One layout holds the basic widgets (buttons, checkboxes,
// switches, images, framed panels), the other the lists, edit lines, sliders
// and progress bars. Target: under 0.2 ms each.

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

// Every name is one blank texture of the given size, made on first use and kept.
class BlankTextures : public KITextureSource {
public:
    BlankTextures(KIGraphicsDevice& device, int width, int height) : device_(device), width_(width), height_(height) {}
    KS_TEXTURE* acquire(const std::string& name) override {
        KS_TEXTURE*& texture = made_[name];
        if (texture == nullptr) texture = device_.createBlankTexture(width_, height_);
        return texture;
    }
    void release(KS_TEXTURE*) override {}

private:
    KIGraphicsDevice& device_;
    int width_, height_;
    std::map<std::string, KS_TEXTURE*> made_;
};

// Forty of each of five basic kinds on a 20 x 10 grid.
std::string basicWidgets() {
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

std::string valueWidget(int i) {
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

// Forty of each of the five value widgets on a 10 x 20 grid.
std::string valueWidgets() {
    std::string xml = "<GUI>";
    for (int i = 0; i < 200; ++i) xml += valueWidget(i);
    return xml + "</GUI>";
}

void runFrames(benchmark::State& state, const std::string& xml, int textureWidth, int textureHeight) {
    KCRecordingDevice device;
    BlankTextures textures(device, textureWidth, textureHeight);
    KS_INPUT input;
    setGraphicsDevice(&device);
    setTextureSource(&textures);
    setInputState(&input);
    pugi::xml_document document;
    document.load_string(xml.c_str());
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

void BM_GuiFrame200BasicWidgets(benchmark::State& state) { runFrames(state, basicWidgets(), 160, 32); }
BENCHMARK(BM_GuiFrame200BasicWidgets)->Unit(benchmark::kMicrosecond);

void BM_GuiFrame200ValueWidgets(benchmark::State& state) { runFrames(state, valueWidgets(), 416, 48); }
BENCHMARK(BM_GuiFrame200ValueWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
