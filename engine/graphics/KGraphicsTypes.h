#pragma once
// The small value types every drawable shares: a 2D vector, a float colour
// and its packed 0xAARRGGBB form, the form the device's vertices carry.

#include <cstdint>

namespace KAD {

struct KS_VECTOR2 {
    float x = 0, y = 0;
};

struct KS_COLORf {
    float r = 0, g = 0, b = 0, a = 0;
};

inline constexpr std::uint32_t kColorWhite = 0xFFFFFFFFu;

// Channels at or above 1 give 255, at or below 0 give 0; others round.
std::uint32_t packColor(const KS_COLORf& color);
// Each byte divided by 255.
KS_COLORf unpackColor(std::uint32_t argb);

}  // namespace KAD
