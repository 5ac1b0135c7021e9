#pragma once
// A nonogram given by its clues: for every row (top to bottom) and every
// column (left to right) the lengths of its runs of picture cells, in order.
// An empty line has no clue numbers. This is the solver's input, free of any
// drawing or engine service.

#include <string>
#include <vector>

namespace nonograms {

using gcClueLine = std::vector<int>;

// One picture: one string per row, true cells as '#'.
using gcPicture = std::vector<std::string>;

struct gcNonogram {
    // Published puzzle collections go up to 200 x 200.
    static constexpr int MAX_SIDE = 200;

    int width = 0;
    int height = 0;
    std::vector<gcClueLine> rows;
    std::vector<gcClueLine> columns;

    // Clues of a picture whose rows all have the same length ('#' is a picture cell).
    static gcNonogram fromPicture(const gcPicture& picture);

    // Empty when the clues can describe a grid; otherwise why not.
    std::string validate() const;
    // Number of clue numbers over all rows and columns.
    int clueCount() const;
};

}  // namespace nonograms
