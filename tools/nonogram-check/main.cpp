// nonogram-check FILE...: one line per puzzle file with its size, its clue
// count and whether it has exactly one solution. Exit status 0 only when
// every file holds a unique puzzle, 1 when some does not, 2 on misuse.

#include "game/puzzle/gcPuzzleCheck.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace nonograms;

namespace {

constexpr int ALL_UNIQUE = 0;
constexpr int NOT_ALL_UNIQUE = 1;
constexpr int MISUSE = 2;

const char* const USAGE =
    "usage: nonogram-check [--time-limit SECONDS] FILE...\n"
    "  FILE: a level document (XML), a text picture ('#' a picture cell, '.' an\n"
    "  empty one) or clues in the .non format or the puzzles' .txt format, told\n"
    "  apart by their contents; up to 200 x 200 cells. Cells in the output count\n"
    "  from 0.\n"
    "  --time-limit: per file (default 10); past it the verdict is \"undecided\".\n"
    "Exit status: 0 every puzzle unique, 1 some puzzle is not (or unreadable),\n"
    "2 misuse.\n";

bool readFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    contents = text.str();
    return true;
}

int misuse(const std::string& why) {
    std::cerr << "nonogram-check: " << why << "\n" << USAGE;
    return MISUSE;
}

}  // namespace

int main(int argc, char** argv) {
    // 10 seconds per file unless --time-limit is given.
    std::chrono::milliseconds limit(10000);
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return ALL_UNIQUE;
        }
        if (arg == "--time-limit") {
            if (i + 1 >= argc) return misuse("--time-limit needs a number of seconds");
            char* end = nullptr;
            // The end check refuses trailing text such as "2s". An empty value parses as 0 and
            // fails the > 0 test, and NaN fails both comparisons. "2.5" becomes 2500 ms.
            const double seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(seconds > 0 && seconds < 1e6))
                return misuse("--time-limit needs a positive number of seconds");
            limit = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        } else if (arg.size() > 1 && arg[0] == '-') {
            return misuse("unknown option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) return misuse("no puzzle file given");
    bool allUnique = true;
    for (const std::string& path : files) {
        std::string contents;
        // A fresh check for each file. An unreadable file still gets its line, so the output has
        // one line per file given.
        gcPuzzleCheck check;
        if (readFile(path, contents))
            check = gcPuzzleCheck::ofFile(contents, limit);
        else
            check.summary = "invalid: cannot read the file";
        std::cout << path << ": " << check.summary << "\n";
        // Every file is checked and printed even after one fails; the status reflects them all.
        allUnique = allUnique && check.unique;
    }
    return allUnique ? ALL_UNIQUE : NOT_ALL_UNIQUE;
}
