#include "game/puzzle/gcClueFile.h"
#include "game/puzzle/gcSolver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace nonograms;

namespace {

gcNonogram loadBenchPuzzle(const std::string& name) {
    std::ifstream in(std::string(KAD_SOURCE_DIR) + "/bench/puzzles/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    gcClueFile file = gcClueFile::parse(text.str());
    EXPECT_EQ(file.error, "") << name;
    return file.puzzle;
}

gcPicture solutionPicture(const gcSolution& solution, int width) {
    gcPicture picture;
    for (std::uint64_t row : solution) {
        std::string line;
        for (int c = 0; c < width; ++c) line += ((row >> c) & 1U) ? '#' : '.';
        picture.push_back(line);
    }
    return picture;
}

struct SolverCase {
    const char* name;
    gcPicture picture;
    gcVerdict verdict;
};

}  // namespace

// Puzzles made from pictures: the solver gives the verdict and, when the
// puzzle is unique, gives back the picture it came from.
TEST(Solver, JudgesSmallPuzzles) {
    const SolverCase cases[] = {
        {"plus", {".#.", "###", ".#."}, gcVerdict::UNIQUE_LINE_SOLVABLE},
        {"one cell", {"#"}, gcVerdict::UNIQUE_LINE_SOLVABLE},
        {"needs search A",
         {"#.#.#.", "#.#..#", ".###.#", "##..##", "##..##", "...#.."},
         gcVerdict::UNIQUE_NEEDS_SEARCH},
        {"needs search B",
         {"..##.#", ".#...#", ".##.#.", "#.###.", ".#.#..", "##..#."},
         gcVerdict::UNIQUE_NEEDS_SEARCH},
        {"diagonal", {"#.", ".#"}, gcVerdict::MULTIPLE},
        {"two swappable squares", {"#..#", ".#..", "#...", "..##"}, gcVerdict::MULTIPLE},
    };
    for (const SolverCase& c : cases) {
        gcNonogram puzzle = gcNonogram::fromPicture(c.picture);
        gcSolveResult result = gcSolver(puzzle).solve();
        EXPECT_EQ(result.verdict, c.verdict) << c.name;
        if (c.verdict == gcVerdict::MULTIPLE) {
            ASSERT_EQ(result.solutions.size(), 2U) << c.name;
            EXPECT_NE(result.solutions[0], result.solutions[1]) << c.name;
            for (const gcSolution& s : result.solutions)
                EXPECT_EQ(gcNonogram::fromPicture(solutionPicture(s, puzzle.width)).rows, puzzle.rows) << c.name;
        } else {
            ASSERT_EQ(result.solutions.size(), 1U) << c.name;
            EXPECT_EQ(solutionPicture(result.solutions[0], puzzle.width), c.picture) << c.name;
        }
    }
}

TEST(Solver, ContradictoryCluesHaveNoSolution) {
    gcNonogram puzzle;
    puzzle.width = 3;
    puzzle.height = 3;
    puzzle.rows = {{1, 1}, {}, {}};  // the row forces the third column, whose clue is empty
    puzzle.columns = {{1}, {1}, {}};
    ASSERT_EQ(puzzle.validate(), "");
    gcSolveResult result = gcSolver(puzzle).solve();
    EXPECT_EQ(result.verdict, gcVerdict::NO_SOLUTION);
    EXPECT_TRUE(result.solutions.empty());
}

TEST(Solver, ReportsUndecidedOncePastTheDeadline) {
    gcNonogram forever = loadBenchPuzzle("c25_forever_search.txt");
    gcSolveResult result = gcSolver(forever).solve(gcSolver::Clock::now() - std::chrono::seconds(1));
    EXPECT_EQ(result.verdict, gcVerdict::UNDECIDED);
}

TEST(Solver, SolvesTheBenchmarkPuzzlesToTheirPublishedPictures) {
    for (const char* name : {"a20_cat_line", "b34_knot_line", "c25_owl_search", "c25_forever_search"}) {
        std::ifstream in(std::string(KAD_SOURCE_DIR) + "/bench/puzzles/" + name + ".txt");
        std::string line;
        while (std::getline(in, line) && line != "solution") {}
        gcPicture expected;
        while (std::getline(in, line) && !line.empty()) expected.push_back(line);
        gcNonogram puzzle = loadBenchPuzzle(std::string(name) + ".non");
        gcSolveResult result = gcSolver(puzzle).solve();
        ASSERT_EQ(result.solutions.size(), 1U) << name;
        EXPECT_EQ(solutionPicture(result.solutions[0], puzzle.width), expected) << name;
    }
}
