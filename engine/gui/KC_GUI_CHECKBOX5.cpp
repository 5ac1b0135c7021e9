/*
 * Implements a five-picture check box drawn from one strip. The state selects the cell, and a
 * checked box first draws a background cell for the hover or pressed look under the check cell. A
 * size set before the texture exists is applied on the first acquire; otherwise the cell is the
 * strip width over five. Hover sets over_ and focused, a press then sets pressed_, and the release
 * toggles the box. An unchecked box goes through PRESSED to CHECKED, and a checked one goes back
 * to UNCHECKED_OVER unless hold is set.
 */
#include "engine/gui/KC_GUI_CHECKBOX5.h"

#include "engine/graphics/KHotSpot.h"

#include <cmath>

namespace KAD {

KC_GUI_CHECKBOX5::KC_GUI_CHECKBOX5(std::string textureName)
    : KC_GUI_CHECKBOX_INTERFACE(GUI_TYPE::CHECKBOX5), texture_(std::move(textureName)), quad_(&transform) {
    // The touch area follows the widget's transform.
    area_.transform = &transform;
}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_CHECKBOX5::create(const pugi::xml_node& element) {
    const pugi::xml_attribute name = element.attribute("TEXTURE");
    if (!name) return nullptr;
    return std::make_unique<KC_GUI_CHECKBOX5>(name.value());
}

void KC_GUI_CHECKBOX5::resize(float w, float h) {
    // Keeps the current texture but redefines the cell size, then refreshes the hot spot, cell and
    // alpha for the new geometry.
    quad_.setTexture(KS_QUAD_TEXTURE{quad_.texture, w, h});
    quad_.setHotSpot(HS_MID);
    quad_.selectCell(kPictures, state_);
    area_.width = w;
    area_.height = h;
    applyAlpha(alpha);
}

void KC_GUI_CHECKBOX5::acquireTextures() {
    KS_TEXTURE* tex = texture_.acquire();
    quad_.KC_MESH::setTexture(tex);
    // The geometry is set once, on the first acquire that yields a texture.
    if (made_ || tex == nullptr) return;
    made_ = true;
    if (sizeW_ > 0.0f && sizeH_ > 0.0f)
        resize(sizeW_, sizeH_);
    else
        resize(std::floor(static_cast<float>(tex->width) / kPictures), static_cast<float>(tex->height));
}

void KC_GUI_CHECKBOX5::releaseTextures() {
    texture_.release();
    quad_.KC_MESH::setTexture(texture_.get());
}

void KC_GUI_CHECKBOX5::setSize(float w, float h) {
    sizeW_ = w;
    sizeH_ = h;
    // Before the texture is made, the size is only stored for acquireTextures.
    if (made_) resize(w, h);
}

// The instant flag has no effect here.
void KC_GUI_CHECKBOX5::setChecked(bool checked, bool /*instant*/) {
    state_ = checked ? CHECKED : UNCHECKED;
    quad_.selectCell(kPictures, state_);
}

KS_GUI_EVENT* KC_GUI_CHECKBOX5::pointerMoved() {
    KS_GUI_EVENT* record = nullptr;
    const bool inside = area_.contains(static_cast<float>(pointerX), static_cast<float>(pointerY));
    // Entering a checked box keeps it CHECKED but sets over_, which draw uses for the hover
    // background.
    if (inside && (state_ == CHECKED || state_ == UNCHECKED)) {
        if (state_ == UNCHECKED) state_ = UNCHECKED_OVER;
        over_ = true;
        focused = true;
        runCallback(GUI_CB_ENTERED);
        record = report(GUI_EVENT::ENTERED);
    } else if (!inside && state_ == CHECKED) {
        // Leaving a checked box clears the hover and press flags and hold too, and reports no
        // LEFT.
        over_ = pressed_ = hold = false;
    } else if (!inside && state_ == UNCHECKED_OVER) {
        state_ = UNCHECKED;
        over_ = pressed_ = false;
        runCallback(GUI_CB_LEFT);
        focused = false;
        record = report(GUI_EVENT::LEFT);
    }
    // The cell is refreshed on every move, even with no state change.
    quad_.selectCell(kPictures, state_);
    return record;
}

// Any key or button counts, as the box never looks at which one it was.
KS_GUI_EVENT* KC_GUI_CHECKBOX5::buttonPressed() {
    if (state_ == UNCHECKED_OVER && focused) {
        state_ = PRESSED;
        quad_.selectCell(kPictures, state_);
    } else if (!(state_ == CHECKED && over_)) {
        return nullptr;
    }
    pressed_ = true;
    runCallback(GUI_CB_PRESSED);
    return report(GUI_EVENT::PRESSED);
}

KS_GUI_EVENT* KC_GUI_CHECKBOX5::buttonReleased() {
    if (!pressed_) return nullptr;
    // Releasing a pressed, checked box unchecks it unless hold is set.
    if (state_ == CHECKED && !hold) {
        pressed_ = false;
        state_ = UNCHECKED_OVER;
        quad_.selectCell(kPictures, state_);
        runCallback(GUI_CB_RELEASED);
        return report(GUI_EVENT::COMMAND);
    }
    if (state_ != PRESSED) return nullptr;
    pressed_ = false;
    setChecked(true);
    // With hold set, the box is checked without a callback or a report.
    if (hold) return nullptr;
    runCallback(GUI_CB_RELEASED);
    return report(GUI_EVENT::COMMAND);
}

int KC_GUI_CHECKBOX5::backgroundPicture() const {
    // For example, hovered and pressed gives the PRESSED cell, hovered alone the UNCHECKED_OVER
    // cell, and otherwise the UNCHECKED cell.
    if (over_ && (pressed_ || hold)) return PRESSED;
    return over_ ? UNCHECKED_OVER : UNCHECKED;
}

void KC_GUI_CHECKBOX5::draw() {
    if (!visible) return;
    if (state_ == CHECKED) {
        // The background is drawn first so that the check picture lands on top.
        quad_.selectCell(kPictures, backgroundPicture());
        quad_.draw();
    }
    quad_.selectCell(kPictures, state_);
    quad_.draw();
}

}  // namespace KAD
