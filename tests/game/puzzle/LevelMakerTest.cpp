#include "game/puzzle/gcFieldLayout.h"
#include "game/puzzle/gcLevelFile.h"
#include "game/puzzle/gcLevelMaker.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nonograms;

TEST(LevelMaker, RefusesBadPicturesWithAReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "the picture is empty"},
        {"\n\n", "the picture is empty"},
        {"...\n...\n", "the picture has no picture cell"},
        {"#.\n#x\n", "line 2, column 2: 'x' is neither '#' nor '.'"},
        {"#.\n#\n", "line 2 has 1 cells, the first has 2"},
        {"#.\n\n.#\n", "line 2 is empty"},
    };
    for (const auto& c : cases) {
        gcPicture picture;
        EXPECT_EQ(gcLevelMaker::readPicture(c.text, picture), c.reason) << c.text;
    }
    gcPicture picture;
    EXPECT_EQ(gcLevelMaker::readPicture("#.\r\n.#\r\n\r\n", picture), "");
    EXPECT_EQ(picture, (gcPicture{"#.", ".#"}));
}

// The field and both clue strips stay on the 1024 x 768 screen, the field
// left of the tool buttons, with the largest cell size that allows it. A wide
// field of big cells is the one the buttons would cover.
TEST(LevelMaker, FitsFieldAndClueStripsOnTheScreen) {
    const struct { int width, height; } cases[] = {{5, 5}, {15, 10}, {20, 15}, {30, 25}, {40, 30}};
    for (const auto& c : cases) {
        gcPicture picture(c.height, std::string(c.width, '.'));
        for (int i = 0; i < c.height; i += 2)
            for (int j = i % 3; j < c.width; j += 2) picture[i][j] = '#';  // many short runs: wide clue strips
        gcLevelMakerOptions options;
        gcFieldGeometry layout;
        ASSERT_EQ(gcLevelMaker::chooseLayout(picture, options, layout), "") << c.width;
        const gcNonogram clues = gcNonogram::fromPicture(picture);
        std::size_t rowClues = 0;
        std::size_t columnClues = 0;
        for (const auto& line : clues.rows) rowClues = std::max(rowClues, line.size());
        for (const auto& line : clues.columns) columnClues = std::max(columnClues, line.size());
        EXPECT_GE(layout.fieldOrigin.x - options.clueSpacing * (rowClues + 1.0f), 0) << c.width;
        EXPECT_LE(layout.fieldOrigin.x + layout.fieldSize.x, gcLevelMaker::PLAY_RIGHT) << c.width;
        EXPECT_GE(layout.fieldOrigin.y - options.clueSpacing * (columnClues + 1.0f), 0) << c.width;
        EXPECT_LE(layout.fieldOrigin.y + layout.fieldSize.y, 768) << c.width;
        if (layout.elSize.x < gcLevelMaker::MAX_CELL_SIZE) {
            options.cellSize = layout.elSize.x + 1;
            EXPECT_NE(gcLevelMaker::chooseLayout(picture, options, layout), "") << c.width;
        }
    }
}

// A field with room to spare sits with its strips, as long as they are drawn,
// in the middle of the room below the top bar and left of the tool buttons:
// as much desk above the strip as below the field.
TEST(LevelMaker, CentresASmallFieldAndItsStripsBelowTheTopBar) {
    const gcPicture picture{"..#..", ".###.", "#####", ".###.", "..#.."};
    gcFieldGeometry layout;
    ASSERT_EQ(gcLevelMaker::chooseLayout(picture, gcLevelMakerOptions{}, layout), "");
    const glm::vec2 near = layout.fieldOrigin - glm::vec2(gcLevelMaker::STRIP_LENGTH);
    const glm::vec2 far = layout.fieldOrigin + glm::vec2(layout.fieldSize);
    EXPECT_NEAR(near.y - gcLevelMaker::PLAY_TOP, gcLevelMaker::PLAY_BOTTOM - far.y, 1.0f);
    EXPECT_NEAR(near.x - gcLevelMaker::MARGIN, gcLevelMaker::PLAY_RIGHT - far.x, 1.0f);
    EXPECT_GE(near.y, gcLevelMaker::PLAY_TOP);
}

TEST(LevelMaker, WritesALevelTheReaderAccepts) {
    gcPicture picture{"##.", ".#.", ".##"};
    gcLevelMakerOptions options;
    options.bonuses = 2;
    options.blockSprite = "data/share/gameplay <frame>.png";
    gcFieldGeometry layout;
    ASSERT_EQ(gcLevelMaker::chooseLayout(picture, options, layout), "");
    const std::string xml = gcLevelMaker::writeLevel(picture, layout, options);
    pugi::xml_document document;
    gcLevelFile level;
    ASSERT_EQ(gcLevelFile::parse(xml, document, level), "");
    EXPECT_EQ(level.picture(), picture);
    EXPECT_EQ(level.layout.bonuses, 2U);
    EXPECT_EQ(level.layout.position, layout.position);
    gcFieldLayout field;
    field.assign(level);
    EXPECT_EQ(field.blockSprite.textureName(), "data/share/gameplay <frame>.png");
    // The frame spans a block and the gaps on both sides; the marks one cell.
    const glm::ivec2 cell = layout.elSize;
    EXPECT_EQ(field.blockSprite.width(),
              static_cast<float>(cell.x * gcLevelMaker::BLOCK + 2 * gcLevelMaker::BLOCK_GAP));
    EXPECT_EQ(field.selectionNoSprite.height(), static_cast<float>(cell.y));
}

TEST(LevelMaker, RefusesMoreBonusesThanPictureCellsAndFieldsThatDoNotFit) {
    gcPicture picture{"#.", ".."};
    gcLevelMakerOptions options;
    options.bonuses = 2;
    gcFieldGeometry layout;
    EXPECT_EQ(gcLevelMaker::chooseLayout(picture, options, layout), "2 bonuses but only 1 picture cells");
    options.bonuses = 1;
    options.cellSize = 400;
    EXPECT_EQ(gcLevelMaker::chooseLayout(picture, options, layout),
              "a 2 x 2 field with its clues does not fit the screen at a cell size of 400 pixels");
}
