/*
 * Formats UTF-16 text in two passes. checkArguments walks the format with readSpec alongside the
 * argument list. Only when every consuming conversion finds an argument of its kind does
 * formatWide walk the format again, writing through a Writer that tracks the room left and whether
 * text was cut. Both passes read specs the same way, so the std::get calls in the second pass
 * always take the alternatives already checked.
 */
#include "engine/graphics/KWideFormat.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace KAD {

namespace {

struct Spec {
    bool zero = false;
    int width = 0;
    int precision = -1;
    char16_t conversion = 0;
};

// Widths and precisions come from the program's own formats; the bound only
// keeps the temporary of "%f" small.
constexpr int kMaxField = 64;

class Writer {
public:
    // One slot is held back for the terminating 0, so a capacity of 4 holds three characters.
    Writer(char16_t* dst, int capacity) : dst_(dst), room_(capacity - 1) {}
    void put(char16_t c) {
        if (count_ < room_) {
            dst_[count_++] = c;
        } else {
            cut_ = true;
        }
    }
    void padded(std::u16string_view text, int width, char16_t fill) {
        for (int i = static_cast<int>(text.size()); i < width; ++i) put(fill);
        for (char16_t c : text) put(c);
    }
    int finish() {
        dst_[count_] = 0;
        // count_ never passes room_, so the terminator always fits.
        return cut_ ? -1 : count_;
    }
    bool cut() const { return cut_; }

private:
    char16_t* dst_;
    int room_;
    int count_ = 0;
    bool cut_ = false;
};

std::size_t readNumber(std::u16string_view f, std::size_t i, int& value) {
    value = 0;
    while (i < f.size() && f[i] >= u'0' && f[i] <= u'9') {
        // Digits past the bound are still consumed, but the value stays at kMaxField: "%999d" pads
        // to 64.
        value = std::min(value * 10 + (f[i] - u'0'), kMaxField);
        ++i;
    }
    return i;
}

// Reads the conversion after a "%" at i; returns the index after it.
std::size_t readSpec(std::u16string_view f, std::size_t i, Spec& spec) {
    if (i < f.size() && f[i] == u'0') {
        spec.zero = true;
        ++i;
    }
    i = readNumber(f, i, spec.width);
    if (i < f.size() && f[i] == u'.') i = readNumber(f, i + 1, spec.precision);
    // An "l" length is skipped, so "%ld" still takes an int.
    if (i < f.size() && f[i] == u'l') ++i;
    spec.conversion = i < f.size() ? f[i] : 0;
    // A "%" at the very end yields conversion 0 and consumes nothing.
    return i < f.size() ? i + 1 : i;
}

bool consumes(char16_t c) { return c == u'd' || c == u'i' || c == u'f' || c == u's'; }

bool matches(char16_t conversion, const KFormatArg& arg) {
    if (conversion == u'f') return std::holds_alternative<double>(arg);
    if (conversion == u's') return std::holds_alternative<const char16_t*>(arg);
    // This is reached only for consuming conversions, so anything left here is "d" or "i".
    return std::holds_alternative<int>(arg);
}

// Every consuming conversion has an argument of its kind, and none is left over.
bool checkArguments(std::u16string_view f, std::initializer_list<KFormatArg> args) {
    auto arg = args.begin();
    for (std::size_t i = 0; i < f.size();) {
        if (f[i++] != u'%') continue;
        Spec spec;
        i = readSpec(f, i, spec);
        if (!consumes(spec.conversion)) continue;
        if (arg == args.end() || !matches(spec.conversion, *arg)) return false;
        ++arg;
    }
    return arg == args.end();
}

std::u16string digitsOf(long long value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// Zero padding goes between a minus sign and the digits.
void writeInteger(Writer& out, const Spec& spec, int value) {
    if (spec.zero && value < 0) {
        out.put(u'-');
        // Example: -5 with "%04d" writes "-" and then "5" padded to three characters, giving
        // "-005".
        out.padded(digitsOf(-static_cast<long long>(value)), spec.width - 1, u'0');
    } else {
        out.padded(digitsOf(value), spec.width, spec.zero ? u'0' : u' ');
    }
}

std::u16string realText(const Spec& spec, double value) {
    char conversion[32];
    // Example: the zero flag, width 8 and precision 2 build "%08.2f"; without a precision, 6 is
    // used.
    std::snprintf(conversion, sizeof conversion, "%%%s%d.%df", spec.zero ? "0" : "", spec.width,
                  spec.precision < 0 ? 6 : spec.precision);
    char text[kMaxField * 2 + 8];
    const int n = std::snprintf(text, sizeof text, conversion, value);
    // snprintf reports the untruncated length, or a negative number on error, so the copy is
    // bounded to what the buffer holds.
    const int length = std::clamp(n, 0, static_cast<int>(sizeof text) - 1);
    return std::u16string(text, text + length);
}

}  // namespace

int formatWide(char16_t* dst, int capacity, std::u16string_view format, std::initializer_list<KFormatArg> args) {
    if (dst == nullptr || capacity <= 0) return kFormatMismatch;
    dst[0] = 0;
    if (!checkArguments(format, args)) return kFormatMismatch;
    Writer out(dst, capacity);
    auto arg = args.begin();
    // Formatting stops at the first character that does not fit.
    for (std::size_t i = 0; i < format.size() && !out.cut();) {
        const char16_t c = format[i++];
        if (c != u'%') {
            out.put(c);
            continue;
        }
        Spec spec;
        i = readSpec(format, i, spec);
        switch (spec.conversion) {
            case u'd':
            case u'i':
                writeInteger(out, spec, std::get<int>(*arg++));
                break;
            case u'f':
                out.padded(realText(spec, std::get<double>(*arg++)), 0, u' ');
                break;
            case u's': {
                const char16_t* text = std::get<const char16_t*>(*arg++);
                if (text == nullptr) {
                    dst[0] = 0;
                    // Any text already written is dropped.
                    return 0;
                }
                out.padded(text, spec.width, u' ');
                break;
            }
            case 0:
                break;
            default:
                // This covers "%%" as well as unknown letters, which are written without their
                // flags.
                out.put(spec.conversion);
        }
    }
    return out.finish();
}

}  // namespace KAD
