/*
 * Reads the line-based input log into KS_INPUT_LOG_LINE entries and writes events back in the same
 * form. readInputLog splits the text into lines, trims them and skips blank and comment lines.
 * readLine then uses a LineReader to take words, bounded numbers and quoted texts from left to
 * right, handing event words to readEvent and presses to readPress. Each helper returns false with
 * a complaint, which readInputLog prefixes with the line number. inputLogLine and quotedText write
 * the forms the reader parses.
 */
#include "engine/frame/KInputLog.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace KAD {

namespace {

using Kind = KS_INPUT_EVENT::Kind;

// Bounds that number() checks: at most nine digits of frames, pointer coordinates within ±999999,
// and key codes from 1 to 255.
constexpr int MOST_FRAMES = 999999999;
constexpr int FARTHEST_PIXEL = 999999;
constexpr int HIGHEST_KEY = 255;
// SDL hands over at most this many bytes of text with one key.
constexpr std::size_t MOST_TEXT_BYTES = 31;

// Only space and tab separate words; trimmed() removes a trailing carriage return before a line
// gets here.
bool isSpace(char c) { return c == ' ' || c == '\t'; }

// The words of one line, read from left to right.
class LineReader {
public:
    // Leading blanks are skipped here, so the first word() starts on a non-blank character.
    explicit LineReader(std::string_view line) : rest_(line) { skipSpaces(); }

    bool atEnd() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }

    // Takes the characters up to the next blank, then skips the blanks after them, so rest()
    // begins at the next word; at the end of the line it returns an empty view.
    std::string_view word() {
        std::size_t end = 0;
        while (end < rest_.size() && !isSpace(rest_[end])) ++end;
        const std::string_view w = rest_.substr(0, end);
        rest_.remove_prefix(end);
        skipSpaces();
        return w;
    }

    // A whole decimal number from low to high, or false.
    bool number(int low, int high, int& value) {
        const std::string_view w = word();
        const char* end = w.data() + w.size();
        // The parse must use the whole word: "12x" stops at x, so last != end and it fails. An
        // empty word, an int overflow or a leading '+' also fail.
        const auto [last, problem] = std::from_chars(w.data(), end, value);
        return !w.empty() && w.front() != '+' && problem == std::errc() && last == end && value >= low && value <= high;
    }

    // A quoted text with \" \\ and \xHH escapes, or false.
    bool quoted(std::string& text) {
        // The text must begin with a quote at the current position. Characters are appended to
        // text as they are read.
        if (rest_.empty() || rest_.front() != '"') return false;
        std::size_t i = 1;
        for (; i < rest_.size() && rest_[i] != '"'; ++i) {
            if (rest_[i] == '\0') return false;  // written as \x00, which no text holds
            if (rest_[i] != '\\') {
                text += rest_[i];
            } else if (!escape(i, text)) {
                return false;
            }
        }
        // Reaching the end without a closing quote fails. Otherwise i is on the closing quote and
        // everything through it is consumed: the input "a\"b" x gives the text a"b and leaves x.
        if (i >= rest_.size()) return false;
        rest_.remove_prefix(i + 1);
        skipSpaces();
        return true;
    }

private:
    void skipSpaces() {
        while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
    }

    // The escape starting at rest_[i] (a backslash); i ends on its last character.
    bool escape(std::size_t& i, std::string& text) const {
        if (i + 1 >= rest_.size()) return false;
        const char c = rest_[++i];
        if (c == '"' || c == '\\') {
            text += c;
            return true;
        }
        unsigned value = 0;
        // \x needs two characters after the x. from_chars reads exactly those two as hex in either
        // case, so \x4 followed by a quote fails because last stops short. A value of 0 is
        // refused, which matches the raw-NUL check in quoted(). For example, \x0A appends a line
        // feed.
        if (c != 'x' || i + 2 >= rest_.size()) return false;
        const auto [last, problem] = std::from_chars(rest_.data() + i + 1, rest_.data() + i + 3, value, 16);
        if (problem != std::errc() || last != rest_.data() + i + 3 || value == 0) return false;
        text += static_cast<char>(value);
        // This leaves i on the last hex digit, so the ++i in quoted() moves past the escape.
        i += 2;
        return true;
    }

    std::string_view rest_;
};

// Only kind and code are set; the other fields stay as a default-constructed KS_INPUT_EVENT has
// them.
KS_INPUT_EVENT eventOf(Kind kind, int code = 0) {
    KS_INPUT_EVENT event;
    event.kind = kind;
    event.code = code;
    return event;
}

// A button word must use one of these codes and a key word must avoid them, which leaves 3 and 5
// to 255 for keys.
bool isButton(int code) { return code == 1 || code == 2 || code == 4; }

// "down" or "up" and the code of a key or button; false with the complaint.
bool readPress(LineReader& reader, bool button, KS_INPUT_EVENT& event, std::string& error) {
    const std::string_view direction = reader.word();
    const bool down = direction == "down";
    // Any other word, or no word at all, fails.
    if (!down && direction != "up") {
        error = std::string(button ? "\"button\"" : "\"key\"") + " needs \"down\" or \"up\"";
        return false;
    }
    int code = 0;
    // The range is checked first, then the kind: "key down 2" fails because 2 is a button, and
    // "button down 3" fails because 3 is not one.
    if (!reader.number(1, HIGHEST_KEY, code) || isButton(code) != button) {
        error = button ? "a button is 1 (left), 2 (right) or 4 (middle)"
                       : "a key needs its virtual-key code, 3 or 5 to 255";
        return false;
    }
    if (button) event = eventOf(down ? Kind::ButtonDown : Kind::ButtonUp, code);
    if (!button) event = eventOf(down ? Kind::KeyDown : Kind::KeyUp, code);
    // Only a key down can carry text, and only when something follows the code. The 31-byte limit
    // counts bytes after escapes are resolved, so \x41 counts as one byte.
    if (down && !button && !reader.atEnd() && (!reader.quoted(event.text) || event.text.size() > MOST_TEXT_BYTES)) {
        error = "the typed text must be one quoted text of at most 31 bytes";
        return false;
    }
    return true;
}

