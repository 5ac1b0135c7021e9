#pragma once
// Playing the field from the keyboard. The arrow keys move a highlighted
// cell; the fill key or the cross key opens a selection there, and holding
// it while moving drags a line exactly as a mouse drag does (the process's
// own selection, line rule, move and events); releasing it applies the move.
// Backspace and Ctrl+Z undo; Escape drops a selection being dragged, by the
// keys or the mouse (no move is made; the game opens no menu for it). The
// mouse and the keys mix: a pointer move hides the highlight until the next
// arrow key, which starts again from the cell under the pointer.

#include "engine/graphics/KC_QUAD.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "game/puzzle/gcProcess.h"

#include <glm/vec2.hpp>

namespace nonograms {

class gcKeyboardPlay {
public:
    // The keys, stated once: help texts and the README name these.
    static constexpr int FILL_KEY = KAD::VK_SPACE;
    static constexpr int FILL_KEY_ALT = 'Z';
    static constexpr int CROSS_KEY = 'X';
    static constexpr int UNDO_KEY = KAD::VK_BACK;
    static constexpr int UNDO_LETTER = 'Z';  // with Ctrl
    static constexpr int DROP_KEY = KAD::VK_ESCAPE;

    explicit gcKeyboardPlay(gcProcess& process);

    // `inputAllowed`: a level is loaded and neither paused, input-locked nor
    // finished, the same test a pointer press passes. True when the key was
    // used; then the pointer's release handling must not see it either
    // (a key release there would apply a selection with the fill tool).
    bool keyDown(int code, bool inputAllowed);
    bool keyUp(int code, bool inputAllowed);
    // The mouse took over.
    void pointerMoved();
    // A level was loaded or closed.
    void reset();
    // The highlight over the field, when shown.
    void draw();

    bool highlightShown() const { return shown_; }
    glm::ivec2 focus() const { return focus_; }
    bool dragging() const { return heldKey_ != 0; }

private:
    bool arrow(int code);
    bool press(int code);
    void showAtStart();

    gcProcess& process_;
    glm::ivec2 focus_{0};
    int heldKey_ = 0;  // the fill or cross key of the drag in progress
    GEElement::Type tool_ = GEElement::FILL;
    bool shown_ = false;
    KAD::KC_QUAD band_;  // untextured, drawn as the frame's bands
};

}  // namespace nonograms
