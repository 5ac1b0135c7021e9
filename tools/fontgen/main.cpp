// fontgen: makes a bitmap font for the game from a TrueType file.
//
//   fontgen --ttf FILE --size PIXELS --charset latin1[,cyrillic] --padding N
//           --page-width W --xml OUT.xml --png OUT.png
//
// The description names the page by the file name of OUT.png.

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

bool parse(int argc, char** argv, Options& o) {
    const std::map<std::string, std::string*> texts = {
        {"--ttf", &o.ttf}, {"--xml", &o.xml}, {"--png", &o.png}, {"--charset", &o.charset}};
    const std::map<std::string, std::pair<int*, std::pair<int, int>>> numbers = {
        {"--size", {&o.size, {4, 256}}},
        {"--padding", {&o.padding, {0, 16}}},
        {"--page-width", {&o.pageWidth, {64, 4096}}}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (const auto t = texts.find(key); t != texts.end()) {
            *t->second = argv[i + 1];
        } else if (const auto n = numbers.find(key); n != numbers.end()) {
            if (!parseNumber(argv[i + 1], n->second.second.first, n->second.second.second, *n->second.first)) {
                std::fprintf(stderr, "fontgen: %s wants a number from %d to %d\n", key.c_str(), n->second.second.first,
                             n->second.second.second);
                return false;
            }
        } else {
            std::fprintf(stderr, "fontgen: unknown option %s\n", key.c_str());
            return false;
        }
    }
    return argc % 2 == 1 && !o.ttf.empty() && !o.xml.empty() && !o.png.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: fontgen --ttf FILE --xml OUT.xml --png OUT.png [--size PIXELS] "
                     "[--charset latin1,cyrillic] [--padding N] [--page-width W]\n");
        return 2;
    }
    std::vector<std::uint32_t> codes;
    if (!characterSet(options.charset, codes)) {
        std::fprintf(stderr, "fontgen: unknown character set in %s (latin1, cyrillic)\n", options.charset.c_str());
        return 2;
    }
    try {
        fontgen::FontRasterizer face(options.ttf, options.size);
        std::vector<fontgen::Glyph> glyphs = face.render(codes);
        const std::vector<fontgen::KerningPair> kerning = face.kerning(glyphs);
        fontgen::FontDescription font;
        font.metrics = face.metrics();
        font.size = options.size;
        font.padding = options.padding;
        font.page = fontgen::packGlyphs(glyphs, options.pageWidth, options.padding);
        font.pageFile = std::filesystem::path(options.png).filename().string();
        if (!fontgen::writePage(options.png, font.page, glyphs, options.padding) ||
            !fontgen::writeDescription(options.xml, font, glyphs, kerning)) {
            std::fprintf(stderr, "fontgen: cannot write %s or %s\n", options.png.c_str(), options.xml.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
