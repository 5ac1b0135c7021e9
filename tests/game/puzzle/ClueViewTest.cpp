/*
 * Checks how a clue view reads its font, colours and spacing from an XML element and places the
 * clue numbers beside the field. The fixture loads a ten-by-ten picture and parses two sample
 * elements. A view is loaded with one axis of the field layout and given the field origin as its
 * anchor. It is then laid out from the clue lists, after which its positions and colours are read.
 */
#include "PuzzleFixture.h"

#include "engine/resources/KXmlValue.h"
#include "game/puzzle/gcClueView.h"

#include <cstdlib>
#include <string>

using namespace nonograms;

namespace {

// Row numbers use an interval of 18 and a first shift of 10. Column numbers use an interval of 16
// and a first shift whose second part, 12.7, shows up below as a 12-pixel offset above the field.
const char* const NUMBERS =
    "<numbers>"
    "<numbersLeft font='digits' font_color='FF112233' font_cross='80FFFFFF' interval='18' shift_first='10 10'/>"
    "<numbersUp font='digits' font_color='FF000000' font_cross='FF0000FF' interval='16' shift_first='10 12.7'/>"
    "</numbers>";

class ClueViewTest : public PuzzleTest {
protected:
    ClueViewTest() {
        // Each row reads #.#.#....., giving three row clues of 1. Each column gets one clue: a run
        // of 10 in columns 0, 2 and 4, and a 0 elsewhere.
        load(gcPicture(10, "#.#.#....."));
        document.load_string(NUMBERS);
    }
    pugi::xml_node element(const char* name) { return document.child("numbers").child(name); }

    pugi::xml_document document;
    gcClueView rows{gcClueView::ROWS};
    gcClueView columns{gcClueView::COLUMNS};
};

}  // namespace

// With half a cell as the first shift, every line's numbers sit on its row
// or column, block gaps included; the last clue is nearest the grid.
TEST_F(ClueViewTest, NumbersLineUpWithTheirCells) {
    const gcFieldLayout& l = process.layout();
    ASSERT_TRUE(rows.load(element("numbersLeft"), l.shiftBlock.y, l.elSize.y, l.grid.y, l.block.y));
    ASSERT_TRUE(columns.load(element("numbersUp"), l.shiftBlock.x, l.elSize.x, l.grid.x, l.block.x));
    rows.setAnchor(l.fieldOrigin);
    columns.setAnchor(l.fieldOrigin);
    rows.layoutClues(process.clues().rowClues());
    columns.layoutClues(process.clues().columnClues());
    const int left = static_cast<int>(l.fieldOrigin.x);
    const int top = static_cast<int>(l.fieldOrigin.y);
    for (int r = 0; r < 10; ++r) {
        const int y = static_cast<int>(process.cellAt(0, r)->center().y);
        // Three clues stepped back by the interval of 18 from the last one at 10 pixels (left −
        // 10, left − 28, left − 46), each at its row's centre.
        EXPECT_EQ(rows.positions()[r], (std::vector<glm::ivec2>{{left - 46, y}, {left - 28, y}, {left - 10, y}}));
    }
    for (int c = 0; c < 10; ++c) {
        const int x = static_cast<int>(process.cellAt(c, 0)->center().x);
        EXPECT_EQ(columns.positions()[c], (std::vector<glm::ivec2>{{x, top - 12}})) << c;
    }
    const gcClue& clue = *process.clues().rowClues()[0][0];
    EXPECT_EQ(rows.colorOf(clue), 0xFF112233U);
    open({{0, 0}});
    // Opening (0, 0) completes the first run, and its colour turns to font_cross.
    EXPECT_EQ(rows.colorOf(clue), 0x80FFFFFFU);
    EXPECT_EQ(rows.fontName(), "digits");
}

TEST_F(ClueViewTest, AMissingAttributeFailsTheLoad) {
    for (const char* name : {"font", "font_color", "font_cross", "interval", "shift_first"}) {
        // Each copy drops just one attribute, so each required attribute is shown to fail the load
        // on its own.
        pugi::xml_node copy = document.child("numbers").append_copy(element("numbersLeft"));
        copy.remove_attribute(name);
        EXPECT_FALSE(rows.load(copy, 0, 20, 10, 5)) << name;
    }
    EXPECT_FALSE(rows.load(element("missing"), 0, 20, 10, 5));
}

// A damaged numbers file: every number the layout sums is clamped on
// reading, so the positions stay finite integers near the field whatever the
// file says, and nothing overflows on the way.
TEST_F(ClueViewTest, DamagedNumbersAreClampedBeforeTheLayout) {
    const gcFieldLayout& l = process.layout();
    for (const char* n : {"2147483647", "-2147483648", "1e308", "-1e308", "nan", "99999999999999"}) {
        const std::string xml = std::string("<numbersLeft font='digits' font_color='FFFFFFFFFF' font_cross='-1' ") +
                                "interval='" + n + "' shift_first='" + n + " " + n + "'><SIZE>" + n + " " + n +
                                "</SIZE><ANIMATION frames='" + n + "' fps='" + n + "'/></numbersLeft>";
        pugi::xml_document damaged;
        ASSERT_TRUE(damaged.load_string(xml.c_str())) << n;
        ASSERT_TRUE(rows.load(damaged.first_child(), l.shiftBlock.y, l.elSize.y, l.grid.y, l.block.y)) << n;
        rows.setAnchor(l.fieldOrigin);
        rows.layoutClues(process.clues().rowClues());
        for (const auto& line : rows.positions()) {
            for (glm::ivec2 at : line) {
                EXPECT_LE(std::abs(at.x), 10 * KAD::kMaxDataPixels) << n;
                EXPECT_LE(std::abs(at.y), 10 * KAD::kMaxDataPixels) << n;
            }
        }
    }
}
