/*
 * Checks that computeGeometry derives the block count, field size and origins from the grid
 * settings. The expected sizes follow blockCount × block × elSize − shift × (blockCount + 1); for
 * the first case, 2 × 5 × 20 + 2 × 3 = 206. The field is centred on position, and the grid starts
 * at fieldOrigin − shift.
 */
#include "game/puzzle/gcFieldLayout.h"

#include <gtest/gtest.h>

using namespace nonograms;

TEST(FieldLayout, BlockGapsWidenTheField) {
    const struct {
        glm::ivec2 grid, block, shift, elSize, blockCount, fieldSize;
    } cases[] = {
        {{10, 10}, {5, 5}, {-2, -2}, {20, 20}, {2, 2}, {206, 206}},
        {{12, 7}, {5, 5}, {-2, -3}, {10, 20}, {3, 2}, {158, 209}},
        {{4, 4}, {5, 5}, {0, 0}, {24, 24}, {1, 1}, {120, 120}},  // a partial block counts whole
        {{6, 6}, {3, 2}, {1, 1}, {10, 10}, {2, 3}, {57, 56}},    // a positive shift overlaps blocks
    };
    for (const auto& c : cases) {
        gcFieldLayout layout;
        layout.grid = c.grid;
        layout.block = c.block;
        layout.shiftBlock = c.shift;
        layout.elSize = c.elSize;
        layout.position = {512, 384};
        layout.computeGeometry();
        EXPECT_EQ(layout.blockCount, c.blockCount);
        EXPECT_EQ(layout.fieldSize, c.fieldSize);
        EXPECT_EQ(layout.fieldOrigin, glm::vec2(512, 384) - glm::vec2(c.fieldSize) * 0.5f);
        EXPECT_EQ(layout.gridOrigin, layout.fieldOrigin - glm::vec2(c.shift));
    }
}
