/*
 * Converts property values between text and numbers with string streams, which read only a leading
 * number and give 0 when there is none.
 */
#include "engine/core/KPropertyText.h"

#include "engine/resources/KXmlValue.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace KAD {

std::int32_t propertyTextToInt(const std::string& text) {
    std::istringstream in(text);
    std::int32_t value = 0;
    in >> value;  // a failed read leaves 0; an overflow leaves the range end
    return value;
}

float propertyTextToFloat(const std::string& text) {
    std::istringstream in(text);
    float value = 0;
    in >> value;
    return value;
}

// "1.50" reads as the integer 1, stopping at the dot, so it is true; "2", "true" and "yes" all
// give 0.
std::int32_t propertyTextToBool(const std::string& text) { return propertyTextToInt(text) == 1 ? 1 : 0; }

KS_PROPERTY_VECTOR propertyTextToVector(const std::string& text) {
    const std::vector<std::string> parts = splitText(text, " ");
    if (parts.size() < 2) return {};
    // Parts after the second are ignored, and a part with no leading number gives 0 in its place.
    return {propertyTextToFloat(parts[0]), propertyTextToFloat(parts[1])};
}

std::string propertyIntText(std::int64_t value) { return std::to_string(value); }

std::string propertyFloatText(double value) {
    std::ostringstream out;
    // Uses the default stream precision: 3.14159265 gives "3.14159" and 1e7 gives "1e+07".
    out << value;
    return out.str();
}

std::int32_t truncateToInt(double value) {
    if (std::isnan(value)) return 0;
    // Both bounds are exact in double. For example, 3e9 gives 2147483647 and -3.9 gives -3.
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace KAD
