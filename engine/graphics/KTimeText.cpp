#include "engine/graphics/KTimeText.h"

#include "engine/graphics/KWideFormat.h"

#include <algorithm>
#include <cmath>

namespace KAD {

std::u16string timeText(float seconds) {
    // Counts below zero or past the range of int (or not a number) have no
    // clock text; they stop at the nearest end rather than overflow.
    double whole = std::trunc(static_cast<double>(seconds));
    whole = whole >= 0.0 ? std::min(whole, 2147483647.0) : 0.0;
    const int total = static_cast<int>(whole);
    const int hours = total / 3600, minutes = (total % 3600) / 60, secs = total % 60;
    char16_t text[32];
    if (hours != 0) {
        formatWide(text, 32, u"%02i:%02i:%02i", {hours, minutes, secs});
    } else {
        formatWide(text, 32, u"%02i:%02i", {minutes, secs});
    }
    return text;
}

}  // namespace KAD
