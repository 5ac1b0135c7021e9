#pragma once
// Seconds as a clock text for labels and windows: "mm:ss", or "hh:mm:ss"
// from one hour on, every field two digits.

#include <string>

namespace KAD {

std::u16string timeText(float seconds);

}  // namespace KAD
