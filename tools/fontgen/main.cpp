// fontgen: makes a bitmap font for the game from a TrueType file.
//
//   fontgen --ttf FILE --size PIXELS --charset latin1[,cyrillic][,typography] --padding N
//           --page-width W --xml OUT.xml --png OUT.png
//   fontgen --help
//
// The description names the page by the file name of OUT.png. "--help"
// prints the usage on stdout; a misused command line prints the reason and
// the usage on stderr and ends with status 2; a font that cannot be read or
// written ends with status 1.

#include "KBmFontWriter.h"
#include "KFontRasterizer.h"
#include "KGlyphPacker.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int MISUSE = 2;
constexpr const char* USAGE =
    "usage: fontgen --ttf FILE --xml OUT.xml --png OUT.png [--size PIXELS] "
    "[--charset latin1,cyrillic,typography] [--padding N] [--page-width W]\n"
    "       fontgen --help\n";

struct Options {
    std::string ttf, xml, png, charset = "latin1";
    int size = 24, padding = 2, pageWidth = 512;
};

void addRange(std::vector<std::uint32_t>& codes, std::uint32_t from, std::uint32_t to) {
    for (std::uint32_t c = from; c <= to; ++c) codes.push_back(c);
}

// Names separated by commas; false on a name it does not know.
bool characterSet(const std::string& names, std::vector<std::uint32_t>& codes) {
    std::stringstream list(names);
    std::string name;
    while (std::getline(list, name, ',')) {
        if (name == "latin1") {
            addRange(codes, 0x20, 0x7E);
            addRange(codes, 0xA0, 0xFF);
        } else if (name == "cyrillic") {
            addRange(codes, 0x400, 0x45F);
            addRange(codes, 0x490, 0x491);
        } else if (name == "typography") {
            // Russian text sets off clauses with dashes and quotes with
            // guillemets or low-high quotes; both languages use the ellipsis.
            // Guillemets and the no-break space are already in latin1.
            for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Au, 0x201Cu, 0x201Du, 0x201Eu, 0x2022u,
                                    0x2026u, 0x202Fu, 0x2116u})
                codes.push_back(c);
        } else {
            return false;
        }
    }
    return true;
}

bool parseNumber(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || n < low || n > high) return false;
    value = static_cast<int>(n);
    return true;
}

// Why the command line cannot be used; empty when it can.
std::string parse(int argc, char** argv, Options& o) {
    const std::map<std::string, std::string*> texts = {
        {"--ttf", &o.ttf}, {"--xml", &o.xml}, {"--png", &o.png}, {"--charset", &o.charset}};
    const std::map<std::string, std::pair<int*, std::pair<int, int>>> numbers = {
        {"--size", {&o.size, {4, 256}}},
        {"--padding", {&o.padding, {0, 16}}},
        {"--page-width", {&o.pageWidth, {64, 4096}}}};
    for (int i = 1; i < argc; i += 2) {
        const std::string key = argv[i];
        const auto t = texts.find(key);
        const auto n = numbers.find(key);
        if (t == texts.end() && n == numbers.end()) return "unknown option " + key;
        if (i + 1 == argc) return "option " + key + " needs a value";
        if (t != texts.end()) {
            *t->second = argv[i + 1];
        } else if (const auto [low, high] = n->second.second; !parseNumber(argv[i + 1], low, high, *n->second.first)) {
            return key + " wants a number from " + std::to_string(low) + " to " + std::to_string(high);
        }
    }
    for (const char* required : {"--ttf", "--xml", "--png"}) {
        if (texts.at(required)->empty()) return std::string("option ") + required + " is required";
    }
    return {};
}

bool asksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") return true;
    }
    return false;
}

int misuse(const std::string& reason) {
    std::fprintf(stderr, "fontgen: %s\n%s", reason.c_str(), USAGE);
    return MISUSE;
}

}  // namespace

int main(int argc, char** argv) {
    if (asksForHelp(argc, argv)) return std::fputs(USAGE, stdout) < 0 ? 1 : 0;
    Options options;
    if (const std::string reason = parse(argc, argv, options); !reason.empty()) return misuse(reason);
    std::vector<std::uint32_t> codes;
    if (!characterSet(options.charset, codes))
        return misuse("unknown character set in " + options.charset + " (latin1, cyrillic, typography)");
    try {
        fontgen::FontRasterizer face(options.ttf, options.size);
        std::vector<fontgen::Glyph> glyphs = face.render(codes);
        fontgen::FontDescription font;
        font.metrics = face.metrics();
        font.size = options.size;
        font.padding = options.padding;
        font.page = fontgen::packGlyphs(glyphs, options.pageWidth, options.padding);
        font.pageFile = std::filesystem::path(options.png).filename().string();
        if (!fontgen::writePage(options.png, font.page, glyphs, options.padding) ||
            !fontgen::writeDescription(options.xml, font, glyphs)) {
            std::fprintf(stderr, "fontgen: cannot write %s or %s\n", options.png.c_str(), options.xml.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
