#include "game/puzzle/gcClueFile.h"
#include "game/puzzle/gcSolver.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <fstream>
#include <random>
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

// A picture of random cells, `percent` of them picture cells; seeded.
gcPicture randomPicture(int width, int height, unsigned percent, unsigned seed) {
    std::mt19937 random(seed);
    gcPicture picture(height, std::string(width, '.'));
    for (std::string& row : picture) {
        for (char& cell : row) cell = random() % 100 < percent ? '#' : '.';
    }
    return picture;
}

// Each row of n cells holds one picture cell, and so does each column: every
// permutation is a solution, and the search goes about n decisions deep
// before its probes complete the grid.
gcNonogram permutations(int n) {
    gcNonogram puzzle;
    puzzle.width = n;
    puzzle.height = n;
    puzzle.rows.assign(n, gcClueLine{1});
    puzzle.columns.assign(n, gcClueLine{1});
    return puzzle;
}

struct SolveInThread {
    const gcNonogram* puzzle;
    gcSolveResult result;
};

void* solveInThread(void* argument) {
    auto* job = static_cast<SolveInThread*>(argument);
    job->result = gcSolver(*job->puzzle).solve();
    return nullptr;
}

// The runs of picture cells along a line.
gcClueLine runsOf(const std::string& line) {
    gcClueLine runs;
    int run = 0;
    for (char cell : line + '.') {
        if (cell == '#') {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// A plain search to compare with: rows filled in one by one with every
// arrangement of their clues, each column's picture cells so far checked
// against its clue. Counts solutions up to `limit`.
class PlainSearch {
public:
    explicit PlainSearch(const gcNonogram& puzzle) : puzzle_(puzzle), grid_(puzzle.height) {}

    int count(int limit) {
        limit_ = limit;
        found_ = 0;
        fillRow(0);
        return found_;
    }
    const gcPicture& first() const { return first_; }

private:
    void fillRow(int row) {
        if (found_ >= limit_) return;
        if (row == puzzle_.height) {
            if (found_++ == 0) first_ = grid_;
            return;
        }
        for (unsigned bits = 0; bits < (1U << puzzle_.width); ++bits) {
            std::string line(puzzle_.width, '.');
            for (int col = 0; col < puzzle_.width; ++col) line[col] = (bits >> col) & 1U ? '#' : '.';
            if (runsOf(line) != puzzle_.rows[row]) continue;
            grid_[row] = line;
            if (columnsFit(row)) fillRow(row + 1);
        }
    }

    // Rows 0..last: every finished run of a column matches its clue, an open
    // run is no longer than its clue; the last row finishes every run.
    bool columnsFit(int last) const {
        for (int col = 0; col < puzzle_.width; ++col) {
            std::string column;
            for (int row = 0; row <= last; ++row) column += grid_[row][col];
            const gcClueLine& clue = puzzle_.columns[col];
            const gcClueLine runs = runsOf(column);
            if (last + 1 == puzzle_.height) {
                if (runs != clue) return false;
                continue;
            }
            const bool open = column.back() == '#';
            if (runs.size() > clue.size()) return false;
            for (std::size_t k = 0; k < runs.size(); ++k) {
                const bool finished = k + 1 < runs.size() || !open;
                if (finished ? runs[k] != clue[k] : runs[k] > clue[k]) return false;
            }
        }
        return true;
    }

    const gcNonogram& puzzle_;
    gcPicture grid_;
    gcPicture first_;
    int limit_ = 2;
    int found_ = 0;
};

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
                EXPECT_EQ(gcNonogram::fromPicture(s).rows, puzzle.rows) << c.name;
        } else {
            ASSERT_EQ(result.solutions.size(), 1U) << c.name;
            EXPECT_EQ(result.solutions[0], c.picture) << c.name;
        }
    }
}

