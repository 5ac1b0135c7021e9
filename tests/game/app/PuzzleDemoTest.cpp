// Every demo level opens in the game and is drawn: the paper under the
// closed cells, and the clue numbers of the first row on that row's line.

#include "GameProcess.h"

#include "game/puzzle/gcLevelFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace nonograms;

namespace {

namespace fs = std::filesystem;

// The demo levels as the build puts them into the Resources folder.
const fs::path LEVELS = fs::path(KAD_BIN_DIR) / "Resources/data/share/levels/demo";
// The colour of closed paper, with one byte per channel in the low 24 bits, as picture.rgb returns
// it.
constexpr unsigned PAPER = 0xEEF1F5;

// Returns the largest difference over the three low bytes. For example, 0xEEF1F5 against 0xE8F1F5
// gives 238 - 232 = 6.
int distance(unsigned a, unsigned b) {
    int worst = 0;
    for (int shift : {0, 8, 16})
        worst =
            std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return worst;
}

// The whole file is read into a string. parse must return an empty string, meaning no error. The
// document belongs to the caller and is passed to parse.
gcLevelFile readLevel(const fs::path& path, pugi::xml_document& document) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    gcLevelFile level;
    EXPECT_EQ(gcLevelFile::parse(text.str(), document, level), "") << path;
    return level;
}

TEST(PuzzleDemo, EveryDemoLevelOpensWithItsClues) {
    ASSERT_TRUE(fs::is_directory(LEVELS)) << "the build makes the demo levels";
    const fs::path shot = fs::temp_directory_path() / ("puzzle-demo-" + std::to_string(::getpid()) + ".png");
    int levels = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(LEVELS)) {
        ++levels;
        const std::string name = file.path().filename().string();
        // The level is named as its folder, a space, then the file name: the same reference form
        // the game uses for other resources.
        const gcTest::GameRun run = gcTest::runGame({"-testscene", "puzzle", "-level", "data/share/levels/demo " + name,
                                                     "-frames", "3", "-screenshot", shot.string()});
        ASSERT_EQ(run.status, 0) << name << ": " << run.output;
        const gcTest::Picture picture = gcTest::loadPicture(shot);
        ASSERT_EQ(picture.width, 1024) << name;

        pugi::xml_document document;
        const gcFieldGeometry layout = readLevel(file.path(), document).layout;
        // The centre of the first cell: the grid origin plus half a cell.
        const glm::ivec2 first = glm::ivec2(layout.gridOrigin) + layout.elSize / 2;
        // Closed paper must be within 8 of PAPER on every channel.
        EXPECT_LE(distance(picture.rgb(first.x, first.y), PAPER), 8) << name << ": the first cell is closed paper";
        // Some pixel of the first row's clue strip, on the row's line, is ink.
        int ink = 0;
        // The scan runs along the first row's centre line, from the left edge up to 2 pixels
        // before the field. A pixel counts as ink when it is more than 96 away from paper and is
        // not exactly 0x2E3440.
        for (int x = 0; x < static_cast<int>(layout.fieldOrigin.x) - 2; ++x)
            ink += distance(picture.rgb(x, first.y), PAPER) > 96 && picture.rgb(x, first.y) != 0x2E3440;
        EXPECT_GT(ink, 0) << name << ": no clue number left of the first row";
    }
    fs::remove(shot);
    // An empty folder would let the loop pass without checking anything, so at least one level is
    // required.
    EXPECT_GE(levels, 1);
}

}  // namespace
