// GUI layouts from untrusted bytes: any document builds a tree (skipping
// what it cannot use), opens, takes pointer and button input, updates,
// draws and closes. Nothing may crash or hang, and closing must give back
// every texture that opening took.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/gui/KCGuiLayout.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KKeyStates.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace KAD;

namespace {

// Names give textures of sizes that follow their text, so that widgets get
// uneven, sometimes zero, sizes; the references are counted.
class CountedNames : public KITextureSource {
public:
    explicit CountedNames(KCRecordingDevice& device) : device_(device) {}
    KS_TEXTURE* acquire(const std::string& name) override {
        if (name.empty()) return nullptr;
        ++held;
        return device_.createBlankTexture(static_cast<int>(name.size() * 7 % 300),
                                          static_cast<int>(static_cast<unsigned char>(name[0]) % 90));
    }
    void release(KS_TEXTURE* texture) override {
        --held;
        device_.releaseTexture(texture);
    }
    int held = 0;

private:
    KCRecordingDevice& device_;
};

struct Harness {
    KCRecordingDevice recorder;
    CountedNames names{recorder};
    KS_INPUT input;
    Harness() {
        setGraphicsDevice(&recorder);
        setTextureSource(&names);
        setInputState(&input);
    }
};

Harness& harness() {
    static Harness h;
    return h;
}

void inputStep(Harness& h, int x, int y, KCGuiLayout& layout) {
    ageKeyStates(h.input);
    moveMouse(h.input, x, y);
    layout.pointerMoved();
    pressKey(h.input, VK_LBUTTON);
    layout.buttonPressed();
    moveMouse(h.input, x + 13, y - 7);
    layout.pointerMoved();
    ageKeyStates(h.input);
    releaseKey(h.input, VK_LBUTTON);
    layout.buttonReleased();
    layout.update();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& h = harness();
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    {
        KCGuiLayout layout;
        layout.load(document.child("GUI"));
        layout.open();
        gFrameDelta = 0.05f;
        for (const KC_GUI_OBJECT* object : layout.root().children()) {
            const glm::vec3 p = object->transform.position;
            inputStep(h, static_cast<int>(p.x), static_cast<int>(p.y), layout);
        }
        inputStep(h, 0, 0, layout);
        layout.draw();
        layout.root().setAlphaTree(0.5f);
        layout.close();
        layout.draw();
        if (h.names.held != 0) std::abort();  // a texture outlived its layout's close
    }
    h.recorder.flush();
    h.recorder.clearRecord();
    gFrameDelta = 0.0f;
    return 0;
}
