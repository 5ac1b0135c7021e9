#include "KCellArt.h"

#include "KArtShapes.h"

#include <algorithm>
#include <array>

using namespace KArtShapes;

namespace KCellArt {

namespace {

constexpr float MID = CELL / 2.0f;
// Half the side of a resting square: 3 transparent pixels on each side keep
// neighbouring filled cells apart.
constexpr float HALF = MID - 3.0f;
constexpr float RADIUS = 9.0f;

const KArtColor SQUARE_TOP = KArtColor::hex(0x3A5A92);
const KArtColor SQUARE_BOTTOM = KArtColor::hex(0x2A436E);
const KArtColor WHITE = KArtColor::hex(0xFFFFFF);
const KArtColor CROSS_COLOR = KArtColor::hex(0x9A5B5B);

// The square's face: a gentle vertical gradient, and a light rim along its
// upper edge that gives it a hint of relief.
KArtShader squareShader(float half) {
    return [half](float, float y, float distance) {
        const float top = MID - half;
        const float t = std::clamp((y - top) / (2.0f * half), 0.0f, 1.0f);
        const float rim = smoothstep(-3.0f, -1.0f, distance) * (1.0f - smoothstep(top + half * 0.2f, top + half, y));
        return SQUARE_TOP.mix(SQUARE_BOTTOM, t).mix(WHITE, 0.28f * rim);
    };
}

void drawSquare(KArtCanvas& frame, float scale, float alpha) {
    const float half = HALF * scale;
    const KArtShader face = squareShader(half);
    fill(frame, roundedBox(MID, MID, half, half, RADIUS * scale),
         [&face, alpha](float x, float y, float d) { return face(x, y, d).withAlpha(alpha); });
}

// Stroke from a towards b, drawn up to `progress` (0..1) of its length.
void drawStroke(KArtCanvas& frame, float ax, float ay, float bx, float by, float progress) {
    if (progress <= 0.0f) return;
    const float ex = ax + (bx - ax) * progress, ey = ay + (by - ay) * progress;
    fill(frame, segment(ax, ay, ex, ey, 3.0f), CROSS_COLOR);
}

KArtCanvas selection(const KArtColor& tint, const KArtColor& edge) {
    KArtCanvas mark(CELL, CELL);
    mark.setMatte(edge);
    const KArtShape box = roundedBox(MID, MID, HALF, HALF, RADIUS);
    fill(mark, box, tint);
    fill(mark, outline(inset(box, 1.5f), 1.25f), edge);
    return mark;
}

}  // namespace

KArtCanvas square() {
    static const std::array<float, 6> scales = {0.24f, 0.5f, 0.76f, 0.95f, 1.05f, 1.0f};
    static const std::array<float, 6> alphas = {0.5f, 0.8f, 0.95f, 1.0f, 1.0f, 1.0f};
    KArtCanvas strip = KArtCanvas::strip(6, CELL, CELL, [](int i, KArtCanvas& frame) {
        drawSquare(frame, scales[static_cast<std::size_t>(i)], alphas[static_cast<std::size_t>(i)]);
    });
    strip.setMatte(SQUARE_BOTTOM);
    return strip;
}

KArtCanvas cross() {
    constexpr float NEAR = 19.0f, FAR = CELL - 19.0f;
    KArtCanvas strip = KArtCanvas::strip(6, CELL, CELL, [](int i, KArtCanvas& frame) {
        // The two strokes share the six frames: three for each.
        const float drawn = static_cast<float>(i + 1) / 3.0f;
        drawStroke(frame, NEAR, NEAR, FAR, FAR, std::min(drawn, 1.0f));
        drawStroke(frame, FAR, NEAR, NEAR, FAR, std::clamp(drawn - 1.0f, 0.0f, 1.0f));
    });
    strip.setMatte(CROSS_COLOR);
    return strip;
}

KArtCanvas selectionYes() { return selection(KArtColor::hex(0x5B8DEF, 0.26f), KArtColor::hex(0x3A6BC8, 0.9f)); }

KArtCanvas selectionNo() { return selection(KArtColor::hex(0xC48A84, 0.26f), KArtColor::hex(0xA25E5E, 0.9f)); }

}  // namespace KCellArt
