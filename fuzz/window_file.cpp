// Window files from untrusted bytes: whatever the document says, the window
// is created (or refused), opened, clicked, updated, hidden during or after
// its show, released and deleted. Nothing may crash or hang, and once the
// window is released no texture it took may still be held.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KKeyStates.h"
#include "engine/windows/KCWindowManager.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace KAD;

namespace {

class CountedNames : public KITextureSource {
public:
    explicit CountedNames(KCRecordingDevice& device) : device_(device) {}
    KS_TEXTURE* acquire(const std::string& name) override {
        if (name.empty()) return nullptr;
        ++held;
        return device_.createBlankTexture(static_cast<int>(name.size() * 11 % 200) + 1,
                                          static_cast<int>(static_cast<unsigned char>(name[0]) % 60) + 1);
    }
    void release(KS_TEXTURE* texture) override {
        --held;
        device_.releaseTexture(texture);
    }
    int held = 0;

private:
    KCRecordingDevice& device_;
};

// Every click closes the window, the way a dialog's buttons do.
class FuzzWindow : public KCWindow {
public:
    void onCommand(int /*id*/) override {
        if (manager() != nullptr) manager()->closeWindow(name());
    }
};

struct Factory {
    std::unique_ptr<KCWindow> make(const std::string& /*type*/) { return std::make_unique<FuzzWindow>(); }
};

struct Harness {
    KCRecordingDevice recorder;
    CountedNames names{recorder};
    KS_INPUT input;
    Factory factory;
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

void click(Harness& h, KCWindowManager& manager, int x, int y) {
    ageKeyStates(h.input);
    moveMouse(h.input, x, y);
    manager.mouseMove();
    pressKey(h.input, VK_LBUTTON);
    manager.buttonDown(VK_LBUTTON);
    ageKeyStates(h.input);
    releaseKey(h.input, VK_LBUTTON);
    manager.buttonUp(VK_LBUTTON);
}

void run(KCWindowManager& manager, int frames) {
    for (int i = 0; i < frames; ++i) {
        manager.update();
        manager.render();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& h = harness();
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    {
        KCWindowManager manager;
        manager.setFallbackFactory({&h.factory, &Factory::make});
        KCWindow* window = manager.createWindow(document.first_child(), "fuzz");
        if (window != nullptr) {
            gFrameDelta = 0.05f;
            manager.openWindow(window->name(), size % 3 == 0);
            run(manager, 3);
            // Hidden in the middle of its show, shown again, then clicked
            // where its elements are likely to be.
            manager.closeWindow(window->name(), size % 2 == 0);
            manager.openWindow(window->name());
            run(manager, 20);
            for (const KC_GUI_OBJECT* object : window->gui().root().children()) {
                const glm::vec3 p = object->transform.position + window->transform().position;
                click(h, manager, static_cast<int>(p.x) + 2, static_cast<int>(p.y) + 2);
            }
            manager.releaseWindow(window->name());
            manager.closeWindow(window->name());
            run(manager, 40);
            manager.releaseWindow(window->name());
            if (!window->inTransition() && h.names.held != 0) std::abort();  // a texture outlived the release
        }
    }
    if (h.names.held != 0) std::abort();  // deleting the window must give back what it held
    h.recorder.flush();
    h.recorder.clearRecord();
    gFrameDelta = 0.0f;
    return 0;
}
