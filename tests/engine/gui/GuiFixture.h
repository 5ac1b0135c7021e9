#pragma once
// A recording device, named blank textures and an input state the tests
// drive: pointer moves and left-button presses go through the same key-state
// rules the engine's event pump uses.

#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KCGuiLayout.h"
#include "engine/platform/KKeyStates.h"
#include "tests/engine/graphics/GraphicsFixture.h"

#include <pugixml.hpp>

namespace KAD::test {

class GuiTest : public GraphicsTest {
protected:
    GuiTest() { setInputState(&input); }
    ~GuiTest() override { setInputState(nullptr); }

    // A new step: pressed and released states age, as each update begins.
    void step() { ageKeyStates(input); }
    void pointTo(int x, int y) { moveMouse(input, x, y); }
    void pressLeft() {
        step();
        pressKey(input, VK_LBUTTON);
    }
    void releaseLeft() {
        step();
        releaseKey(input, VK_LBUTTON);
    }
    // Loads a layout from text; the document must outlive nothing.
    void loadLayout(KCGuiLayout& layout, const char* xml) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml));
        layout.load(doc.child("GUI"));
    }

    KS_INPUT input;
};

}  // namespace KAD::test
