/*
 * Reads the numbers and flags of data files from text without locale or exceptions: white space
 * and one '+' are stripped before std::from_chars, and failure reads as 0. The list readers split
 * on single spaces and feed each part to the single-value readers; the In and attr variants pass
 * those results through checkedInt or checkedReal, with pugixml supplying attribute and element
 * text.
 */
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace KAD {

namespace {

// The same six characters the C isspace accepts in the "C" locale, whatever the current locale is.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Leading white space is skipped, as the C number readers do.
std::string_view skipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    return text.substr(i);
}

// from_chars takes no '+' sign; the data files may write one.
std::string_view skipPlus(std::string_view text) {
    // Strips the '+' only when something other than a sign follows; "+-5" and a lone "+" stay and
    // then read as 0.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

}  // namespace

bool textToBool(std::string_view text) {
    // Only the first character counts: "true", "yes" and "10" are true, while "0", "no" and " 1"
    // are false.
    if (text.empty()) return false;
    switch (text[0]) {
        case '1':
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return true;
        default:
            return false;
    }
}

std::int32_t textToInt(std::string_view text) {
    text = skipPlus(skipSpace(text));
    long long value = 0;
    // Reading stops at the first character that is not part of the number, so "12px" gives 12;
    // hexadecimal is not read, so "0x10" gives 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    constexpr long long lo = std::numeric_limits<std::int32_t>::min();
    constexpr long long hi = std::numeric_limits<std::int32_t>::max();
    // Out of range saturates, like the C reader.
    if (error == std::errc::result_out_of_range)
        return text[0] == '-' ? static_cast<std::int32_t>(lo) : static_cast<std::int32_t>(hi);
    if (error != std::errc()) return 0;
    if (value < lo) return static_cast<std::int32_t>(lo);
    if (value > hi) return static_cast<std::int32_t>(hi);
    return static_cast<std::int32_t>(value);
}

float textToFloat(std::string_view text) {
    text = skipPlus(skipSpace(text));
    double value = 0;
    // from_chars also accepts "inf" and "nan"; a NaN is passed on unchanged, and the checked
    // readers turn it into 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (error != std::errc()) return 0.0f;
    // Beyond the float range a double does not convert; it reads as an
    // infinity, as the C reader gives.
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Example: "3.5e38" lies above the float maximum of about 3.4e38 and gives +infinity.
    if (std::abs(value) > largest) return value > 0 ? infinity : -infinity;
    return static_cast<float>(value);
}

std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    // Example: "a,,b," split at "," gives "a", "", "b": after the last separator start equals the
    // length and the loop ends.
    while (start < text.size()) {
        std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            break;
        }
        parts.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    return parts;
}

bool textToVector2(std::string_view text, float& x, float& y) {
    // Several spaces in a row make empty parts, which read as 0: "1  2" gives x = 1 and y = 0.
    // Parts past the second are ignored.
    std::vector<std::string> parts = splitText(text, " ");
    if (parts.size() < 2) return false;
    x = textToFloat(parts[0]);
    y = textToFloat(parts[1]);
    return true;
}

bool textToIntPair(std::string_view text, std::int32_t& first, std::int32_t& second) {
    std::vector<std::string> parts = splitText(text, " ");
    if (parts.size() < 2) return false;
    first = textToInt(parts[0]);
    second = textToInt(parts[1]);
    return true;
}

bool textToBytes4(std::string_view text, std::uint32_t& word) {
    std::vector<std::string> parts = splitText(text, " ");
    if (parts.size() < 4) return false;
    std::uint32_t value = 0;
    // Example: "255 10 20 30" gives 0xFF0A141E; a part "256" would give the byte 0x00 and "-1" the
    // byte 0xFF.
    for (int i = 0; i < 4; ++i) value = (value << 8) | (static_cast<std::uint32_t>(textToInt(parts[i])) & 0xFFu);
    word = value;
    return true;
}

void textToPoint3(std::string_view text, float& x, float& y, float& z) {
    std::vector<std::string> parts = splitText(text, " ");
    // Pads with empty parts, which read as 0, and drops any part past the third.
    parts.resize(3);
    x = textToFloat(parts[0]);
    y = textToFloat(parts[1]);
    z = textToFloat(parts[2]);
}

// std::clamp needs range.lo <= range.hi; kPixelOffsets and kPixelSizes meet it.
std::int32_t checkedInt(std::int32_t value, KS_INT_RANGE range) { return std::clamp(value, range.lo, range.hi); }

float checkedReal(float value, KS_REAL_RANGE range) {
    // NaN compares false with both bounds and would pass through clamp unchanged, so it becomes 0
    // first; that 0 is clamped too, so a range of 5 to 10 gives 5. An infinity clamps to the
    // nearer bound.
    return std::clamp(std::isnan(value) ? 0.0f : value, range.lo, range.hi);
}

std::int32_t truncToInt(float value) {
    // 2^31 is exact in float; every float below it converts without overflow.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    // The negative bound is -2147483647 rather than the int32 minimum, so negating any result
    // fits; -3e9 gives -2147483647, and -2.7 truncates to -2.
    if (value >= limit) return std::numeric_limits<std::int32_t>::max();
    if (value <= -limit) return -std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::int32_t textToIntIn(std::string_view text, KS_INT_RANGE range) { return checkedInt(textToInt(text), range); }

float textToFloatIn(std::string_view text, KS_REAL_RANGE range) { return checkedReal(textToFloat(text), range); }

bool textToVector2In(std::string_view text, float& x, float& y, KS_REAL_RANGE range) {
    float px = 0.0f, py = 0.0f;
    // Parsed into locals, so x and y stay untouched when there are too few parts.
    if (!textToVector2(text, px, py)) return false;
    x = checkedReal(px, range);
    y = checkedReal(py, range);
    return true;
}

std::int32_t attrIntIn(const pugi::xml_node& node, const char* name, KS_INT_RANGE range) {
    // pugixml gives empty text for a missing attribute, which reads as 0 and is then clamped into
    // the range.
    return textToIntIn(node.attribute(name).value(), range);
}

float attrFloatIn(const pugi::xml_node& node, const char* name, KS_REAL_RANGE range) {
    return textToFloatIn(node.attribute(name).value(), range);
}

// child_value gives the value of the first text or CDATA child, or empty text when there is none.
std::string elementText(const pugi::xml_node& element) { return element.child_value(); }

std::string attrText(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }
bool attrBool(const pugi::xml_node& node, const char* name) { return textToBool(node.attribute(name).value()); }
std::int32_t attrInt(const pugi::xml_node& node, const char* name) { return textToInt(node.attribute(name).value()); }
float attrFloat(const pugi::xml_node& node, const char* name) { return textToFloat(node.attribute(name).value()); }

}  // namespace KAD
