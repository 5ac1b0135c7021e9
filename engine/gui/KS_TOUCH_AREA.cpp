/*
 * Hit tests for KS_TOUCH_AREA. The area's transform is resolved to world space on each call. The
 * point is then tested against a circle whose radius is width, or against a width x height
 * rectangle.
 */
#include "engine/gui/KS_TOUCH_AREA.h"

#include <algorithm>
#include <cmath>

namespace KAD {

namespace {

bool insideCircle(const KS_TRANSFORM3_AUTO& world, float radius, float px, float py) {
    const float cx = world.position.x, cy = world.position.y;
    // A cheap bounding-square rejection runs before the square root. A point exactly on the edge
    // counts as outside.
    if (px > cx + radius || px < cx - radius || py > cy + radius || py < cy - radius) return false;
    return std::hypot(px - cx, py - cy) < radius;
}

// A coarse square around the centre first, then the pointer turned back by
// the rotation and measured from the rectangle's pivot.
bool insideRectangle(const KS_TRANSFORM3_AUTO& world, float w, float h, float px, float py) {
    const float cx = world.position.x, cy = world.position.y;
    const float sx = world.scale.x, sy = world.scale.y;
    const float scaledW = w * sx, scaledH = h * sy;
    // Half the larger scaled side bounds the square. For 200 x 100 at scale 1, the point must lie
    // within 100 of the centre on both axes.
    const float reach = std::max(scaledW, scaledH) / 2.0f;
    if (!(cx - reach < px && px < cx + reach && cy - reach < py && py < cy + reach)) return false;
    const float a = -world.rotation.z;
    const float dx = px - cx, dy = py - cy;
    const float qx = cx + dx * std::cos(a) - dy * std::sin(a);
    const float qy = cy + dx * std::sin(a) + dy * std::cos(a);
    const float u = (cx + world.pivot.x - qx) * sx;
    const float v = (cy + world.pivot.y - qy) * sy;
    return 0.0f < u && u < scaledW && 0.0f < v && v < scaledH;
}

}  // namespace

bool KS_TOUCH_AREA::contains(float px, float py) const {
    if (transform == nullptr) return false;
    const KS_TRANSFORM3_AUTO world = worldTransform(*transform);
    if (shape == CIRCLE) return insideCircle(world, width, px, py);
    return insideRectangle(world, width, height, px, py);
}

}  // namespace KAD
