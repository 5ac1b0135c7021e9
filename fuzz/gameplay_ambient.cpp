// The play scene's ambient and control files from untrusted bytes: the field
// view reads the document as its ambient file over a fixed field, and each
// control reads it as its own file. Whatever loads is shown, updated, fed
// pointer input and events, and drawn; a load that succeeds must leave only
// numbers that can be drawn, and one that fails must say why.

#include "engine/core/KCListenerList.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KKeyStates.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcControl_ButtonHint.h"
#include "game/gameplay/gcControl_ButtonPause.h"
#include "game/gameplay/gcControl_ButtonResetSelection.h"
#include "game/gameplay/gcControl_ButtonStore.h"
#include "game/gameplay/gcControl_CheckMode.h"
#include "game/gameplay/gcFieldView.h"
#include "game/puzzle/gcFieldLayout.h"

#include <cstdint>
#include <cstdlib>

using namespace nonograms;

namespace {

// Installs the recording device and the input state as the engine's globals. It is held as a
// function-local static, so the addresses handed to the engine stay valid for the whole run. The
// frame delta is one thirtieth of a second, so updates move time forward.
struct Services {
    Services() {
        KAD::setGraphicsDevice(&device);
        KAD::setInputState(&input);
        KAD::gFrameDelta = 1.0f / 30.0f;
    }
    KAD::KCRecordingDevice device;
    KAD::KS_INPUT input;
};

// The field is fixed at 15 by 10 cells of 24 pixels in 5 by 5 blocks. computeGeometry runs after
// every field is set, so the derived geometry matches them. The layout is built once and shared by
// every input.
gcFieldLayout fieldLayout() {
    gcFieldLayout layout;
    layout.elSize = {24, 24};
    layout.grid = {15, 10};
    layout.block = {5, 5};
    layout.shiftBlock = {-2, -2};
    layout.position = {512, 384};
    layout.computeGeometry();
    return layout;
}

void exerciseView(const pugi::xml_node& root, const gcFieldLayout& layout) {
    gcFieldView view;
    KAD::KCListenerList events;
    events.add(&view);
    const bool loaded = view.load(root, layout);
    // A load must succeed exactly when it reports no problem. A success with a reason, or a
    // failure without one, aborts.
    if (loaded != view.problem().empty()) std::abort();
    if (!loaded) return;
    const int slots = view.errorPanel().slotCount();
    // Any loaded error panel must have between one and kMaxSlots slots, whatever the document
    // says.
    if (slots < 1 || slots > gcErrorPanel::kMaxSlots) std::abort();
    view.prepareVisuals();
    view.setErrorLimit(3);
    gcElement cells[4];
    // Four wrong openings against an error limit of three drive the panel one past its allowance.
    for (gcElement& cell : cells) events.notifyAll(gcGameEvent::CELL_OPENED_WRONG, &cell);
    events.notifyAll(gcGameEvent::SELECTION_CHANGED, &cells[0], GEElement::FILL);
    view.update(1.0f);
    // The undo names the first and the last of the four cells that were opened wrong.
    events.notifyAll(gcGameEvent::MOVE_UNDONE, gcCellList{&cells[0], &cells[3]});
    view.drawBase();
    view.drawOverlay();
    view.releaseVisuals();
}

// Each control is checked like the view: load and problem must agree, and only a loaded control is
// registered, shown and driven.
void exerciseControl(gcControl_Base& control, const pugi::xml_node& root, KAD::KS_INPUT& input) {
    const bool loaded = control.load(root);
    if (loaded != control.problem().empty()) std::abort();
    if (!loaded) return;
    KAD::KCListenerList events;
    events.add(&control);
    control.controlShow();
    gcElement cell;
    events.notifyAll(gcGameEvent::SELECTION_FIRST_CELL, &cell, GEElement::FILL);
    for (int i = 0; i < 3; ++i) {
        // The three pointer positions are (100, 100), (500, 400) and (900, 700), so they cross
        // different parts of the screen.
        KAD::moveMouse(input, 100 + 400 * i, 100 + 300 * i);
        control.onPointerMove();
        KAD::pressKey(input, KAD::VK_LBUTTON);
        control.onPointerPress(KAD::VK_LBUTTON);
        // The key states are aged after the press and again after the release, so each change sits
        // in its own input frame.
        KAD::ageKeyStates(input);
        KAD::releaseKey(input, KAD::VK_LBUTTON);
        control.onPointerRelease(KAD::VK_LBUTTON);
        KAD::ageKeyStates(input);
        control.controlUpdate();
        control.controlDraw();
    }
    // The level-start event comes after the input and before the control is hidden.
    events.notifyAll(gcGameEvent::LEVEL_STARTED);
    control.controlHide();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Services services;
    // Both the services and the layout are made on the first input and kept for all later ones.
    static const gcFieldLayout layout = fieldLayout();
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const pugi::xml_node root = document.document_element();
    exerciseView(root, layout);
    gcControl_ButtonHint hint;
    gcControl_ButtonStore store;
    gcControl_ButtonPause pause;
    gcControl_ButtonResetSelection reset;
    gcControl_CheckMode checkMode;
    // Each of the five controls reads the same document element as its own file.
    for (gcControl_Base* control : {static_cast<gcControl_Base*>(&hint), static_cast<gcControl_Base*>(&store),
                                    static_cast<gcControl_Base*>(&pause), static_cast<gcControl_Base*>(&reset),
                                    static_cast<gcControl_Base*>(&checkMode)})
        exerciseControl(*control, root, services.input);
    hint.setCount(0);
    store.setCount(0);
    // The record is cleared on every input, so it does not grow over the run.
    services.device.clearRecord();
    return 0;
}
