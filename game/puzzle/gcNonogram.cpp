/*
 * Derives row and column clues from a text picture and checks a set of clues. The counts must
 * match the grid, each clue must lie in 1..length and the runs must fit their line with one-cell
 * gaps. Rows and columns must also cover the same total of cells.
 */
#include "game/puzzle/gcNonogram.h"

#include <numeric>

namespace nonograms {

namespace {

// Cells beyond the end of a short row read as empty.
bool isPictureCell(const gcPicture& picture, int row, int col) {
    const std::string& line = picture[row];
    return col < static_cast<int>(line.size()) && line[col] == '#';
}

gcClueLine runsOf(const gcPicture& picture, int fixed, bool isRow, int length) {
    gcClueLine runs;
    int run = 0;
    // The loop goes one step past the end so that a run touching the last cell is still pushed;
    // for ".##", i = 3 pushes 2.
    for (int i = 0; i <= length; ++i) {
        bool filled = i < length && (isRow ? isPictureCell(picture, fixed, i) : isPictureCell(picture, i, fixed));
        if (filled) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

std::string checkLines(const std::vector<gcClueLine>& lines, int count, int length, const char* what) {
    if (static_cast<int>(lines.size()) != count)
        return std::to_string(lines.size()) + " " + what + " clue lines for " + std::to_string(count) + " " + what;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Starting at -1 counts one gap fewer than runs; clues 2 and 3 need -1 + 3 + 4 = 6 cells.
        int need = -1;
        for (int c : lines[i]) {
            if (c <= 0 || c > length)
                return std::string(what) + " " + std::to_string(i + 1) + " has the clue " + std::to_string(c) +
                       ", outside 1.." + std::to_string(length);
            need += c + 1;
        }
        if (need > length)
            return std::string(what) + " " + std::to_string(i + 1) + " clues need " + std::to_string(need) +
                   " cells, the line has " + std::to_string(length);
    }
    return {};
}

int sumOf(const std::vector<gcClueLine>& lines) {
    int total = 0;
    for (const auto& line : lines) total += std::accumulate(line.begin(), line.end(), 0);
    return total;
}

}  // namespace

gcNonogram gcNonogram::fromPicture(const gcPicture& picture) {
    gcNonogram n;
    n.height = static_cast<int>(picture.size());
    // Width comes from the first row; cells missing from a shorter row read as empty.
    n.width = picture.empty() ? 0 : static_cast<int>(picture[0].size());
    for (int r = 0; r < n.height; ++r) n.rows.push_back(runsOf(picture, r, true, n.width));
    for (int c = 0; c < n.width; ++c) n.columns.push_back(runsOf(picture, c, false, n.height));
    return n;
}

std::string gcNonogram::validate() const {
    // The checks run in order (size, then rows, then columns, then totals), and the first failure
    // is the one reported.
    if (width <= 0 || height <= 0) return "width and height must be positive";
    if (width > MAX_SIDE || height > MAX_SIDE)
        return "at most " + std::to_string(MAX_SIDE) + " columns and rows are supported";
    std::string why = checkLines(rows, height, width, "row");
    if (why.empty()) why = checkLines(columns, width, height, "column");
    // Both totals count the same picture cells, so clues that differ here cannot come from any one
    // picture.
    if (why.empty() && sumOf(rows) != sumOf(columns))
        why = "row clues add up to " + std::to_string(sumOf(rows)) + " cells, column clues to " +
              std::to_string(sumOf(columns));
    return why;
}

int gcNonogram::clueCount() const {
    int count = 0;
    for (const auto& line : rows) count += static_cast<int>(line.size());
    for (const auto& line : columns) count += static_cast<int>(line.size());
    return count;
}

}  // namespace nonograms