// Small random puzzles, and the same with two column clues swapped (often
// without a solution, or with other ones): the verdict agrees with a plain
// search, and a unique solution is the one it finds. Probing, its shortcuts
// and the search must never change a verdict.
TEST(Solver, AgreesWithAPlainSearchOnSmallRandomPuzzles) {
    std::mt19937 random(7);
    int verdicts[5] = {};
    for (int round = 0; round < 300; ++round) {
        const int width = 2 + static_cast<int>(random() % 7);
        const int height = 2 + static_cast<int>(random() % 7);
        gcNonogram puzzle =
            gcNonogram::fromPicture(randomPicture(width, height, 35 + random() % 30, static_cast<unsigned>(random())));
        if (round % 2 == 1) std::swap(puzzle.columns[random() % width], puzzle.columns[random() % width]);
        if (!puzzle.validate().empty()) continue;
        SCOPED_TRACE("round " + std::to_string(round));
        PlainSearch plain(puzzle);
        const int solutions = plain.count(2);
        const gcSolveResult result = gcSolver(puzzle).solve();
        ++verdicts[static_cast<int>(result.verdict)];
        if (solutions == 0) {
            EXPECT_EQ(result.verdict, gcVerdict::NO_SOLUTION);
        } else if (solutions == 1) {
            EXPECT_TRUE(result.verdict == gcVerdict::UNIQUE_LINE_SOLVABLE ||
                        result.verdict == gcVerdict::UNIQUE_NEEDS_SEARCH);
            ASSERT_EQ(result.solutions.size(), 1U);
            EXPECT_EQ(result.solutions[0], plain.first());
        } else {
            EXPECT_EQ(result.verdict, gcVerdict::MULTIPLE);
        }
    }
    // Every verdict but UNDECIDED came up, so each path was compared.
    for (gcVerdict verdict :
         {gcVerdict::UNIQUE_LINE_SOLVABLE, gcVerdict::UNIQUE_NEEDS_SEARCH, gcVerdict::MULTIPLE, gcVerdict::NO_SOLUTION})
        EXPECT_GT(verdicts[static_cast<int>(verdict)], 0) << static_cast<int>(verdict);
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
        EXPECT_EQ(result.solutions[0], expected) << name;
    }
}

// Lines longer than one machine word go through the general line solver.
TEST(Solver, SolvesLargePuzzlesAndChecksTheirUniqueness) {
    const struct {
        int width;
        int height;
        unsigned percent;
        unsigned seed;
    } sizes[] = {{100, 100, 72, 1}, {200, 200, 80, 2}, {200, 70, 72, 3}, {65, 130, 72, 4}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const gcPicture picture = randomPicture(size.width, size.height, size.percent, size.seed);
        gcSolveResult result = gcSolver(gcNonogram::fromPicture(picture)).solve();
        EXPECT_TRUE(result.verdict == gcVerdict::UNIQUE_LINE_SOLVABLE ||
                    result.verdict == gcVerdict::UNIQUE_NEEDS_SEARCH);
        ASSERT_EQ(result.solutions.size(), 1U);
        EXPECT_EQ(result.solutions[0], picture);
    }
}

TEST(Solver, RefusesPuzzlesLargerThan200Cells) {
    gcNonogram wide = gcNonogram::fromPicture(gcPicture(2, std::string(201, '#')));
    EXPECT_EQ(wide.validate(), "at most 200 columns and rows are supported");
    EXPECT_EQ(gcNonogram::fromPicture(gcPicture(200, std::string(200, '#'))).validate(), "");
}

// Two solutions that both fit every clue, from a puzzle that needs search.
TEST(Solver, GivesTwoDifferingSolutionsOfAPuzzleWithSeveral) {
    for (const char* name : {"d60_random_multiple.txt", "e100_random_multiple.txt", "e100_patched_multiple.txt"}) {
        const gcNonogram puzzle = loadBenchPuzzle(name);
        gcSolveResult result = gcSolver(puzzle).solve();
        EXPECT_EQ(result.verdict, gcVerdict::MULTIPLE) << name;
        ASSERT_EQ(result.solutions.size(), 2U) << name;
        EXPECT_NE(result.solutions[0], result.solutions[1]) << name;
        for (const gcSolution& solution : result.solutions) {
            const gcNonogram again = gcNonogram::fromPicture(solution);
            EXPECT_EQ(again.rows, puzzle.rows) << name;
            EXPECT_EQ(again.columns, puzzle.columns) << name;
        }
    }
}

// The search keeps its branches on the heap: a search about 40 decisions deep
// runs on a thread stack of 64 KB, where grids copied per level would need
// several times that.
TEST(Solver, DeepSearchRunsOnASmallThreadStack) {
    const gcNonogram puzzle = permutations(40);
    SolveInThread job{&puzzle, {}};
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 64 * 1024), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, solveInThread, &job), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(job.result.verdict, gcVerdict::MULTIPLE);
    ASSERT_EQ(job.result.solutions.size(), 2U);
    EXPECT_NE(job.result.solutions[0], job.result.solutions[1]);
}
