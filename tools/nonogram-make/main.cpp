// nonogram-make PICTURE: writes the level document for a text picture to
// standard output (or --output FILE) and tells on standard error whether the
// puzzle has exactly one solution.

#include "game/puzzle/gcLevelMaker.h"
#include "game/puzzle/gcPuzzleCheck.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

using namespace nonograms;

namespace {

const char* const USAGE =
    "usage: nonogram-make [options] PICTURE\n"
    "  PICTURE: '#' a picture cell, '.' an empty cell, one grid row per line.\n"
    "  --output FILE          write the level here instead of standard output\n"
    "  --bonuses N            bonus cells chosen at load (default 1)\n"
    "  --cell-size N          cell size in pixels (default: the largest that fits, at most 48)\n"
    "  --clue-spacing N       pixels per clue number in the clue strips (default 22)\n"
    "  --block-sprite REF     texture of the block frame\n"
    "  --yes-sprite REF       texture of the fill tool's selection mark\n"
    "  --no-sprite REF        texture of the cross tool's selection mark\n";

bool readNumber(const char* text, int& value) {
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || number < 0 || number > 100000) return false;
    value = static_cast<int>(number);
    return true;
}

// Returns false on a bad option; sets `picturePath` and `output`.
bool readOptions(int argc, char** argv, gcLevelMakerOptions& options, std::string& picturePath, std::string& output) {
    std::map<std::string, std::string*> texts = {{"--output", &output},
                                                 {"--block-sprite", &options.blockSprite},
                                                 {"--yes-sprite", &options.selectionYesSprite},
                                                 {"--no-sprite", &options.selectionNoSprite}};
    std::map<std::string, int*> numbers = {
        {"--bonuses", &options.bonuses}, {"--cell-size", &options.cellSize}, {"--clue-spacing", &options.clueSpacing}};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (texts.count(arg) && i + 1 < argc) {
            *texts[arg] = argv[++i];
        } else if (numbers.count(arg) && i + 1 < argc) {
            if (!readNumber(argv[++i], *numbers[arg])) {
                std::cerr << "nonogram-make: " << arg << " needs a whole number\n";
                return false;
            }
        } else if (arg.empty() || arg[0] == '-' || !picturePath.empty()) {
            return false;
        } else {
            picturePath = arg;
        }
    }
    return !picturePath.empty();
}

}  // namespace

int main(int argc, char** argv) {
    gcLevelMakerOptions options;
    std::string picturePath;
    std::string output;
    if (!readOptions(argc, argv, options, picturePath, output)) {
        std::cerr << USAGE;
        return 2;
    }
    std::ifstream in(picturePath, std::ios::binary);
    if (!in) {
        std::cerr << "nonogram-make: cannot read " << picturePath << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    gcPicture picture;
    gcFieldLayout layout;
    std::string why = gcLevelMaker::readPicture(text.str(), picture);
    if (why.empty()) why = gcLevelMaker::chooseLayout(picture, options, layout);
    if (!why.empty()) {
        std::cerr << "nonogram-make: " << picturePath << ": " << why << "\n";
        return 1;
    }
    const std::string level = gcLevelMaker::writeLevel(picture, layout, options);
    gcPuzzleCheck check = gcPuzzleCheck::ofFile("level.xml", level, std::chrono::seconds(10));
    std::cerr << picturePath << ": " << check.summary << "\n";
    if (output.empty()) {
        std::cout << level;
    } else {
        std::ofstream out(output, std::ios::binary);
        if (!(out << level)) {
            std::cerr << "nonogram-make: cannot write " << output << "\n";
            return 1;
        }
    }
    return 0;
}
