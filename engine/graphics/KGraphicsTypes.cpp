/*
 * Converts between float colours and packed 0xAARRGGBB words, one byte per channel.
 */
#include "engine/graphics/KGraphicsTypes.h"

namespace KAD {

namespace {
std::uint32_t packChannel(float value) {
    if (value >= 1.0f) return 255;
    if (!(value > 0.0f)) return 0;  // also NaN
    // Example: 0.5 gives 127.5 + 0.5 = 128 before the cast truncates.
    return static_cast<std::uint32_t>(value * 255.0f + 0.5f);
}
}  // namespace

std::uint32_t packColor(const KS_COLORf& color) {
    return packChannel(color.a) << 24 | packChannel(color.r) << 16 | packChannel(color.g) << 8 | packChannel(color.b);
}

KS_COLORf unpackColor(std::uint32_t argb) {
    auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
    // The braces follow the struct's r, g, b, a field order.
    return KS_COLORf{channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace KAD
