#pragma once
// printf-style formatting of UTF-16 text for the fonts. Only formats written
// in the program go through it, and each call is checked against its
// arguments: a conversion without an argument of its kind, or an argument
// left over, formats nothing. Text from data files or players is never a
// format; fonts draw it as it stands.
//
// Conversions: "%%"; then an optional "0" flag, width, "." precision and
// "l"; "d"/"i" an int, "f" a double, "s" a UTF-16 string (null makes the
// whole call give 0); any other character after "%" stands for itself.

#include <initializer_list>
#include <string_view>
#include <variant>

namespace KAD {

using KFormatArg = std::variant<int, double, const char16_t*>;

// Result of a format whose conversions do not match its arguments.
inline constexpr int kFormatMismatch = -2;

// Writes at most capacity - 1 characters and a terminating 0 into dst.
// Returns the count written, -1 when the text was cut (what fits is kept),
// 0 for a null string argument, kFormatMismatch (dst empty) on a mismatch.
int formatWide(char16_t* dst, int capacity, std::u16string_view format, std::initializer_list<KFormatArg> args);

}  // namespace KAD
