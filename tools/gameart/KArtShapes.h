#pragma once
// Shapes as signed distance functions (pixels, negative inside) and their
// antialiased filling: a pixel is covered by how far its centre lies inside
// the edge, over a ramp of one pixel.

#include "KArtCanvas.h"

#include <functional>

using KArtShape = std::function<float(float x, float y)>;
// Colour at a point, given also its distance to the shape's edge.
using KArtShader = std::function<KArtColor(float x, float y, float distance)>;

namespace KArtShapes {

KArtShape roundedBox(float centerX, float centerY, float halfWidth, float halfHeight, float radius);
// A stroke of round caps from a to b.
KArtShape segment(float ax, float ay, float bx, float by, float halfWidth);
// A diamond with half-diagonals halfWidth (along x) and halfHeight (along y).
KArtShape rhombus(float centerX, float centerY, float halfWidth, float halfHeight);
KArtShape circle(float centerX, float centerY, float radius);
// The band of `halfWidth` on both sides of the shape's edge.
KArtShape outline(KArtShape shape, float halfWidth);
KArtShape inset(KArtShape shape, float amount);
KArtShape united(KArtShape a, KArtShape b);
// The shape turned by `angle` radians about (centerX, centerY).
KArtShape rotated(KArtShape shape, float centerX, float centerY, float angle);

void fill(KArtCanvas& canvas, const KArtShape& shape, const KArtShader& shader);
void fill(KArtCanvas& canvas, const KArtShape& shape, const KArtColor& color);

// 0 at or below `from`, 1 at or above `to`, smooth in between.
float smoothstep(float from, float to, float value);

}  // namespace KArtShapes
