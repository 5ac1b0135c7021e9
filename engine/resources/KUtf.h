#pragma once
// UTF-8 (data files) to UTF-16 (text on screen) and back. Malformed input
// never fails: each bad sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace KAD {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace KAD
