/*
 * Maps anchor names to codes 0..8, and codes to a pivot in quad-local coordinates, which
 * placePivot writes into a transform.
 */
#include "engine/graphics/KHotSpot.h"

#include <array>

namespace KAD {

int hotSpotFromName(std::string_view name) {
    static constexpr std::array<std::string_view, 9> kNames = {"HS_UL", "HS_MU", "HS_UR", "HS_ML", "HS_MID",
                                                               "HS_MR", "HS_DL", "HS_MD", "HS_DR"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<int>(i);
    }
    return HS_MID;
}

std::optional<glm::vec2> hotSpotPivot(int code, const KS_VERTEX* corners) {
    if (code < 0 || code > 8) return std::nullopt;
    const KS_VERTEX& tl = corners[0];
    const KS_VERTEX& tr = corners[1];
    const KS_VERTEX& bl = corners[3];
    // The code is row * 3 + column. The left and top values are 0, so the corners are read as if
    // the top-left corner sat at the origin.
    const int column = code % 3, row = code / 3;
    const float x = column == 0 ? 0.0f : column == 1 ? (tr.x - tl.x) / 2.0f : tr.x;
    const float y = row == 0 ? 0.0f : row == 1 ? (bl.y - tl.y) / 2.0f : bl.y;
    // Example: a 100 x 50 quad starting at (0,0) with code 5 (HS_MR) gives column 2, row 1 and the
    // pivot (100, 25).
    return glm::vec2(x, y);
}

void placePivot(KS_TRANSFORM3_AUTO& transform, int code, float dx, float dy, const KS_VERTEX* corners) {
    if (const auto pivot = hotSpotPivot(code, corners)) {
        transform.pivot.x = pivot->x + dx;
        transform.pivot.y = pivot->y + dy;
    }
}

}  // namespace KAD
