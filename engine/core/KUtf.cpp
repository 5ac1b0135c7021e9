/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Decoding checks the lead byte, the
 * length, the continuation bytes, overlong forms, the range and surrogates, and turns each bad
 * sequence into U+FFFD. The UTF-16 side joins surrogate pairs and replaces unpaired halves.
 * utf16Prefix trims text to a unit count without splitting a pair.
 */
#include "engine/core/KUtf.h"

namespace KAD {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one code point at `i` and advances `i`; malformed sequences give
// U+FFFD and consume one byte so decoding resynchronises at the next lead byte.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // For bytes 0xC3 0xA9, the lead 0xC3 gives extra 1 and cp 0x03; then (0x03 << 6) | 0x29 =
    // 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte used as a lead, or any byte from 0xF8 up, starts no sequence.
        return REPLACEMENT;
    }
    // A truncated or broken sequence returns before i moves past the lead, so the bytes after it
    // are read again as leads.
    if (i + extra > text.size()) return REPLACEMENT;
    for (int k = 0; k < extra; ++k) {
        if (!isContinuation(static_cast<unsigned char>(text[i + k]))) return REPLACEMENT;
    }
    for (int k = 0; k < extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += extra;
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // This check runs after the whole sequence is consumed: the overlong 0xC0 0x80 decodes to 0,
    // below the minimum 0x80, and its two bytes give one U+FFFD.
    if (cp < minimum || cp > 0x10FFFF || surrogate) return REPLACEMENT;
    return cp;
}

// Expects a code point up to 0x10FFFF; U+20AC becomes 0xE2 0x82 0xAC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // UTF-16 never needs more units than the UTF-8 has bytes, since a four-byte sequence becomes
    // two units.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = decodeUtf8(text, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // For U+1F600, 0x1F600 - 0x10000 = 0xF600, which splits into 0x3D and 0x200 and gives
            // 0xD83D 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isHighSurrogate(u) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            // An unpaired high or low surrogate becomes U+FFFD, which takes three bytes.
            appendUtf8(out, REPLACEMENT);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::u16string_view utf16Prefix(std::u16string_view text, std::size_t maxUnits) {
    if (text.size() <= maxUnits) return text;
    std::size_t n = maxUnits;
    // A high surrogate kept as the last unit would lose its partner: with maxUnits 3 and "ab"
    // followed by 0xD83D 0xDE00, the prefix is "ab". The result views the same buffer as the
    // input.
    if (n > 0 && isHighSurrogate(text[n - 1])) --n;
    return text.substr(0, n);
}

}  // namespace KAD
