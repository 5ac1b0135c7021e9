#pragma once
// The text rules of property values: numbers are written and read with the
// standard stream rules in decimal; reals with six significant digits in
// general notation (1.5 -> "1.5"). These differ on purpose from the XML
// attribute rules: here only text reading as the integer 1 is true.

#include <cstdint>
#include <string>

namespace KAD {

struct KS_PROPERTY_VECTOR {
    float x = 0, y = 0;
};

// The leading integer of the text; 0 when there is none. Values beyond the
// 32-bit range read as the nearest end of the range.
std::int32_t propertyTextToInt(const std::string& text);
// The leading real of the text; 0 when there is none.
float propertyTextToFloat(const std::string& text);
// 1 only when the text reads as the integer 1 ("1", "1.50", " 1x"); else 0.
std::int32_t propertyTextToBool(const std::string& text);
// The first two space-separated parts as reals; (0, 0) with fewer parts.
KS_PROPERTY_VECTOR propertyTextToVector(const std::string& text);

std::string propertyIntText(std::int64_t value);
std::string propertyFloatText(double value);

// Truncation toward zero that stays defined for NaN (0) and out-of-range
// values (clamped), where a plain cast would be undefined behaviour.
std::int32_t truncateToInt(double value);

}  // namespace KAD
