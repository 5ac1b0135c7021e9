#pragma once
// The base of every widget: a node of a layout tree with an id, flags, a
// transform that hangs from the parent's, and the record of the last event
// it produced. Input reaches a tree through three passes that walk the
// children first; the first child to report an event ends the pass.

#include "engine/frame/KCallbacks.h"
#include "engine/graphics/KC_MESH.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "engine/platform/KIGraphicsDevice.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace KAD {

// Event codes of the event record.
namespace GUI_EVENT {
inline constexpr int NONE = 0;
inline constexpr int FOCUS = 2;
inline constexpr int ENTERED = 3;
inline constexpr int LEFT = 4;
inline constexpr int PRESSED = 7;
inline constexpr int COMMAND = 8;  // released or toggled: what windows report
inline constexpr int DRAGGED = 9;
inline constexpr int VALUE_CHANGED = 10;
inline constexpr int TEXT_LINE = 11;
// Events that move the focus to the subtree that produced them.
constexpr bool movesFocus(int code) { return code == FOCUS || code == PRESSED || code == COMMAND || code == TEXT_LINE; }
}  // namespace GUI_EVENT

// Type codes stored in each widget.
namespace GUI_TYPE {
inline constexpr int PLAIN = 0;  // the layout root; also the page number and the simple slider
inline constexpr int BUTTON5 = 1;
inline constexpr int CHECKBOX5 = 2;
inline constexpr int LINEBOX = 4;
inline constexpr int PROGRESS_BAR = 5;
inline constexpr int PANEL = 7;
inline constexpr int IMAGE = 9;
inline constexpr int SLIDER13 = 11;
inline constexpr int WLABEL = 13;
inline constexpr int LISTBOX = 14;
inline constexpr int PANEL9 = 15;
inline constexpr int CHECKBOX_IOS = 16;
}  // namespace GUI_TYPE

// The owner's optional callbacks; each is called with the widget as its argument.
enum KE_GUI_CALLBACK : int { GUI_CB_ENTERED, GUI_CB_LEFT, GUI_CB_PRESSED, GUI_CB_RELEASED, GUI_CALLBACKS };

struct KS_GUI_EVENT {
    int id = 0;    // the widget's "ID"
    int code = 0;  // GUI_EVENT code of the last input handled
};

class KC_GUI_OBJECT {
public:
    explicit KC_GUI_OBJECT(int typeCode = GUI_TYPE::PLAIN);
    KC_GUI_OBJECT(const KC_GUI_OBJECT&) = delete;
    KC_GUI_OBJECT& operator=(const KC_GUI_OBJECT&) = delete;
    virtual ~KC_GUI_OBJECT();

    virtual void update() {}
    virtual void draw() {}
    // Handlers of one input pass: the event record, or null when the widget
    // did not react.
    virtual KS_GUI_EVENT* buttonReleased() { return nullptr; }
    virtual KS_GUI_EVENT* buttonPressed() { return nullptr; }
    virtual KS_GUI_EVENT* pointerMoved() { return nullptr; }
    virtual float width() const { return 0.0f; }
    virtual float height() const { return 0.0f; }
    // The texture the layout groups draws by; null for none.
    virtual KS_TEXTURE* texture() const { return nullptr; }
    virtual void setPosition(float x, float y, float z);
    virtual void setSize(float /*w*/, float /*h*/) {}
    // Sets the flag here and, through this operation, on every child.
    virtual void setEnabled(bool on);
    virtual void acquireTextures() {}
    virtual void releaseTextures() {}
    // Writes the alpha into whatever the widget draws.
    virtual void applyAlpha(float /*value*/) {}
    // Keyboard use: whether the widget can hold the keyboard focus now, what
    // Enter or Space on it does (the event a click would report, or null),
    // whether it takes an arrow key itself (a list moving its selection, a
    // slider its value), and the box on the screen its focus ring surrounds
    // (by default its width and height around its pivot).
    virtual bool takesKeyFocus() const { return false; }
    virtual KS_GUI_EVENT* activateByKey() { return nullptr; }
    virtual bool stepByKey(int /*arrowCode*/) { return false; }
    virtual void focusBox(glm::vec2& topLeft, glm::vec2& size) const;

    // Tree links. An attached child is owned; a linked one (a paged-grid
    // item's root handed to the grid's layout) stays its owner's.
    KC_GUI_OBJECT* attach(std::unique_ptr<KC_GUI_OBJECT> child);
    void link(KC_GUI_OBJECT* child);
    // Unlinks every child and deletes the attached ones.
    void clearChildren();
    const std::vector<KC_GUI_OBJECT*>& children() const { return children_; }
    KC_GUI_OBJECT* parent() const { return parent_; }

    // The passes over this subtree: a disabled object and its subtree take
    // nothing; children are asked in order before the object's own handler.
    KS_GUI_EVENT* pointerMovedPass();
    KS_GUI_EVENT* buttonPressedPass();
    KS_GUI_EVENT* buttonReleasedPass();
    // Children first, then the object.
    void updatePass();

    // Whole-subtree operations for owners.
    void setVisibleTree(bool on);
    // Stores the alpha and applies it, children before their parent.
    void setAlphaTree(float value);
    void setFocusedTree(bool on);
    // Depth first, each child before its own descendants; null when absent.
    KC_GUI_OBJECT* findById(int wanted);

    void setCallback(KE_GUI_CALLBACK which, KCallbackFunction function);
    int id() const { return event.id; }

    KS_GUI_EVENT event;
    void* owner = nullptr;
    int type;
    bool visible = true;
    bool enabled = true;
    bool focused = false;
    KS_TRANSFORM3_AUTO transform;
    int pointerX = 0, pointerY = 0;  // stored by the pointer-moved pass
    float alpha = 1.0f;

protected:
    // Sets the event code and returns the record.
    KS_GUI_EVENT* report(int code);
    void runCallback(KE_GUI_CALLBACK which);

    // The input state as widgets read it; all false without an input state.
    static bool leftButtonWentDown();
    static bool leftButtonWentUp();
    // The live pointer of the input state, (0, 0) without one.
    static int livePointerX();
    static int livePointerY();

private:
    using Handler = KS_GUI_EVENT* (KC_GUI_OBJECT::*)();
    // The pointer-moved pass stores the pointer in every object it reaches.
    KS_GUI_EVENT* runPass(Handler handler, bool storePointer);
    void takeChild(KC_GUI_OBJECT* child);

    KC_GUI_OBJECT* parent_ = nullptr;
    std::vector<KC_GUI_OBJECT*> children_;
    std::vector<std::unique_ptr<KC_GUI_OBJECT>> owned_;
    KS_CALLBACK callbacks_[GUI_CALLBACKS];
};

// Writes alpha x 255 + 0.5, within 0..255, as the alpha byte of every
// vertex of the mesh; the colour channels stay.
void applyMeshAlpha(KC_MESH& mesh, float value);

}  // namespace KAD
