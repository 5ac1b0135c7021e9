#pragma once
// The value rules every data file follows: how attribute and element texts
// read as truth values, integers and reals, how a text splits into parts, and
// the short space-separated number lists (vectors, pairs, colour words).
// Readers never throw: text that is not a number reads as 0.

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KAD {

// Text readings of one value.
bool textToBool(std::string_view text);
std::int32_t textToInt(std::string_view text);
float textToFloat(std::string_view text);

// Parts between separators, left to right. Empty parts are kept, a separator
// at the very end adds no empty last part, an empty text has no parts.
std::vector<std::string> splitText(std::string_view text, std::string_view separator);

// Number lists, parts separated by single spaces. The first three return
// false and leave their targets untouched when the text has too few parts.
bool textToVector2(std::string_view text, float& x, float& y);
bool textToIntPair(std::string_view text, std::int32_t& first, std::int32_t& second);
// Four integers, most significant byte first, each cut to its low 8 bits;
// a colour written this way is alpha, red, green, blue.
bool textToBytes4(std::string_view text, std::uint32_t& word);
// Always sets all three; missing parts read as 0.
void textToPoint3(std::string_view text, float& x, float& y, float& z);

// Checked readings, for numbers that place, size or count what is drawn.
// Data may hold any number, and arithmetic on a huge, infinite or NaN value
// overflows; so a reading outside its range is clamped into it, and NaN
// (like text that is not a number) reads as 0 before the clamp.
struct KS_INT_RANGE {
    std::int32_t lo, hi;
};
struct KS_REAL_RANGE {
    float lo, hi;
};
// Far beyond any screen, yet sums of thousands of such values fit 32 bits.
inline constexpr std::int32_t kMaxDataPixels = 100000;
inline constexpr KS_INT_RANGE kPixelOffsets{-kMaxDataPixels, kMaxDataPixels};
inline constexpr KS_INT_RANGE kPixelSizes{0, kMaxDataPixels};
inline constexpr KS_REAL_RANGE kPixelReals{-kMaxDataPixels, kMaxDataPixels};

std::int32_t checkedInt(std::int32_t value, KS_INT_RANGE range);
float checkedReal(float value, KS_REAL_RANGE range);
// Truncation toward zero that saturates at +-2147483647, so the result can
// always be negated; NaN gives 0.
std::int32_t truncToInt(float value);
std::int32_t textToIntIn(std::string_view text, KS_INT_RANGE range);
float textToFloatIn(std::string_view text, KS_REAL_RANGE range);
// As textToVector2, with both parts checked.
bool textToVector2In(std::string_view text, float& x, float& y, KS_REAL_RANGE range);
std::int32_t attrIntIn(const pugi::xml_node& node, const char* name, KS_INT_RANGE range);
float attrFloatIn(const pugi::xml_node& node, const char* name, KS_REAL_RANGE range);

// The text of an element: its first text child, empty when there is none.
std::string elementText(const pugi::xml_node& element);

// Attribute readings; a missing attribute reads as empty text.
std::string attrText(const pugi::xml_node& node, const char* name);
bool attrBool(const pugi::xml_node& node, const char* name);
std::int32_t attrInt(const pugi::xml_node& node, const char* name);
float attrFloat(const pugi::xml_node& node, const char* name);

}  // namespace KAD
