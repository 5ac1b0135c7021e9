/*
 * Implements the base of the widget tree: takeChild points a child's parent, transform parent and
 * owner at this object, and attach also keeps ownership in owned_. The three input passes recurse
 * into children in order before the object's own handler, and the first non-null event record ends
 * the pass. A record whose code moves focus marks this object focused and clears focus in every
 * sibling subtree of the reporting child. Subtree setters push flags down the tree, and the input
 * helpers read the engine's input state, falling back to false or 0 when there is none.
 */
#include "engine/gui/KC_GUI_OBJECT.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KKeyStates.h"

#include <algorithm>
#include <cmath>

namespace KAD {

KC_GUI_OBJECT::KC_GUI_OBJECT(int typeCode) : type(typeCode) {}

KC_GUI_OBJECT::~KC_GUI_OBJECT() = default;

void KC_GUI_OBJECT::setPosition(float x, float y, float z) { transform.position = {x, y, z}; }

// The box starts at the world position minus the pivot scaled by the world scale: position (100,
// 50), pivot (20, 10) and scale 2 give a top-left of (60, 30) and twice the widget's width and
// height.
void KC_GUI_OBJECT::focusBox(glm::vec2& topLeft, glm::vec2& size) const {
    const KS_TRANSFORM3_AUTO world = worldTransform(transform);
    size = {width() * world.scale.x, height() * world.scale.y};
    topLeft = glm::vec2(world.position) - glm::vec2(world.pivot) * glm::vec2(world.scale);
}

void KC_GUI_OBJECT::setEnabled(bool on) {
    enabled = on;
    for (KC_GUI_OBJECT* child : children_) child->setEnabled(on);
}

// There is no duplicate check, so linking the same child twice lists it twice and every pass
// visits it twice.
void KC_GUI_OBJECT::takeChild(KC_GUI_OBJECT* child) {
    child->parent_ = this;
    child->transform.parent = &transform;
    // The owner is copied once, at link time, so a later change of this object's owner does not
    // reach the child.
    child->owner = owner;
    children_.push_back(child);
}

KC_GUI_OBJECT* KC_GUI_OBJECT::attach(std::unique_ptr<KC_GUI_OBJECT> child) {
    KC_GUI_OBJECT* raw = child.get();
    owned_.push_back(std::move(child));
    takeChild(raw);
    return raw;
}

void KC_GUI_OBJECT::link(KC_GUI_OBJECT* child) { takeChild(child); }

void KC_GUI_OBJECT::clearChildren() {
    // Unlinks first, so children_ holds no pointer into the objects that owned_ deletes next.
    children_.clear();
    owned_.clear();
}

KS_GUI_EVENT* KC_GUI_OBJECT::runPass(Handler handler, bool storePointer) {
    if (!enabled) return nullptr;
    // Only the pointer-moved pass refreshes the stored pointer, and each object it reaches reads
    // it before its children do.
    if (storePointer) {
        pointerX = livePointerX();
        pointerY = livePointerY();
    }
    for (KC_GUI_OBJECT* child : children_) {
        KS_GUI_EVENT* record = child->runPass(handler, storePointer);
        if (record == nullptr) continue;
        // Focus climbs one level per return: this object becomes focused, and the reporting
        // child's siblings and their descendants lose focus.
        if (GUI_EVENT::movesFocus(record->code)) {
            focused = true;
            for (KC_GUI_OBJECT* other : children_) {
                if (other != child) other->setFocusedTree(false);
            }
        }
        // Returning here skips the remaining children and this object's own handler.
        return record;
    }
    // The member pointer goes through virtual dispatch, so a derived widget's override runs.
    return (this->*handler)();
}

KS_GUI_EVENT* KC_GUI_OBJECT::pointerMovedPass() { return runPass(&KC_GUI_OBJECT::pointerMoved, true); }

KS_GUI_EVENT* KC_GUI_OBJECT::buttonPressedPass() { return runPass(&KC_GUI_OBJECT::buttonPressed, false); }

KS_GUI_EVENT* KC_GUI_OBJECT::buttonReleasedPass() { return runPass(&KC_GUI_OBJECT::buttonReleased, false); }

void KC_GUI_OBJECT::updatePass() {
    if (!enabled) return;
    for (KC_GUI_OBJECT* child : children_) child->updatePass();
    update();
}

void KC_GUI_OBJECT::setVisibleTree(bool on) {
    visible = on;
    for (KC_GUI_OBJECT* child : children_) child->setVisibleTree(on);
}

// Children take the alpha before their parent stores and applies it.
void KC_GUI_OBJECT::setAlphaTree(float value) {
    for (KC_GUI_OBJECT* child : children_) child->setAlphaTree(value);
    alpha = value;
    applyAlpha(value);
}

void KC_GUI_OBJECT::setFocusedTree(bool on) {
    focused = on;
    for (KC_GUI_OBJECT* child : children_) child->setFocusedTree(on);
}

KC_GUI_OBJECT* KC_GUI_OBJECT::findById(int wanted) {
    for (KC_GUI_OBJECT* child : children_) {
        // This object's own id is never tested; a direct child matches before any of its
        // descendants are searched.
        if (child->id() == wanted) return child;
        if (KC_GUI_OBJECT* found = child->findById(wanted)) return found;
    }
    return nullptr;
}

void KC_GUI_OBJECT::setCallback(KE_GUI_CALLBACK which, KCallbackFunction function) {
    callbacks_[which].function = function;
}

KS_GUI_EVENT* KC_GUI_OBJECT::report(int code) {
    event.code = code;
    return &event;
}

void KC_GUI_OBJECT::runCallback(KE_GUI_CALLBACK which) {
    const KS_CALLBACK& callback = callbacks_[which];
    // The widget's address is passed as an integer.
    if (callback.function != nullptr) callback.function(reinterpret_cast<std::intptr_t>(this));
}

bool KC_GUI_OBJECT::leftButtonWentDown() {
    const KS_INPUT* input = inputState();
    return input != nullptr && keyPressed(input->keys[VK_LBUTTON]);
}

bool KC_GUI_OBJECT::leftButtonWentUp() {
    const KS_INPUT* input = inputState();
    return input != nullptr && keyReleased(input->keys[VK_LBUTTON]);
}

int KC_GUI_OBJECT::livePointerX() {
    const KS_INPUT* input = inputState();
    return input != nullptr ? input->mouseX : 0;
}

int KC_GUI_OBJECT::livePointerY() {
    const KS_INPUT* input = inputState();
    return input != nullptr ? input->mouseY : 0;
}

void applyMeshAlpha(KC_MESH& mesh, float value) {
    // Adding 0.5 before the floor rounds to the nearest step: 0.5 gives 128, and -0.2 gives 0
    // after the clamp.
    const float scaled = std::clamp(std::floor(value * 255.0f + 0.5f), 0.0f, 255.0f);
    // A NaN value survives the floor and the clamp, so it is mapped to 0 here.
    const std::uint32_t byte = static_cast<std::uint32_t>(std::isnan(scaled) ? 0.0f : scaled);
    for (int i = 0; i < mesh.vertexCount; ++i)
        mesh.vertices[i].diffuse = (mesh.vertices[i].diffuse & 0x00FFFFFFu) | (byte << 24);
}

}  // namespace KAD
