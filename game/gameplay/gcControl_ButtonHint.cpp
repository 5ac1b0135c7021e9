#include "game/gameplay/gcControl_ButtonHint.h"

#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "game/gameplay/gcDataValues.h"
#include "game/gameplay/gcGameAccess.h"

#include <cstdint>

namespace nonograms {

gcControl_ButtonHint::gcControl_ButtonHint() : gcControl_Base("hint") {}

// "hint" is the badge under the count and also names the count's font
// ("fntName", "fntColor", "fntHotSpot"); the number is written with the font
// so that every count shows, however many hints a player collects.
std::string gcControl_ButtonHint::controlLoad(const pugi::xml_node& root) {
    gcDataValues values("gameplay.hint_button");
    slide_.load(root, values);
    const pugi::xml_node badge = values.child(root, "hint");
    const pugi::xml_node button = values.child(root, "button_sprite");
    if (!values.ok()) return values.problem();
    if (!badge_.load(badge)) return "gameplay.hint_button: <hint> is not an animation";
    if (!button_.load(button)) return "gameplay.hint_button: <button_sprite> is not a sprite";
    gcGameAccess* game = gameAccess();
    if (game == nullptr || !countFont_.read(badge, game->fonts()))
        return "gameplay.hint_button: <hint> names no known font (\"fntName\")";
    badge_.transform->parent = &transform_;
    button_.transform->parent = &transform_;
    slide_.attach(&transform_, [this](float alpha) { applyAlpha(alpha); });
    return {};
}

void gcControl_ButtonHint::setCount(int count) {
    count_ = count;
    if (!using_) slide_.slide(count_ > 0);
}

void gcControl_ButtonHint::controlDraw() const {
    if (!shown() || !visible() || count_ <= 0) return;
    drawBackground();
    badge_.draw();
    if (KAD::KC_FONT* font = countFont_.apply()) {
        const glm::vec3 at = KAD::worldTransform(*badge_.transform).position;
        font->quad().setColor(fade(countFont_.color));
        font->drawFormat(static_cast<int>(at.x), static_cast<int>(at.y), u"%i", {count_});
    }
    button_.draw();
}

int gcControl_ButtonHint::controlUpdate() {
    slide_.update();
    badge_.update();
    return 0;
}

int gcControl_ButtonHint::onPointerPress(int button) {
    if (button != KAD::VK_LBUTTON || blocked() || !shown() || !visible() || count_ <= 0 || !button_.pointerOver())
        return 0;
    setBlocked(true);
    using_ = true;
    slide_.slide(false, [this] { slidAway(); });
    return kUsed;
}

// Gone: the scene flies the hint and tells the new count, which brings the
// button back; with no cell to hint it comes back all the same.
void gcControl_ButtonHint::slidAway() {
    using_ = false;
    setBlocked(false);
    tellDelegates(gcControlAction::HINT);
    slide_.slide(count_ > 0);
}

// A slide away left over from the last level must not ask for a hint in this one.
void gcControl_ButtonHint::onLevelStart() {
    using_ = false;
    slide_.jump(count_ > 0);
}

void gcControl_ButtonHint::controlShow() {
    gcControl_Base::controlShow();
    badge_.acquireTexture();
    button_.acquireTexture();
    slide_.jump(count_ > 0);
}

void gcControl_ButtonHint::controlHide() {
    gcControl_Base::controlHide();
    badge_.releaseTexture();
    button_.releaseTexture();
}

void gcControl_ButtonHint::applyAlpha(float alpha) {
    alpha_ = alpha;
    badge_.setColor(fade(0xFFFFFFFFu));
    button_.setColor(fade(0xFFFFFFFFu));
}

std::uint32_t gcControl_ButtonHint::fade(std::uint32_t argb) const {
    const auto alpha = static_cast<std::uint32_t>(static_cast<float>(argb >> 24) * alpha_ + 0.5f);
    return (argb & 0x00FFFFFFu) | (alpha << 24);
}

}  // namespace nonograms
