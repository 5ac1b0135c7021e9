#pragma once
// UTF-8 <-> UTF-16 conversion. Text in data files and for the window system is
// UTF-8; text on screen and in the window caption is UTF-16. Malformed input
// (bad bytes, lone surrogates) becomes U+FFFD instead of being dropped, so a
// broken string still shows where it broke.

#include <string>
#include <string_view>

namespace KAD {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// The longest prefix of `text` of at most `maxUnits` units that does not cut a
// surrogate pair in half.
std::u16string_view utf16Prefix(std::u16string_view text, std::size_t maxUnits);

}  // namespace KAD
