#pragma once
// The nine anchor codes of a quad: which of its points sits at the position.

#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "engine/platform/KIGraphicsDevice.h"

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace KAD {

enum KE_HOT_SPOT : int {
    HS_UL = 0,
    HS_MU = 1,
    HS_UR = 2,
    HS_ML = 3,
    HS_MID = 4,
    HS_MR = 5,
    HS_DL = 6,
    HS_MD = 7,
    HS_DR = 8,
};

// Exact name match ("HS_UL" .. "HS_DR"); any other name anchors in the middle.
int hotSpotFromName(std::string_view name);

// The pivot of a quad (corners TL, TR, BR, BL) for an anchor code, before the
// caller's offsets; codes outside 0..8 give no pivot and leave it alone.
std::optional<glm::vec2> hotSpotPivot(int code, const KS_VERTEX* corners);

// Sets the pivot of a transform to the anchor of the quad plus the offsets;
// codes outside 0..8 leave it alone.
void placePivot(KS_TRANSFORM3_AUTO& transform, int code, float dx, float dy, const KS_VERTEX* corners);

}  // namespace KAD
