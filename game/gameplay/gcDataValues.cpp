/*
 * Parses attribute text into numbers one at a time with strtod, checking each against a range.
 * Each typed reader goes through numbers() and returns a fallback (lo, or opaque white for
 * colours) when it fails. Only the first failure is recorded, since fail() and child() write
 * problem_ only while it is still empty.
 */
#include "game/gameplay/gcDataValues.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace nonograms {

namespace {

// One number of the text from `at`, skipping single separating spaces;
// false when the text there is not a finite number.
bool nextNumber(const char*& at, double& value) {
    while (*at == ' ') ++at;
    // The text ran out before the count was reached: too few numbers.
    if (*at == '\0') return false;
    char* end = nullptr;
    // errno is cleared so an ERANGE left by an earlier call is not taken for this one's.
    errno = 0;
    value = std::strtod(at, &end);
    if (end == at || errno == ERANGE || !std::isfinite(value)) return false;
    at = end;
    // A number must end at a space or at the end of the text: "12px" or "1,2" fails here.
    return *at == '\0' || *at == ' ';
}

std::string rangeText(double lo, double hi) {
    std::ostringstream text;
    text << lo << " to " << hi;
    return text.str();
}

}  // namespace

bool gcDataValues::numbers(const pugi::xml_node& node, const char* name, int count, double lo, double hi, double* out) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        fail(node, name, "is missing");
        return false;
    }
    const char* at = attribute.value();
    // Text after the counted numbers is not checked: "1 2 3" read with a count of 2 yields 1 and
    // 2.
    for (int i = 0; i < count; ++i) {
        if (!nextNumber(at, out[i])) {
            fail(node, name, "needs " + std::to_string(count) + " finite number(s)");
            return false;
        }
        if (out[i] < lo || out[i] > hi) {
            fail(node, name, "is outside " + rangeText(lo, hi));
            return false;
        }
    }
    return true;
}

float gcDataValues::real(const pugi::xml_node& node, const char* name, float lo, float hi) {
    double value = 0.0;
    return numbers(node, name, 1, lo, hi, &value) ? static_cast<float>(value) : lo;
}

int gcDataValues::integer(const pugi::xml_node& node, const char* name, int lo, int hi) {
    double value = 0.0;
    // The cast truncates toward zero: an in-range "2.9" reads as 2.
    return numbers(node, name, 1, lo, hi, &value) ? static_cast<int>(value) : lo;
}

glm::vec2 gcDataValues::realPair(const pugi::xml_node& node, const char* name, float lo, float hi) {
    double value[2] = {};
    if (!numbers(node, name, 2, lo, hi, value)) return glm::vec2(lo);
    return {static_cast<float>(value[0]), static_cast<float>(value[1])};
}

glm::ivec2 gcDataValues::intPair(const pugi::xml_node& node, const char* name, int lo, int hi) {
    double value[2] = {};
    if (!numbers(node, name, 2, lo, hi, value)) return glm::ivec2(lo);
    return {static_cast<int>(value[0]), static_cast<int>(value[1])};
}

std::uint32_t gcDataValues::color(const pugi::xml_node& node, const char* name) {
    double value[4] = {};
    if (!numbers(node, name, 4, 0.0, 255.0, value)) return 0xFFFFFFFFu;
    std::uint32_t word = 0;
    // Channels are packed in attribute order, alpha first, with fractions truncated: "255 0 128 0"
    // becomes 0xFF008000.
    for (double channel : value) word = (word << 8) | static_cast<std::uint32_t>(channel);
    return word;
}

pugi::xml_node gcDataValues::child(const pugi::xml_node& node, const char* name) {
    const pugi::xml_node found = node.child(name);
    // Only the first missing child is recorded; the null node is still returned, so callers check
    // it before use.
    if (!found && ok()) problem_ = file_ + ": <" + node.name() + "> has no <" + name + ">";
    return found;
}

void gcDataValues::fail(const std::string& what) {
    if (ok()) problem_ = file_ + ": " + what;
}

void gcDataValues::fail(const pugi::xml_node& node, const char* name, const std::string& what) {
    fail("<" + std::string(node.name()) + "> \"" + name + "\" " + what);
}

}  // namespace nonograms
