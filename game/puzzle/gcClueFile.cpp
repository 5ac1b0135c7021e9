/*
 * Parses clue text line by line into a gcNonogram and reports the first problem as a message.
 * parse makes a Reader, which splits the text into lines once; read walks them and hands keyword
 * lines to readSize or readSection, both of which advance the same line index. A section reads as
 * many lines as its matching size, so that size must come first. The puzzle's own validate gives
 * the final result.
 */
#include "game/puzzle/gcClueFile.h"

#include <charconv>
#include <vector>

namespace nonograms {

namespace {

// The largest clue number accepted; no line is that long.
constexpr int MAX_NUMBER = 1000;

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Lines end at "\n" and a trailing "\r" is dropped, so CRLF text reads the same; a final
    // newline adds no empty line, and an empty text gives no lines.
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < line.size()) {
        // Commas, blanks and tabs all separate, and runs of them make no empty tokens, so "1, 2"
        // gives "1" and "2".
        std::size_t end = line.find_first_of(", \t", i);
        if (end == std::string_view::npos) end = line.size();
        if (end > i) parts.push_back(line.substr(i, end - i));
        i = end + 1;
    }
    return parts;
}

bool readNumber(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole token must be consumed and lie in 0..MAX_NUMBER, so "3x" and "-1" both fail.
    return ec == std::errc{} && end == text.data() + text.size() && value >= 0 && value <= MAX_NUMBER;
}

class Reader {
public:
    explicit Reader(std::string_view text) : lines_(splitLines(text)) {}

    std::string read(gcNonogram& puzzle) {
        while (next_ < lines_.size()) {
            std::vector<std::string_view> words = tokens(lines_[next_++]);
            // Blank lines are skipped; lines of other keywords match none of the tests below and
            // leave why empty.
            if (words.empty()) continue;
            std::string why;
            if (words[0] == "width" || words[0] == "height")
                why = readSize(words, words[0] == "width" ? puzzle.width : puzzle.height);
            else if (words[0] == "rows")
                why = readSection(puzzle.height, "rows", puzzle.rows);
            else if (words[0] == "columns")
                why = readSection(puzzle.width, "columns", puzzle.columns);
            if (!why.empty()) return why;
        }
        // Once every line is read, the puzzle's own validate decides; its empty result means
        // success.
        return puzzle.validate();
    }

private:
    std::string readSize(const std::vector<std::string_view>& words, int& size) {
        if (words.size() < 2 || !readNumber(words[1], size))
            return "line " + std::to_string(next_) + ": \"" + std::string(words[0]) + "\" needs a number";
        return {};
    }

    std::string readSection(int count, const char* name, std::vector<gcClueLine>& lines) {
        // This also catches a size given as 0, as well as a section that comes before its size.
        if (count <= 0) return std::string("\"") + name + "\" comes before the size that gives its line count";
        // A repeated section replaces the earlier one.
        lines.clear();
        while (static_cast<int>(lines.size()) < count && next_ < lines_.size()) {
            std::vector<std::string_view> words = tokens(lines_[next_++]);
            // Blank lines inside a section do not count towards its lines.
            if (words.empty()) continue;
            gcClueLine line;
            for (std::string_view word : words) {
                int value = 0;
                if (!readNumber(word, value))
                    return "line " + std::to_string(next_) + ": \"" + std::string(word) + "\" is not a clue number";
                line.push_back(value);
            }
            // Only a lone 0 means an empty line: "0" gives no clues, while "0 0" keeps both zeros.
            if (line.size() == 1 && line[0] == 0) line.clear();
            lines.push_back(std::move(line));
        }
        // Text that ends too early is reported, e.g. "rows" lists 3 lines of 5.
        if (static_cast<int>(lines.size()) < count)
            return std::string("\"") + name + "\" lists " + std::to_string(lines.size()) + " lines of " +
                   std::to_string(count);
        return {};
    }

    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

}  // namespace

gcClueFile gcClueFile::parse(std::string_view text) {
    gcClueFile file;
    file.error = Reader(text).read(file.puzzle);
    return file;
}

}  // namespace nonograms
