/*
 * Tests gcClueFile::parse on text clue files. It reads width, height, rows and columns with either
 * CRLF or LF line ends, takes 0 as an empty clue line, and for a broken file sets error to a
 * message naming the reason, with the line number where one applies.
 */
#include "game/puzzle/gcClueFile.h"

#include <gtest/gtest.h>

using namespace nonograms;

// Lines with other keys such as catalogue, title and goal do not stop the parse.
TEST(ClueFile, ReadsTheNonFormat) {
    gcClueFile file = gcClueFile::parse(
        "catalogue \"x\"\r\ntitle \"plus\"\r\nwidth 3\r\nheight "
        "3\r\n\r\nrows\r\n1\r\n3\r\n1\r\n\r\ncolumns\r\n1\r\n3\r\n"
        "1\r\ngoal 010111010\r\n");
    ASSERT_EQ(file.error, "");
    EXPECT_EQ(file.puzzle.width, 3);
    EXPECT_EQ(file.puzzle.rows, (std::vector<gcClueLine>{{1}, {3}, {1}}));
    EXPECT_EQ(file.puzzle.columns, (std::vector<gcClueLine>{{1}, {3}, {1}}));
}

// Clues on one line are separated by blanks, and a solution block after the columns is accepted.
TEST(ClueFile, ReadsBlankSeparatedCluesAndZeroForAnEmptyLine) {
    gcClueFile file = gcClueFile::parse(
        "name two\nlicense MIT\nwidth 3\nheight 2\nrows\n1 1\n0\ncolumns\n1\n0\n1\nsolution\n#.#\n...\n");
    ASSERT_EQ(file.error, "");
    EXPECT_EQ(file.puzzle.rows, (std::vector<gcClueLine>{{1, 1}, {}}));
    EXPECT_EQ(file.puzzle.columns, (std::vector<gcClueLine>{{1}, {}, {1}}));
}

// "1 1" needs 1 + 1 cells plus one gap, 3 in all, more than width 2; the totals of the row and
// column clues must agree, as 2 against 1 shows.
TEST(ClueFile, RefusesBrokenFilesWithAReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "width and height must be positive"},
        {"rows\n1\n", "\"rows\" comes before the size that gives its line count"},
        {"width x\n", "line 1: \"width\" needs a number"},
        {"width 2\nheight 2\nrows\n1\n", "\"rows\" lists 1 lines of 2"},
        {"width 2\nheight 1\nrows\n1,a\n", "line 4: \"a\" is not a clue number"},
        {"width 2\nheight 1\nrows\n-1\n", "line 4: \"-1\" is not a clue number"},
        {"width 2\nheight 1\nrows\n2\ncolumns\n1\n", "\"columns\" lists 1 lines of 2"},
        {"width 2\nheight 1\nrows\n1 1\ncolumns\n1\n1\n", "row 1 clues need 3 cells, the line has 2"},
        {"width 2\nheight 1\nrows\n2\ncolumns\n1\n0\n", "row clues add up to 2 cells, column clues to 1"},
        {"width 201\nheight 1\n", "at most 200 columns and rows are supported"},
        {"width 2\nheight 1\nrows\n99999\n", "line 4: \"99999\" is not a clue number"},
    };
    // Errors are compared whole, so the wording of each message is part of what is tested.
    for (const auto& c : cases) EXPECT_EQ(gcClueFile::parse(c.text).error, c.reason) << c.text;
}
