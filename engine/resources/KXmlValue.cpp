#include "engine/resources/KXmlValue.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace KAD {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Leading white space is skipped, as the C number readers do.
std::string_view skipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    return text.substr(i);
}

// from_chars takes no '+' sign; the data files may write one.
std::string_view skipPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

}  // namespace

bool textToBool(std::string_view text) {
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
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (error != std::errc()) return 0.0f;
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
    for (int i = 0; i < 4; ++i) value = (value << 8) | (static_cast<std::uint32_t>(textToInt(parts[i])) & 0xFFu);
    word = value;
    return true;
}

void textToPoint3(std::string_view text, float& x, float& y, float& z) {
    std::vector<std::string> parts = splitText(text, " ");
    parts.resize(3);
    x = textToFloat(parts[0]);
    y = textToFloat(parts[1]);
    z = textToFloat(parts[2]);
}

std::string elementText(const pugi::xml_node& element) { return element.child_value(); }

std::string attrText(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }
bool attrBool(const pugi::xml_node& node, const char* name) { return textToBool(node.attribute(name).value()); }
std::int32_t attrInt(const pugi::xml_node& node, const char* name) { return textToInt(node.attribute(name).value()); }
float attrFloat(const pugi::xml_node& node, const char* name) { return textToFloat(node.attribute(name).value()); }

}  // namespace KAD
