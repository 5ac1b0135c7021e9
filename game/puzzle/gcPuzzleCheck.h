#pragma once
// The judgement of one puzzle file: its size, its clue count and whether it
// has exactly one solution, and if so whether line reasoning alone finds it
// and how much work that took.
// What a file holds is told by its contents, whatever its name: a level
// document (XML) or a text picture ('#' and '.') is read for its picture,
// anything else as clues in the .non or .txt format.

#include "game/puzzle/gcNonogram.h"

#include <chrono>
#include <string>
#include <string_view>

namespace nonograms {

struct gcPuzzleCheck {
    // "20x20, 80 clues, unique, line-solvable, difficulty 57" or "invalid: REASON"
    std::string summary;
    bool unique = false;
    // Of a unique puzzle: the lines the solver solved to prove it (0 otherwise).
    long difficulty = 0;

    static gcPuzzleCheck ofFile(std::string_view contents, std::chrono::milliseconds limit);
    static gcPuzzleCheck ofPuzzle(const gcNonogram& puzzle, std::chrono::milliseconds limit);
};

}  // namespace nonograms
