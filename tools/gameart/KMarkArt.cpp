#include "KMarkArt.h"

#include "KArtShapes.h"

#include <array>
#include <cmath>

using namespace KArtShapes;

namespace KMarkArt {

namespace {

// A block is 5 x 5 cells with a 2 pixel gap on each side, 144 pixels at the
// usual 28 pixel cell; drawn at twice that, it shrinks cleanly. The border
// fills the gaps, and thin lines between the cells show the grid.
constexpr int BLOCK_CELLS = 5;
constexpr float BLOCK_SCALE = 2.0f;
constexpr float BLOCK_GAP = 2.0f * BLOCK_SCALE;
constexpr float BLOCK_CELL = 28.0f * BLOCK_SCALE;
constexpr int BLOCK_SIDE = static_cast<int>(BLOCK_CELLS * BLOCK_CELL + 2 * BLOCK_GAP);
const KArtColor BLOCK_COLOR = KArtColor::hex(0x2C3A4E, 0.8f);
const KArtColor GRID_COLOR = KArtColor::hex(0x2C3A4E, 0.22f);

constexpr int CLUE = 32;
const KArtColor CLUE_STROKE = KArtColor::hex(0x8A94A6, 0.95f);

constexpr int SPARK = 64;
const KArtColor SPARK_CORE = KArtColor::hex(0xFFFFFF);
const KArtColor SPARK_GLOW = KArtColor::hex(0xFFE7A3);

// A four-pointed star: two thin diamonds across each other.
KArtShape star(float size, float angle) {
    constexpr float MID = SPARK / 2.0f;
    return rotated(united(rhombus(MID, MID, size, size * 0.2f), rhombus(MID, MID, size * 0.2f, size)), MID, MID, angle);
}

void drawSparkleFrame(KArtCanvas& frame, float size, float flash, float angle) {
    constexpr float MID = SPARK / 2.0f;
    // The light washing over the whole cell.
    fill(frame, roundedBox(MID, MID, MID - 3.0f, MID - 3.0f, 9.0f), SPARK_CORE.withAlpha(flash));
    if (size <= 0.0f) return;
    // A soft halo fading with the distance from the centre, then the star.
    const float halo = size * 0.9f;
    fill(frame, circle(MID, MID, halo), [halo](float, float, float d) {
        const float t = -d / halo;
        return SPARK_GLOW.withAlpha(0.55f * t * t);
    });
    fill(frame, star(size, angle), [size](float x, float y, float) {
        const float t = std::hypot(x - MID, y - MID) / size;
        return SPARK_CORE.mix(SPARK_GLOW, t);
    });
}

}  // namespace

KArtCanvas block() {
    KArtCanvas frame(BLOCK_SIDE, BLOCK_SIDE);
    frame.setMatte(BLOCK_COLOR);
    constexpr float HALF = BLOCK_SIDE / 2.0f;
    for (int k = 1; k < BLOCK_CELLS; ++k) {
        const float at = BLOCK_GAP + BLOCK_CELL * static_cast<float>(k);
        fill(frame, segment(at, BLOCK_GAP, at, BLOCK_SIDE - BLOCK_GAP, BLOCK_SCALE / 2.0f), GRID_COLOR);
        fill(frame, segment(BLOCK_GAP, at, BLOCK_SIDE - BLOCK_GAP, at, BLOCK_SCALE / 2.0f), GRID_COLOR);
    }
    fill(frame, outline(inset(roundedBox(HALF, HALF, HALF, HALF, 0.0f), BLOCK_GAP / 2.0f), BLOCK_GAP / 2.0f),
         BLOCK_COLOR);
    return frame;
}

KArtCanvas clueCross() {
    static const std::array<float, 5> drawn = {0.3f, 0.55f, 0.76f, 0.92f, 1.0f};
    KArtCanvas strip = KArtCanvas::strip(5, CLUE, CLUE, [](int i, KArtCanvas& frame) {
        // Over about 20 pixels, the width of a two-digit clue number.
        constexpr float FROM = 6.0f, TO = CLUE - 6.0f;
        const float t = drawn[static_cast<std::size_t>(i)];
        fill(frame, segment(FROM, TO, FROM + (TO - FROM) * t, TO - (TO - FROM) * t, 1.3f), CLUE_STROKE);
    });
    strip.setMatte(CLUE_STROKE);
    return strip;
}

KArtCanvas sparkle() {
    static const std::array<float, 8> sizes = {9.0f, 18.0f, 25.0f, 22.0f, 17.0f, 11.0f, 5.0f, 0.0f};
    static const std::array<float, 8> flashes = {0.22f, 0.38f, 0.3f, 0.2f, 0.12f, 0.06f, 0.02f, 0.0f};
    KArtCanvas strip = KArtCanvas::strip(8, SPARK, SPARK, [](int i, KArtCanvas& frame) {
        const auto k = static_cast<std::size_t>(i);
        drawSparkleFrame(frame, sizes[k], flashes[k], 0.12f * static_cast<float>(i));
    });
    strip.setMatte(SPARK_CORE);
    return strip;
}

}  // namespace KMarkArt
