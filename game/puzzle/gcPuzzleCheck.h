#pragma once
// The judgement of one puzzle file: its size, its clue count and whether it
// has exactly one solution, and if so whether line reasoning alone finds it.
// Level documents are read for their picture; .non and .txt files give the
// clues themselves.

#include "game/puzzle/gcNonogram.h"

#include <chrono>
#include <string>
#include <string_view>

namespace nonograms {

struct gcPuzzleCheck {
    std::string summary;  // "20x20, 80 clues, unique, line-solvable" or "invalid: REASON"
    bool unique = false;

    static gcPuzzleCheck ofFile(std::string_view path, std::string_view contents, std::chrono::milliseconds limit);
    static gcPuzzleCheck ofPuzzle(const gcNonogram& puzzle, std::chrono::milliseconds limit);
};

}  // namespace nonograms
