// nonogram-make PICTURE: writes the level document for a text picture to
// standard output (or --output FILE) and tells on standard error whether the
// puzzle has exactly one solution.

#include "engine/resources/KAtomicFile.h"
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

constexpr int DONE = 0;
constexpr int FAILED = 1;
constexpr int MISUSE = 2;

const char* const USAGE =
    "usage: nonogram-make [options] PICTURE\n"
    "  PICTURE: '#' a picture cell, '.' an empty cell, one grid row per line.\n"
    "  --output FILE          write the level here instead of standard output;\n"
    "                         an existing FILE is replaced only once the whole\n"
    "                         level is written\n"
    "  --bonuses N            bonus cells chosen at load (default 1)\n"
    "  --cell-size N          cell size in pixels (default: the largest that fits, at most 48)\n"
    "  --clue-spacing N       pixels per clue number in the clue strips (default 22)\n"
    "  --block-sprite REF     texture of the block frame\n"
    "  --yes-sprite REF       texture of the fill tool's selection mark\n"
    "  --no-sprite REF        texture of the cross tool's selection mark\n"
    "Exit status: 0 written, 1 the picture or the output failed, 2 misuse.\n";

// Accepts decimal whole numbers from 0 to 100000 with nothing after them. The explicit empty test
// is needed because strtol leaves end at text, which would pass the end check. "-5" and "12px" are
// refused, while leading whitespace such as " 7" is skipped by strtol and accepted.
bool readNumber(const char* text, int& value) {
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || number < 0 || number > 100000) return false;
    value = static_cast<int>(number);
    return true;
}

// The options start at gcLevelMakerOptions' defaults, and only the options given on the command
// line overwrite them.
struct Request {
    gcLevelMakerOptions options;
    std::string picturePath;
    std::string output;
    bool help = false;
};

// Empty when the arguments make a request, otherwise why not.
std::string readOptions(int argc, char** argv, Request& request) {
    // These tables map each option to the field it fills, so text and number options share one
    // parse path. The pointers target `request`, which outlives this call.
    std::map<std::string, std::string*> texts = {{"--output", &request.output},
                                                 {"--block-sprite", &request.options.blockSprite},
                                                 {"--yes-sprite", &request.options.selectionYesSprite},
                                                 {"--no-sprite", &request.options.selectionNoSprite}};
    std::map<std::string, int*> numbers = {{"--bonuses", &request.options.bonuses},
                                           {"--cell-size", &request.options.cellSize},
                                           {"--clue-spacing", &request.options.clueSpacing}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help returns at once, so arguments after it are never checked; a mistake before it has
        // already returned.
        if (arg == "--help" || arg == "-h") {
            request.help = true;
            return {};
        }
        if (texts.count(arg) || numbers.count(arg)) {
            if (i + 1 >= argc) return arg + " needs a value";
            if (texts.count(arg)) {
                *texts[arg] = argv[++i];
            } else if (!readNumber(argv[++i], *numbers[arg])) {
                return arg + " needs a whole number";
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown option " + arg;
        } else if (!request.picturePath.empty()) {
            return "one picture at a time";
        } else {
            request.picturePath = arg;
        }
    }
    // An empty result means the arguments form a request.
    return request.picturePath.empty() ? "no picture given" : "";
}

bool readFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    contents = text.str();
    return true;
}

// With no --output the level goes to standard output. Otherwise writeFileAtomically writes it, and
// its error text goes into the message.
int writeLevel(const std::string& level, const std::string& output) {
    if (output.empty()) {
        std::cout << level << std::flush;
        if (std::cout) return DONE;
        std::cerr << "nonogram-make: cannot write the level to standard output\n";
        return FAILED;
    }
    std::string error;
    if (KAD::writeFileAtomically(output, level, error)) return DONE;
    std::cerr << "nonogram-make: cannot write " << output << ": " << error << "\n";
    return FAILED;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    const std::string misuse = readOptions(argc, argv, request);
    // Help is checked before the error text, so "--help" succeeds however the other arguments
    // look.
    if (request.help) {
        std::cout << USAGE;
        return DONE;
    }
    if (!misuse.empty()) {
        std::cerr << "nonogram-make: " << misuse << "\n" << USAGE;
        return MISUSE;
    }
    std::string text;
    if (!readFile(request.picturePath, text)) {
        std::cerr << "nonogram-make: cannot read " << request.picturePath << "\n";
        return FAILED;
    }
    gcPicture picture;
    gcFieldGeometry layout;
    std::string why = gcLevelMaker::readPicture(text, picture);
    // chooseLayout runs only when the picture was read, so the first failure is the one reported.
    if (why.empty()) why = gcLevelMaker::chooseLayout(picture, request.options, layout);
    if (!why.empty()) {
        std::cerr << "nonogram-make: " << request.picturePath << ": " << why << "\n";
        return FAILED;
    }
    const std::string level = gcLevelMaker::writeLevel(picture, layout, request.options);
    // The verdict, with a fixed 10-second limit, goes only to standard error. It does not change
    // the exit status, and the level is written whether or not the puzzle is unique.
    gcPuzzleCheck check = gcPuzzleCheck::ofFile(level, std::chrono::seconds(10));
    std::cerr << request.picturePath << ": " << check.summary << "\n";
    return writeLevel(level, request.output);
}
