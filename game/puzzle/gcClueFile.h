#pragma once
// Reads a nonogram given by its clues, as in the common .non files and the
// text files of the benchmark puzzles: keyword lines "width N" and "height N",
// then "rows" and "columns", each followed by one line of clue numbers per
// line (numbers separated by commas or blanks, "0" for an empty line). Blank
// lines and lines of other keywords (title, author, licence, goal, solution
// and its picture) are skipped.

#include "game/puzzle/gcNonogram.h"

#include <string>
#include <string_view>

namespace nonograms {

struct gcClueFile {
    gcNonogram puzzle;
    std::string error;  // empty when the text was read and the clues are valid

    static gcClueFile parse(std::string_view text);
};

}  // namespace nonograms
