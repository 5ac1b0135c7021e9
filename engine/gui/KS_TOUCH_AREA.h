#pragma once
// The hit shape of checkboxes, panels and slider knobs: a circle or a
// rectangle that follows a transform (its world value, rotation and scale
// included).

#include "engine/graphics/KS_TRANSFORM3_AUTO.h"

namespace KAD {

struct KS_TOUCH_AREA {
    enum Shape : int { CIRCLE = 1, RECTANGLE = 2 };

    // True when the pointer lies strictly inside; an area without a
    // transform contains nothing.
    bool contains(float px, float py) const;

    int shape = RECTANGLE;
    float width = 0.0f;  // the radius of a circle
    float height = 0.0f;
    const KS_TRANSFORM3_AUTO* transform = nullptr;
};

}  // namespace KAD
