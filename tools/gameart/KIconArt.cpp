#include "KIconArt.h"

#include "KArtShapes.h"

#include <algorithm>
#include <array>
#include <cstddef>

using namespace KArtShapes;

namespace KIconArt {

namespace {

constexpr int CELLS = 5;
// Cells of 8 pixels with 2-pixel gaps: 48 pixels centred on the tile, which
// leaves 2 transparent pixels around itself.
constexpr float CELL_SIDE = 8.0f;
constexpr float GAP = 2.0f;
constexpr float PITCH = CELL_SIDE + GAP;
constexpr float ORIGIN = (ICON - (CELLS * PITCH - GAP)) / 2.0f;
constexpr float TILE_HALF = ICON / 2.0f - 2.0f;
constexpr float TILE_RADIUS = 10.0f;

const KArtColor TILE_TOP = KArtColor::hex(0x3B4252);
const KArtColor TILE_BOTTOM = KArtColor::hex(0x2E3440);
const KArtColor PAPER = KArtColor::hex(0xF4F6F9);
const KArtColor GRID = KArtColor::hex(0xC3CBD6);
const KArtColor FILLED_TOP = KArtColor::hex(0x3A5A92);
const KArtColor FILLED_BOTTOM = KArtColor::hex(0x2A436E);
// The gaps between neighbouring filled cells, a lighter blue: the heart
// keeps its grid at full size and turns into one solid shape when shrunk.
const KArtColor BRIDGE = KArtColor::hex(0x5C76A3);
const KArtColor CROSS = KArtColor::hex(0xC8463C);

// '#' a filled cell, 'x' a crossed-out one, '.' plain paper.
constexpr std::array<const char*, CELLS> PICTURE = {
    ".#.#.", "#####", "#####", ".###.", "..#.x",
};

KArtShader verticalGradient(const KArtColor& top, const KArtColor& bottom, float from, float to) {
    return [=](float, float y, float) { return top.mix(bottom, std::clamp((y - from) / (to - from), 0.0f, 1.0f)); };
}

bool filled(int column, int row) {
    return column < CELLS && row < CELLS && PICTURE[static_cast<std::size_t>(row)][column] == '#';
}

float cellStart(int index) { return ORIGIN + PITCH * static_cast<float>(index); }

// A sharp-cornered box from (left, top).
KArtShape box(float left, float top, float width, float height) {
    return roundedBox(left + width / 2.0f, top + height / 2.0f, width / 2.0f, height / 2.0f, 0.0f);
}

// Fills the gaps to the right of and below a filled cell where it meets
// another one, and the crossing of four filled cells.
void drawBridges(KArtCanvas& canvas, int column, int row) {
    if (!filled(column, row)) return;
    const float left = cellStart(column), top = cellStart(row);
    const bool right = filled(column + 1, row), down = filled(column, row + 1);
    // Under both cells too, so that their rounded corners show blue, not paper.
    if (right) fill(canvas, box(left, top, PITCH + CELL_SIDE, CELL_SIDE), BRIDGE);
    if (down) fill(canvas, box(left, top, CELL_SIDE, PITCH + CELL_SIDE), BRIDGE);
    if (right && down && filled(column + 1, row + 1))
        fill(canvas, box(left + CELL_SIDE, top + CELL_SIDE, GAP, GAP), BRIDGE);
}

void drawCell(KArtCanvas& canvas, int column, int row) {
    const char mark = PICTURE[static_cast<std::size_t>(row)][column];
    const float left = cellStart(column), top = cellStart(row);
    const float half = CELL_SIDE / 2.0f;
    const KArtShape cell = roundedBox(left + half, top + half, half, half, 1.5f);
    if (mark == '#') {
        // One gradient over the whole picture, so the heart reads as one shape.
        fill(canvas, cell, verticalGradient(FILLED_TOP, FILLED_BOTTOM, ORIGIN, ICON - ORIGIN));
        return;
    }
    fill(canvas, cell, PAPER);
    if (mark == 'x') {
        constexpr float INSET = 1.75f, STROKE = 0.95f;
        fill(canvas, segment(left + INSET, top + INSET, left + CELL_SIDE - INSET, top + CELL_SIDE - INSET, STROKE),
             CROSS);
        fill(canvas, segment(left + CELL_SIDE - INSET, top + INSET, left + INSET, top + CELL_SIDE - INSET, STROKE),
             CROSS);
    }
}

}  // namespace

KArtCanvas icon() {
    KArtCanvas canvas(ICON, ICON);
    canvas.setMatte(TILE_BOTTOM);
    constexpr float MID = ICON / 2.0f;
    fill(canvas, roundedBox(MID, MID, TILE_HALF, TILE_HALF, TILE_RADIUS),
         verticalGradient(TILE_TOP, TILE_BOTTOM, MID - TILE_HALF, MID + TILE_HALF));
    // The grid paper, one pixel wider than the cells on each side.
    constexpr float BOARD_HALF = MID - ORIGIN + 1.0f;
    fill(canvas, roundedBox(MID, MID, BOARD_HALF, BOARD_HALF, 2.5f), GRID);
    for (int row = 0; row < CELLS; ++row) {
        for (int column = 0; column < CELLS; ++column) drawBridges(canvas, column, row);
    }
    for (int row = 0; row < CELLS; ++row) {
        for (int column = 0; column < CELLS; ++column) drawCell(canvas, column, row);
    }
    return canvas;
}

}  // namespace KIconArt
