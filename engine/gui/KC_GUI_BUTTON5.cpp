/*
 * Implements the five-picture push button. On the first acquire that yields a texture, the strip
 * is split into equal cells, and setState then picks the cell for each state. Hover is checked on
 * pointer moves and also every kHoverPeriod seconds of update, so a button moved under a still
 * pointer still changes state. A press needs the focus and OVER state set by hover. Leaving while
 * pressed resets the state to NORMAL, so the later release finds no press.
 */
#include "engine/gui/KC_GUI_BUTTON5.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KHotSpot.h"

#include <cmath>

namespace KAD {

KC_GUI_BUTTON5::KC_GUI_BUTTON5(std::string textureName)
    : KC_GUI_OBJECT(GUI_TYPE::BUTTON5), texture_(std::move(textureName)), quad_(&transform) {}

std::unique_ptr<KC_GUI_OBJECT> KC_GUI_BUTTON5::create(const pugi::xml_node& element) {
    const pugi::xml_attribute name = element.attribute("TEXTURE");
    // Without a TEXTURE attribute no button is made.
    if (!name) return nullptr;
    return std::make_unique<KC_GUI_BUTTON5>(name.value());
}

void KC_GUI_BUTTON5::acquireTextures() {
    KS_TEXTURE* tex = texture_.acquire();
    // The cell setup runs once, and later acquires only rebind the texture.
    if (!made_ && tex != nullptr) {
        made_ = true;
        // The cell width is the strip width over five, floored. For example, a 500x60 strip gives
        // 100x60 cells.
        quad_.setTexture(KS_QUAD_TEXTURE{tex, std::floor(static_cast<float>(tex->width) / kPictures),
                                         static_cast<float>(tex->height)});
        quad_.setHotSpot(HS_MID);
        quad_.selectCell(kPictures, state_);
    }
    // Calls the base mesh setter, which swaps the texture without redoing the cell layout.
    quad_.KC_MESH::setTexture(tex);
    applyAlpha(alpha);
}

void KC_GUI_BUTTON5::releaseTextures() {
    texture_.release();
    quad_.KC_MESH::setTexture(texture_.get());
}

void KC_GUI_BUTTON5::applyAlpha(float value) { applyMeshAlpha(quad_, value); }

void KC_GUI_BUTTON5::setState(int value) {
    state_ = value;
    // Before the cells exist only the state is kept, and acquireTextures shows it later.
    if (made_) quad_.selectCell(kPictures, state_);
}

void KC_GUI_BUTTON5::setEnabled(bool on) {
    KC_GUI_OBJECT::setEnabled(on);
    setState(on ? NORMAL : DISABLED);
}

bool KC_GUI_BUTTON5::pointerInside() const {
    const KS_TRANSFORM3_AUTO world = worldTransform(transform);
    const float px = static_cast<float>(livePointerX()), py = static_cast<float>(livePointerY());
    // Rotates the pointer by minus the button's rotation about its world position, undoing that
    // rotation. The pivot shift then makes (0,0) the quad's corner.
    const float a = -world.rotation.z;
    const float cx = world.position.x, cy = world.position.y;
    const float qx = cx + (px - cx) * std::cos(a) - (py - cy) * std::sin(a);
    const float qy = cy + (px - cx) * std::sin(a) + (py - cy) * std::cos(a);
    const float localX = qx - cx + world.pivot.x, localY = qy - cy + world.pivot.y;
    // The edges are exclusive.
    return 0.0f < localX && localX < quad_.width() && 0.0f < localY && localY < quad_.height();
}

KS_GUI_EVENT* KC_GUI_BUTTON5::hoverCheck() {
    const bool inside = pointerInside();
    if (inside && state_ == NORMAL) {
        setState(OVER);
        runCallback(GUI_CB_ENTERED);
        focused = true;
        return report(GUI_EVENT::ENTERED);
    }
    if (!inside && (state_ == OVER || state_ == PRESSED)) {
        setState(NORMAL);
        runCallback(GUI_CB_LEFT);
        focused = false;
        return report(GUI_EVENT::LEFT);
    }
    return nullptr;
}

void KC_GUI_BUTTON5::update() {
    // With kHoverPeriod 0.1, the check runs about ten times a second whatever the frame rate.
    hoverTimer_ += gFrameDelta;
    if (hoverTimer_ < kHoverPeriod) return;
    hoverTimer_ = 0.0f;
    hoverCheck();
}

KS_GUI_EVENT* KC_GUI_BUTTON5::pointerMoved() { return hoverCheck(); }

KS_GUI_EVENT* KC_GUI_BUTTON5::buttonPressed() {
    // Requires an earlier hover that set focused and OVER.
    if (!focused || state_ != OVER || !leftButtonWentDown()) return nullptr;
    setState(PRESSED);
    runCallback(GUI_CB_PRESSED);
    return report(GUI_EVENT::PRESSED);
}

KS_GUI_EVENT* KC_GUI_BUTTON5::buttonReleased() {
    if (!focused || state_ != PRESSED || !leftButtonWentUp()) return nullptr;
    setState(pointerInside() ? OVER : NORMAL);
    runCallback(GUI_CB_RELEASED);
    return report(GUI_EVENT::COMMAND);
}

// Keyboard activation skips the state checks and the PRESSED step.
KS_GUI_EVENT* KC_GUI_BUTTON5::activateByKey() {
    runCallback(GUI_CB_RELEASED);
    return report(GUI_EVENT::COMMAND);
}

void KC_GUI_BUTTON5::draw() {
    if (visible) quad_.draw();
}

}  // namespace KAD
