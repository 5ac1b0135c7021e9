// Solving the puzzles of bench/puzzles with the uniqueness check (the search
// stops at the second solution). Files are read before timing starts.

#include "game/puzzle/gcClueFile.h"
#include "game/puzzle/gcSolver.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace nonograms;

namespace {

gcNonogram load(const std::string& file) {
    std::ifstream in(std::string(KAD_SOURCE_DIR) + "/bench/puzzles/" + file);
    std::ostringstream text;
    text << in.rdbuf();
    return gcClueFile::parse(text.str()).puzzle;
}

void solve(benchmark::State& state, const std::string& file, gcVerdict expected) {
    const gcNonogram puzzle = load(file);
    if (!puzzle.validate().empty() || gcSolver(puzzle).solve().verdict != expected) {
        state.SkipWithError(("unexpected verdict for " + file).c_str());
        return;
    }
    for (auto _ : state) {
        gcSolver solver(puzzle);
        gcSolveResult result = solver.solve();
        benchmark::DoNotOptimize(result);
    }
}

}  // namespace

BENCHMARK_CAPTURE(solve, cat_20x20, std::string("a20_cat_line.non"), gcVerdict::UNIQUE_LINE_SOLVABLE)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve, knot_34x34, std::string("b34_knot_line.non"), gcVerdict::UNIQUE_LINE_SOLVABLE)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve, owl_25x25, std::string("c25_owl_search.non"), gcVerdict::UNIQUE_NEEDS_SEARCH)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve, forever_25x25, std::string("c25_forever_search.non"), gcVerdict::UNIQUE_NEEDS_SEARCH)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve, random_multiple_60x60, std::string("d60_random_multiple.txt"), gcVerdict::MULTIPLE)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve, random_line_100x100, std::string("e100_random_line.txt"), gcVerdict::UNIQUE_LINE_SOLVABLE)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve, random_multiple_100x100, std::string("e100_random_multiple.txt"), gcVerdict::MULTIPLE)
    ->Unit(benchmark::kMillisecond);
// One picture twice: the second has a switch of two cells that no clue can
// tell apart, so the pair shows what proving a second solution costs.
BENCHMARK_CAPTURE(solve, patched_line_100x100, std::string("e100_patched_line.txt"), gcVerdict::UNIQUE_LINE_SOLVABLE)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve, patched_multiple_100x100, std::string("e100_patched_multiple.txt"), gcVerdict::MULTIPLE)
    ->Unit(benchmark::kMillisecond);
