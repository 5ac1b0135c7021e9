/*
 * Reads a strip's thickness and three optional animations, and parents them all to one transform
 * that place positions and turns. load must come before prepareVisuals, which takes the textures
 * and sizes the band to the length given to place. draw then lays the band and a row of sticks
 * along x.
 */
#include "game/gameplay/gcClueStrip.h"

#include "engine/graphics/KHotSpot.h"
#include "game/gameplay/gcDataValues.h"

namespace nonograms {

namespace {

// Thicker strips than this are damage: no clue column is that wide.
constexpr float kMaxThickness = 2048.0f;

// No such child yields nothing quietly; a child that does not load is reported to values and also
// yields nothing.
std::optional<KAD::G_ANIMATION> optionalAnimation(const pugi::xml_node& element, const char* name,
                                                  gcDataValues& values) {
    const pugi::xml_node child = element.child(name);
    if (!child) return std::nullopt;
    KAD::G_ANIMATION animation;
    if (!animation.load(child)) {
        values.fail("<" + std::string(element.name()) + "> <" + name + "> is not an animation");
        return std::nullopt;
    }
    return animation;
}

}  // namespace

std::string gcClueStrip::load(const pugi::xml_node& element) {
    gcDataValues values("gameplay.ambient");
    size_ = values.real(element, "size", 0.0f, kMaxThickness);
    background_ = optionalAnimation(element, "background", values);
    stick_ = optionalAnimation(element, "stick", values);
    stickBlock_ = optionalAnimation(element, "stickBlock", values);
    // With every part parented here, place moves and turns them all at once.
    for (auto* part : {&background_, &stick_, &stickBlock_}) {
        if (*part) (*part)->transform->parent = &transform_;
    }
    return values.problem();
}

void gcClueStrip::place(const Lines& lines, float length, glm::vec2 origin, float rotation) {
    lines_ = lines;
    length_ = length;
    transform_.position = glm::vec3(origin, 0.0f);
    transform_.rotation = glm::vec3(0.0f, 0.0f, rotation);
}

// The band reaches from the field edge outwards (negative y), its texture repeated along it.
void gcClueStrip::prepareVisuals() {
    for (auto* part : {&background_, &stick_, &stickBlock_}) {
        if (*part) (*part)->acquireTexture();
    }
    if (background_) {
        background_->setSize(length_, size_);
        background_->setHotSpot(KAD::HS_DL);
        background_->tile();
    }
}

void gcClueStrip::releaseVisuals() {
    for (auto* part : {&background_, &stick_, &stickBlock_}) {
        if (*part) (*part)->releaseTexture();
    }
}

void gcClueStrip::draw() const {
    if (background_) background_->draw();
    float s = 0.0f;
    // Sticks sit halfway across the band, which runs towards negative y.
    const float across = -size_ / 2.0f;
    // There are count+1 sticks, and the first is always a block stick. With count 4, step 20,
    // blockSize 2 and shift 4, sticks fall at -2 (block), 16, 34 (block), 52 and 70 (block), since
    // each block stick sits half a shift back and moves every later stick a whole shift back. With
    // blockSize 0 only the first is a block stick.
    for (int i = 0; i <= lines_.count; ++i) {
        if (i == 0 || (lines_.blockSize != 0 && i % lines_.blockSize == 0)) {
            drawStick(stickBlock_, s - lines_.shift / 2.0f, across);
            s -= lines_.shift;
        } else {
            drawStick(stick_, s, across);
        }
        s += lines_.step;
    }
}

// One animation serves every place of its kind, so its transform keeps the last position drawn.
void gcClueStrip::drawStick(const std::optional<KAD::G_ANIMATION>& stick, float along, float across) {
    if (!stick) return;
    stick->transform->position = glm::vec3(along, across, 0.0f);
    stick->draw();
}

}  // namespace nonograms
