#pragma once
// The way the hint and store buttons come and go: a straight slide between
// their shown place and a place off to the side, at a speed in pixels per
// second, fading in as they arrive and out as they leave. File attributes:
// "speed", "delay" (seconds before a slide in starts) and "slide" (the
// offset of the away place from the shown one; "0 0" without it).

#include "engine/bots/KCObjectList.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

#include <pugixml.hpp>

#include <functional>

namespace nonograms {

class gcDataValues;

class gcControlSlide {
public:
    using Alpha = std::function<void(float)>;

    void load(const pugi::xml_node& root, gcDataValues& values);
    // The transform that moves (its position now is the shown place) and how
    // the control shows an alpha.
    void attach(KAD::KS_TRANSFORM3_AUTO* target, Alpha alpha);
    // Starts towards the place; `arrived` runs once it is there.
    void slide(bool in, std::function<void()> arrived = {});
    // Puts the control at the place at once.
    void jump(bool in);
    void update() { bots_.update(); }

    bool moving() const { return !bots_.empty(); }
    // 0 at the shown place, 1 away.
    float away() const { return away_; }

private:
    void apply(float away);

    float speed_ = 0.0f;
    float delay_ = 0.0f;
    glm::vec3 offset_{0.0f};
    glm::vec3 shown_{0.0f};
    KAD::KS_TRANSFORM3_AUTO* target_ = nullptr;
    Alpha alpha_;
    float away_ = 1.0f;
    KAD::KCObjectList bots_;
};

}  // namespace nonograms
