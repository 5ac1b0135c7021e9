/*
 * Completes a field's geometry from its read sizes.
 */
#include "game/puzzle/gcFieldGeometry.h"

namespace nonograms {

namespace {

// Rounds up: 10 cells in blocks of 5 give 2 blocks, and 11 give 3.
int blocksAlong(int cells, int perBlock) { return cells / perBlock + (cells % perBlock != 0 ? 1 : 0); }

}  // namespace

void gcFieldGeometry::computeGeometry() {
    if (block.x != 0) blockCount.x = blocksAlong(grid.x, block.x);
    if (block.y != 0) blockCount.y = blocksAlong(grid.y, block.y);
    // Example with elSize 40, block 5, two blocks and shiftBlock -4: 2*200 - 3*(-4) = 412 pixels.
    fieldSize.x = blockCount.x * (elSize.x * block.x) - (blockCount.x + 1) * shiftBlock.x;
    fieldSize.y = blockCount.y * (elSize.y * block.y) - (blockCount.y + 1) * shiftBlock.y;
    fieldOrigin = position - glm::vec2(fieldSize) * 0.5f;
    gridOrigin = fieldOrigin - glm::vec2(shiftBlock);
}

}  // namespace nonograms
