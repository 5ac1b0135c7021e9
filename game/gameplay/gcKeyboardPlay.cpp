#include "game/gameplay/gcKeyboardPlay.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KKeyStates.h"

#include <glm/common.hpp>

#include <cstdint>

namespace nonograms {

namespace {

using namespace KAD;

// The focus frame: a dark ring outside the cell and a gold one inside it, so
// it shows on paper, on ink and on the desk alike (the art's palette).
constexpr std::uint32_t FRAME_OUTER = 0xFF1F3460;
constexpr std::uint32_t FRAME_INNER = 0xFFE9B949;
constexpr float OUTER_WIDTH = 3.0f;
constexpr float INNER_WIDTH = 2.0f;

bool ctrlHeld() {
    const KS_INPUT* input = inputState();
    return input != nullptr && KAD::keyDown(input->keys[VK_CONTROL]);
}

glm::ivec2 arrowStep(int code) {
    switch (code) {
        case VK_LEFT:
            return {-1, 0};
        case VK_RIGHT:
            return {1, 0};
        case VK_UP:
            return {0, -1};
        case VK_DOWN:
            return {0, 1};
        default:
            return {0, 0};
    }
}

bool isArrow(int code) { return arrowStep(code) != glm::ivec2(0); }

// A ring of `width` pixels just inside the rectangle at `at` of `size`, in
// four bands of an untextured quad.
void drawRing(KC_QUAD& band, glm::vec2 at, glm::vec2 size, float width, std::uint32_t argb) {
    band.setColor(argb);
    band.drawPart(at.x, at.y, 0.0f, 0.0f, 1.0f, 1.0f, size.x, width);
    band.drawPart(at.x, at.y + size.y - width, 0.0f, 0.0f, 1.0f, 1.0f, size.x, width);
    band.drawPart(at.x, at.y + width, 0.0f, 0.0f, 1.0f, 1.0f, width, size.y - 2.0f * width);
    band.drawPart(at.x + size.x - width, at.y + width, 0.0f, 0.0f, 1.0f, 1.0f, width, size.y - 2.0f * width);
}

}  // namespace

gcKeyboardPlay::gcKeyboardPlay(gcProcess& process) : process_(process), band_(KS_QUAD_TEXTURE{}) {}

bool gcKeyboardPlay::keyDown(int code, bool inputAllowed) {
    if (!inputAllowed) return false;
    if (code == UNDO_KEY || (code == UNDO_LETTER && ctrlHeld())) {
        process_.undoCommand();
        return true;
    }
    if (isArrow(code)) return arrow(code);
    if (code == FILL_KEY || code == FILL_KEY_ALT || code == CROSS_KEY) return press(code);
    if (code == DROP_KEY && process_.isSelecting()) {
        heldKey_ = 0;
        process_.resetSelection(true);
        return true;
    }
    return false;
}

// A release the level cannot take now still ends the drag, without a move:
// left standing, the selection would be applied by some later release.
bool gcKeyboardPlay::keyUp(int code, bool inputAllowed) {
    if (code == heldKey_ && heldKey_ != 0) {
        heldKey_ = 0;
        if (inputAllowed)
            process_.applySelection(tool_, false);
        else
            process_.resetSelection(false);
        return true;
    }
    return isArrow(code) || code == FILL_KEY || code == FILL_KEY_ALT || code == CROSS_KEY || code == UNDO_KEY ||
           code == DROP_KEY;
}

void gcKeyboardPlay::pointerMoved() { shown_ = false; }

void gcKeyboardPlay::reset() {
    focus_ = glm::ivec2(0);
    heldKey_ = 0;
    shown_ = false;
}

void gcKeyboardPlay::draw() {
    const gcElement* cell = shown_ ? process_.cellAt(focus_.x, focus_.y) : nullptr;
    if (cell == nullptr || graphicsDevice() == nullptr) return;
    const glm::vec2 size(process_.layout().elSize);
    const glm::vec2 corner = glm::vec2(cell->center()) - size * 0.5f;
    drawRing(band_, corner - OUTER_WIDTH, size + 2.0f * OUTER_WIDTH, OUTER_WIDTH, FRAME_OUTER);
    drawRing(band_, corner, size, INNER_WIDTH, FRAME_INNER);
}

// The first arrow after the mouse (or at the start) shows the highlight where
// the player is looking; while dragging it also moves on.
bool gcKeyboardPlay::arrow(int code) {
    if (!shown_) {
        showAtStart();
        if (!dragging()) return true;
    }
    const glm::ivec2 last = process_.layout().grid - 1;
    focus_ = glm::clamp(focus_ + arrowStep(code), glm::ivec2(0), glm::max(last, glm::ivec2(0)));
    if (dragging()) process_.extendSelectionTo(tool_, focus_.x, focus_.y, false);
    return true;
}

// Key repeats of the held key, the other tool's key while dragging, and a
// press during a mouse drag are taken and do nothing.
bool gcKeyboardPlay::press(int code) {
    if (dragging() || process_.isSelecting()) return true;
    if (!shown_) showAtStart();
    const GEElement::Type tool = code == CROSS_KEY ? GEElement::CROSS : GEElement::FILL;
    if (process_.beginSelectionAt(tool, focus_.x, focus_.y, false)) {
        heldKey_ = code;
        tool_ = tool;
    }
    return true;
}

// The cell under the pointer when there is one, else where the focus was.
// A hover mark the mouse left behind is cleared: the frame replaces it.
void gcKeyboardPlay::showAtStart() {
    const KS_INPUT* input = inputState();
    if (const gcElement* cell = input != nullptr ? process_.cellUnderPoint(input->mouseX, input->mouseY) : nullptr)
        focus_ = {cell->col, cell->row};
    if (!process_.isSelecting()) process_.resetSelection(false);
    shown_ = true;
}

}  // namespace nonograms
