/*
 * Fades a packed ARGB colour to an end colour, channel by channel. When the delay ends,
 * captureStart reads the start through the virtual read and stores each channel's signed
 * difference. Each tick writes the interpolated colour through the virtual write, and finish
 * writes the exact end colour. The base uses one variable; the mesh variant reads the first vertex
 * and sets the whole mesh.
 */
#include "engine/bots/KC_BOT_COLOR.h"

#include "engine/graphics/KC_MESH.h"

#include <cmath>

namespace KAD {

namespace {
// These are the bit shifts in delta_ order: alpha in the top byte, blue in the lowest.
constexpr int kShifts[4] = {24, 16, 8, 0};

int channel(std::uint32_t argb, int i) { return static_cast<int>((argb >> kShifts[i]) & 0xFFu); }
}  // namespace

KC_BOT_COLOR_KS::KC_BOT_COLOR_KS(float duration, std::uint32_t endColor, float startDelay)
    : KCEngineBot("bot_color", startDelay), duration_(duration), remaining_(duration), end_(endColor) {}

KC_BOT_COLOR_KS::KC_BOT_COLOR_KS(float duration, std::uint32_t* target, std::uint32_t endColor, float startDelay)
    : KC_BOT_COLOR_KS(duration, endColor, startDelay) {
    // variable_ is set before captureIfNoDelay, because captureStart reads the start colour
    // through it.
    variable_ = target;
    captureIfNoDelay();
}

// With no variable, the start counts as 0.
std::uint32_t KC_BOT_COLOR_KS::read() const { return variable_ != nullptr ? *variable_ : 0u; }

void KC_BOT_COLOR_KS::write(std::uint32_t argb) {
    if (variable_ != nullptr) *variable_ = argb;
}

void KC_BOT_COLOR_KS::captureStart() {
    start_ = read();
    for (int i = 0; i < 4; ++i) delta_[i] = channel(end_, i) - channel(start_, i);
}

int KC_BOT_COLOR_KS::tick(float dt) {
    if (remaining_ <= 0.0f) {
        finish();
        return DONE;
    }
    // The colour of the time before this tick, so the first tick writes the start.
    std::uint32_t argb = 0;
    for (int i = 0; i < 4; ++i) {
        const float value =
            static_cast<float>(channel(start_, i)) + static_cast<float>(delta_[i]) * elapsed_ / duration_;
        // elapsed_ stays below duration_ while time remains, so each value lies between the start
        // and end channel. Truncation keeps it in 0..255; for example, start 0 with delta 255 at
        // half time gives 127.
        argb |= (static_cast<std::uint32_t>(static_cast<int>(std::trunc(value))) & 0xFFu) << kShifts[i];
    }
    write(argb);
    elapsed_ += dt;
    remaining_ -= dt;
    return 0;
}

void KC_BOT_COLOR_KS::finish() {
    remaining_ = 0.0f;
    write(end_);
    complete();
}

KC_BOT_COLOR::KC_BOT_COLOR(float duration, KC_MESH* target, std::uint32_t endColor, float startDelay)
    : KC_BOT_COLOR_KS(duration, endColor, startDelay), mesh_(target) {
    // The capture happens here, once mesh_ is set; in this constructor, read already resolves to
    // the mesh version.
    captureIfNoDelay();
}

std::uint32_t KC_BOT_COLOR::read() const {
    // The first vertex stands for the mesh colour. A null or empty mesh reads as 0.
    return mesh_ != nullptr && mesh_->vertexCount > 0 ? mesh_->vertices[0].diffuse : 0u;
}

void KC_BOT_COLOR::write(std::uint32_t argb) {
    if (mesh_ != nullptr) mesh_->setColor(argb);
}

}  // namespace KAD