// Handles every word except frames and wait. move needs both coordinates; activate, deactivate and
// close take no arguments; any other word is refused. readLine rejects extra words.
bool readEvent(std::string_view word, LineReader& reader, KS_INPUT_LOG_LINE& line, std::string& error) {
    KS_INPUT_EVENT& event = line.event;
    if (word == "move") {
        event = eventOf(Kind::Move);
        if (reader.number(-FARTHEST_PIXEL, FARTHEST_PIXEL, event.x) &&
            reader.number(-FARTHEST_PIXEL, FARTHEST_PIXEL, event.y)) {
            return true;
        }
        error = "\"move\" needs two whole numbers, x and y";
        return false;
    }
    if (word == "button" || word == "key") return readPress(reader, word == "button", event, error);
    if (word == "activate")
        event = eventOf(Kind::Activate);
    else if (word == "deactivate")
        event = eventOf(Kind::Deactivate);
    else if (word == "close")
        event = eventOf(Kind::Close);
    else {
        error = "unknown word \"" + std::string(word) + "\"";
        return false;
    }
    return true;
}

// One non-empty line; false with the complaint.
bool readLine(std::string_view text, KS_INPUT_LOG_LINE& line, std::string& error) {
    LineReader reader(text);
    const std::string_view word = reader.word();
    if (word == "wait") {
        line.kind = KS_INPUT_LOG_LINE::Kind::Wait;
        // wait keeps the rest of the line verbatim, inner spaces included. Leading blanks were
        // skipped by word() and trailing ones by trimmed(), so "wait level  loaded" waits for
        // "level  loaded".
        line.waitText = reader.rest();
        if (!line.waitText.empty()) return true;
        error = "\"wait\" needs the text of a trace line to wait for";
        return false;
    }
    if (word == "frames") {
        line.kind = KS_INPUT_LOG_LINE::Kind::Frames;
        if (!reader.number(1, MOST_FRAMES, line.frames)) {
            error = "\"frames\" needs a number of update steps from 1 to 999999999";
            return false;
        }
    } else if (!readEvent(word, reader, line, error)) {
        return false;
    }
    // Every form except wait must use up its words: "close now" fails with unexpected "now".
    if (reader.atEnd()) return true;
    error = "unexpected \"" + std::string(reader.rest()) + "\" at the end";
    return false;
}

// Removing a trailing carriage return makes files with CRLF line ends read like files with LF line
// ends.
std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (isSpace(line.back()) || line.back() == '\r')) line.remove_suffix(1);
    while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
    return line;
}

// The inverse of quoted(): a quote or backslash gets a backslash, and control bytes and 0x7F
// become upper-case \xHH. Other bytes, UTF-8 included, are written raw. For example, a tab becomes
// \x09.
std::string quotedText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace

// Line numbers count every line, blank and comment lines included, so errors name the real line in
// the file. A final line without a line end is still read because min clamps npos to the size. A
// trailing line end adds no extra line. On failure, lines holds the entries read before the bad
// line.
bool readInputLog(std::string_view text, std::vector<KS_INPUT_LOG_LINE>& lines, std::string& error) {
    lines.clear();
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        if (line.empty() || line.front() == '#') continue;
        KS_INPUT_LOG_LINE entry;
        entry.number = number;
        if (!readLine(line, entry, error)) {
            error = "line " + std::to_string(number) + ": " + error + ".";
            return false;
        }
        lines.push_back(std::move(entry));
    }
    return true;
}

bool readInputLogFile(const std::string& path, std::vector<KS_INPUT_LOG_LINE>& lines, std::string& error) {
    std::error_code problem;
    std::ifstream file;
    // A folder opens like a file here and only fails when read.
    if (std::filesystem::is_regular_file(path, problem)) file.open(path, std::ios::binary);
    std::ostringstream bytes;
    if (file) bytes << file.rdbuf();
    // A failed open and a stream error while copying both give the same message.
    if (!file.is_open() || file.bad()) {
        error = path + ": the file cannot be read.";
        return false;
    }
    if (readInputLog(bytes.str(), lines, error)) return true;
    error = path + ":" + error.substr(std::string_view("line ").size());
    return false;
}

// Each case writes the form readLine parses, and the typed text is added only when it is not
// empty. A kind that matches no case gives an empty string.
std::string inputLogLine(const KS_INPUT_EVENT& event) {
    const std::string code = std::to_string(event.code);
    switch (event.kind) {
        case Kind::Move:
            return "move " + std::to_string(event.x) + " " + std::to_string(event.y);
        case Kind::KeyDown:
            return "key down " + code + (event.text.empty() ? "" : " " + quotedText(event.text));
        case Kind::KeyUp:
            return "key up " + code;
        case Kind::ButtonDown:
            return "button down " + code;
        case Kind::ButtonUp:
            return "button up " + code;
        case Kind::Activate:
            return "activate";
        case Kind::Deactivate:
            return "deactivate";
        case Kind::Close:
            return "close";
    }
    return {};
}

std::string inputLogFramesLine(int frames) { return "frames " + std::to_string(frames); }

}  // namespace KAD
