/*
 * Builds shapes as closures that return a signed distance in pixels for a point, and wrappers that
 * change another shape's distance: outline takes its absolute value minus a half width, inset adds
 * to it, united keeps the smaller of two, and rotated turns the sample point. fill samples each
 * pixel's centre once, turns the distance into coverage and hands covered pixels to
 * KArtCanvas::paint row by row, so later fills paint over earlier ones.
 */
#include "KArtShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace KArtShapes {

KArtShape roundedBox(float centerX, float centerY, float halfWidth, float halfHeight, float radius) {
    return [=](float x, float y) {
        // The radius is capped by both half sides, so 0 gives sharp corners and a large radius
        // gives a capsule or circle.
        const float r = std::min({radius, halfWidth, halfHeight});
        const float qx = std::fabs(x - centerX) - (halfWidth - r);
        const float qy = std::fabs(y - centerY) - (halfHeight - r);
        // q is the offset past the inner box shrunk by r; outside it the distance is q's length,
        // inside it the larger negative component.
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

KArtShape segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float lengthSquared = dx * dx + dy * dy;
        // t projects the point onto the segment clamped to its ends, which gives the round caps; a
        // zero-length segment becomes a circle around a.
        const float t =
            lengthSquared > 0.0f ? std::clamp(((x - ax) * dx + (y - ay) * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        return std::hypot(x - ax - t * dx, y - ay - t * dy) - halfWidth;
    };
}

KArtShape rhombus(float centerX, float centerY, float halfWidth, float halfHeight) {
    return [=](float x, float y) {
        const float qx = std::fabs(x - centerX), qy = std::fabs(y - centerY);
        const float bb = halfWidth * halfWidth + halfHeight * halfHeight;
        // Folded into one quadrant, h picks the nearest point on the edge from (halfWidth, 0) at h
        // = -1 to (0, halfHeight) at h = 1; side is negative below that edge, inside.
        const float h = std::clamp(
            (-2.0f * (qx * halfWidth - qy * halfHeight) + halfWidth * halfWidth - halfHeight * halfHeight) / bb, -1.0f,
            1.0f);
        const float distance = std::hypot(qx - 0.5f * halfWidth * (1.0f - h), qy - 0.5f * halfHeight * (1.0f + h));
        const float side = qx * halfHeight + qy * halfWidth - halfWidth * halfHeight;
        return side < 0.0f ? -distance : distance;
    };
}

KArtShape circle(float centerX, float centerY, float radius) {
    return [=](float x, float y) { return std::hypot(x - centerX, y - centerY) - radius; };
}

KArtShape outline(KArtShape shape, float halfWidth) {
    return [shape = std::move(shape), halfWidth](float x, float y) { return std::fabs(shape(x, y)) - halfWidth; };
}

KArtShape inset(KArtShape shape, float amount) {
    return [shape = std::move(shape), amount](float x, float y) { return shape(x, y) + amount; };
}

KArtShape united(KArtShape a, KArtShape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

KArtShape rotated(KArtShape shape, float centerX, float centerY, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return [=, shape = std::move(shape)](float x, float y) {
        const float dx = x - centerX, dy = y - centerY;
        // Sampling at the point turned back by angle turns the shape forward by it.
        return shape(centerX + dx * c + dy * s, centerY - dx * s + dy * c);
    };
}

void fill(KArtCanvas& canvas, const KArtShape& shape, const KArtShader& shader) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float distance = shape(px, py);
            // One-pixel ramp: a distance of -0.5 or less gives 1, 0 on the edge gives 0.5, 0.5 or
            // more gives 0.
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            if (coverage > 0.0f) canvas.paint(x, y, shader(px, py, distance), coverage);
        }
    }
}

void fill(KArtCanvas& canvas, const KArtShape& shape, const KArtColor& color) {
    fill(canvas, shape, [&color](float, float, float) { return color; });
}

float smoothstep(float from, float to, float value) {
    // Example: smoothstep(0, 2, 1) gives t = 0.5 and 0.25 * 2 = 0.5.
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace KArtShapes
