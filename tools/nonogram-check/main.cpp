// nonogram-check LEVEL...: one line per puzzle file with its size, its clue
// count and whether it has exactly one solution. Exit status 0 only when
// every file holds a unique puzzle.

#include "game/puzzle/gcPuzzleCheck.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace nonograms;

namespace {

const char* const USAGE =
    "usage: nonogram-check [--time-limit SECONDS] FILE...\n"
    "  FILE: a level document (.xml), or clues in the .non format or the\n"
    "  puzzles' .txt format. Cells in the output count from 0.\n"
    "  --time-limit: per file (default 10); past it the verdict is \"undecided\".\n";

bool readFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    contents = text.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::chrono::milliseconds limit(10000);
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--time-limit" && i + 1 < argc) {
            char* end = nullptr;
            double seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(seconds > 0 && seconds < 1e6)) {
                std::cerr << "nonogram-check: --time-limit needs a positive number of seconds\n";
                return 2;
            }
            limit = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        } else if (arg == "--help" || arg == "-h" || (arg.size() > 1 && arg[0] == '-')) {
            std::cerr << USAGE;
            return arg == "--help" || arg == "-h" ? 0 : 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << USAGE;
        return 2;
    }
    bool allUnique = true;
    for (const std::string& path : files) {
        std::string contents;
        gcPuzzleCheck check;
        if (readFile(path, contents))
            check = gcPuzzleCheck::ofFile(path, contents, limit);
        else
            check.summary = "invalid: cannot read the file";
        std::cout << path << ": " << check.summary << "\n";
        allUnique = allUnique && check.unique;
    }
    return allUnique ? 0 : 1;
}
