/*
 * Judges the text of a puzzle file. ofFile picks a reader from the contents alone, turns what it
 * reads into a gcNonogram and hands it to ofPuzzle. ofPuzzle validates the puzzle, runs gcSolver
 * until now plus the limit, and builds a one-line summary. A reading or validation error comes
 * back as an "invalid: " summary with unique false. Only a unique verdict sets the difficulty, to
 * the solver's line-solve count.
 */
#include "game/puzzle/gcPuzzleCheck.h"

#include "game/puzzle/gcClueFile.h"
#include "game/puzzle/gcLevelFile.h"
#include "game/puzzle/gcLevelMaker.h"
#include "game/puzzle/gcSolver.h"

namespace nonograms {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
// Line breaks count as picture characters, so a picture may span lines; a space or tab anywhere
// sends the text to the clue reader instead.
constexpr std::string_view PICTURE_CHARACTERS = "#.\r\n";

bool isXml(std::string_view text) {
    // Leading blanks are skipped, so "  <level>" counts as XML; empty or all-blank text does not.
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first != std::string_view::npos && text[first] == '<';
}

// Clue files always hold keywords, so letters or digits.
bool isPicture(std::string_view text) {
    return text.find_first_not_of(BLANKS) != std::string_view::npos &&
           text.find_first_not_of(PICTURE_CHARACTERS) == std::string_view::npos;
}

gcPuzzleCheck invalid(const std::string& why) { return {"invalid: " + why, false}; }

// Two solutions differ in at least two cells: a single differing cell would change its row's clues.
std::string differingCells(const gcSolution& a, const gcSolution& b) {
    std::string cells;
    int named = 0;
    // Both loops stop once two cells are named: differences at row 0 col 1 and row 2 col 1 give
    // "cells (col 1, row 0) and (col 1, row 2) differ".
    for (std::size_t row = 0; row < a.size() && named < 2; ++row) {
        for (std::size_t col = 0; col < a[row].size() && named < 2; ++col) {
            if (a[row][col] == b[row][col]) continue;
            cells += named++ == 0 ? "cells (col " : " and (col ";
            cells += std::to_string(col) + ", row " + std::to_string(row) + ")";
        }
    }
    return cells + " differ";
}

std::string verdictText(const gcSolveResult& result) {
    switch (result.verdict) {
        case gcVerdict::UNIQUE_LINE_SOLVABLE:
            return "unique, line-solvable";
        case gcVerdict::UNIQUE_NEEDS_SEARCH:
            return "unique, needs search";
        case gcVerdict::MULTIPLE:
            return "multiple solutions: " + differingCells(result.solutions[0], result.solutions[1]);
        case gcVerdict::NO_SOLUTION:
            return "invalid: the clues have no solution";
        case gcVerdict::UNDECIDED:
            break;
    }
    // Reached for UNDECIDED, which breaks out of the switch, and for any value the switch does not
    // list.
    return "undecided: the time limit ran out";
}

}  // namespace

gcPuzzleCheck gcPuzzleCheck::ofPuzzle(const gcNonogram& puzzle, std::chrono::milliseconds limit) {
    std::string why = puzzle.validate();
    if (!why.empty()) return invalid(why);
    gcSolver solver(puzzle);
    gcSolveResult result = solver.solve(gcSolver::Clock::now() + limit);
    // A 5x5 puzzle with 10 clues and no solution reads "5x5, 10 clues, invalid: the clues have no
    // solution" and is returned as not unique.
    std::string summary = std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height) + ", " +
                          std::to_string(puzzle.clueCount()) + " clues, " + verdictText(result);
    const bool unique =
        result.verdict == gcVerdict::UNIQUE_LINE_SOLVABLE || result.verdict == gcVerdict::UNIQUE_NEEDS_SEARCH;
    if (!unique) return {summary, false};
    // After the verdict, which scripts read as it stands.
    return {summary + ", difficulty " + std::to_string(result.lineSolves), true, result.lineSolves};
}

gcPuzzleCheck gcPuzzleCheck::ofFile(std::string_view contents, std::chrono::milliseconds limit) {
    if (isXml(contents)) {
        pugi::xml_document document;
        gcLevelFile level;
        std::string why = gcLevelFile::parse(contents, document, level);
        return why.empty() ? ofPuzzle(gcNonogram::fromPicture(level.picture()), limit) : invalid(why);
    }
    if (isPicture(contents)) {
        gcPicture picture;
        std::string why = gcLevelMaker::readPicture(contents, picture);
        return why.empty() ? ofPuzzle(gcNonogram::fromPicture(picture), limit) : invalid(why);
    }
    // All-blank text also ends up here; an empty error string means the clues were read.
    gcClueFile file = gcClueFile::parse(contents);
    return file.error.empty() ? ofPuzzle(file.puzzle, limit) : invalid(file.error);
}

}  // namespace nonograms
