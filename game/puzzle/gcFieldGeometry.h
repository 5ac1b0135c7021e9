#pragma once
// Geometry of one level's field: read from the level's "settings" element and
// completed by computeGeometry. Cells are grouped in blocks; `shiftBlock` is
// subtracted from the running position at every block boundary, so a negative
// value opens a gap between blocks. Plain numbers, free of any drawing, so
// the level tools can work with it.

#include <glm/vec2.hpp>

#include <cstdint>

namespace nonograms {

struct gcFieldGeometry {
    glm::ivec2 elSize{0};      // one cell, pixels
    glm::ivec2 shiftBlock{0};  // per block boundary, pixels
    glm::ivec2 grid{0};        // columns, rows
    glm::ivec2 block{0};       // cells per block across and down
    glm::ivec2 fieldSize{0};   // whole field with its gaps
    glm::vec2 position{0.0f};  // centre of the field on screen
    glm::vec2 fieldOrigin{0.0f};
    glm::vec2 gridOrigin{0.0f};  // origin of cell placement and hit-testing
    std::uint32_t bonuses = 0;
    glm::ivec2 blockCount{0};

    // Block count, field size and both origins from the values read.
    void computeGeometry();
};

}  // namespace nonograms
