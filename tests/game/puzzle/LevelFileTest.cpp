/*
 * Checks that gcLevelFile::parse reads a level document's settings and cells and computes the
 * field geometry. It also checks that malformed or out-of-range levels are refused with a message
 * naming the problem, an empty string meaning success. Helpers assemble level documents from a
 * settings attribute string, a row-major cell pattern and the three sprite children, and each read
 * uses a fresh pugixml document.
 */
#include "engine/resources/KXmlValue.h"
#include "game/puzzle/gcLevelFile.h"

#include <gtest/gtest.h>

#include <string>

using namespace nonograms;

namespace {

// The three sprite children that settings must hold; leaving one out fails the read.
const char* const SPRITES = "<block TEXTURE='b'/><selection_yes/><selection_no/>";

std::string level(const std::string& settingsAttributes, const std::string& cells,
                  const std::string& sprites = SPRITES) {
    return "<level><settings " + settingsAttributes + ">" + sprites + "</settings><gElements>" + cells +
           "</gElements></level>";
}

std::string cells(const std::string& types) {
    std::string xml;
    // '#' becomes type 100, read back as a picture cell; '.' becomes type 101; any other character
    // becomes an element with no type attribute.
    for (char c : types) xml += c == '#' ? "<e type='100'/>" : c == '.' ? "<e type='101'/>" : "<e/>";
    return xml;
}

// A 2 × 2 grid counts as one block of 5, so the field is 5 × 20 + 2 × 2 = 104 pixels square,
// centred on (100, 50).
const char* const GOOD = "elSize='20 20' grid='2 2' block='5 5' shiftBlock='-2 -2' position='100 50' bonuses='1'";

std::string read(const std::string& xml, gcLevelFile& result) {
    pugi::xml_document document;
    return gcLevelFile::parse(xml, document, result);
}

}  // namespace

TEST(LevelFile, ReadsSettingsCellsAndComputesTheGeometry) {
    gcLevelFile result;
    ASSERT_EQ(read(level(std::string(GOOD) + " extra='1'", cells("#.x#") + "<!-- note -->"), result), "");
    EXPECT_EQ(result.layout.elSize, glm::ivec2(20, 20));
    EXPECT_EQ(result.layout.grid, glm::ivec2(2, 2));
    EXPECT_EQ(result.layout.bonuses, 1U);
    EXPECT_EQ(result.cellTypes, (std::vector<int>{100, 101, 0, 100}));  // no "type" reads as 0
    // The untyped third cell reads as empty in the picture.
    EXPECT_EQ(result.picture(), (gcPicture{"#.", ".#"}));
    // fieldOrigin = (100, 50) − 104 / 2 = (48, −2), and the grid starts 2 pixels further in, at
    // (50, 0).
    EXPECT_EQ(result.layout.fieldSize, glm::ivec2(104, 104));
    EXPECT_EQ(result.layout.fieldOrigin, glm::vec2(48, -2));
    EXPECT_EQ(result.layout.gridOrigin, glm::vec2(50, 0));
}

TEST(LevelFile, RefusesLevelsTheFieldCannotHold) {
    const struct {
        std::string xml;
        const char* reason;
    } cases[] = {
        {"<level/>", "no \"settings\" element"},
        {"<level><settings/></level>", "no \"gElements\" element"},
        {level("elSize='20 20' grid='2 2' block='5 5' shiftBlock='0 0' position='0 0'", cells("####")),
         "\"settings\" has no attribute \"bonuses\""},
        {level("grid='2 2'", cells("####")), "\"settings\" has no attribute \"elSize\""},
        {level(GOOD, cells("####"), "<block/><selection_yes/>"), "\"settings\" has no child \"selection_no\""},
        {level(GOOD, cells("###")), "\"gElements\" holds 3 cells, the grid needs 4"},
        {level(GOOD, cells("#####")), "\"gElements\" holds 5 cells, the grid needs 4"},
        {level(GOOD, cells("....")), "the level has no picture cell"},
        {level("elSize='20 20' grid='2 2' block='5 5' shiftBlock='0 0' position='0 0' bonuses='3'", cells("#..#")),
         "3 bonuses but only 2 picture cells"},
        {level("elSize='20 20' grid='2 2' block='5 5' shiftBlock='0 0' position='0 0' bonuses='-1'", cells("#..#")),
         "\"bonuses\" must be a count of cells"},
        {level("elSize='20' grid='2 2' block='5 5' shiftBlock='0 0' position='0 0' bonuses='0'", cells("#..#")),
         "\"elSize\" must be two positive numbers"},
        {level("elSize='20 20' grid='0 2' block='5 5' shiftBlock='0 0' position='0 0' bonuses='0'", ""),
         "\"grid\" must be two positive numbers"},
        {level("elSize='20 20' grid='2 2' block='5 0' shiftBlock='0 0' position='0 0' bonuses='0'", cells("#..#")),
         "\"block\" must be two positive numbers"},
        {level("elSize='20 20' grid='2 2' block='5 5' shiftBlock='0 -99999999999' position='0 0' bonuses='0'",
               cells("#..#")),
         "\"elSize\", \"grid\", \"block\" and \"shiftBlock\" must lie within 1000"},
        {"<level", "not an XML document: Error parsing start element tag at byte 5"},
    };
    // The cases show the order of the checks. A missing element comes before missing attributes,
    // elSize before the other attributes, and the grid's range before the cell count. A document
    // that does not parse gets pugixml's own message, with its byte offset.
    for (const auto& c : cases) {
        gcLevelFile result;
        EXPECT_EQ(read(c.xml, result), c.reason) << c.xml;
    }
}

// A pair that does not hold two numbers keeps the value it had; reading starts
// from defaults, so that value never comes from the level read before.
TEST(LevelFile, ValuesOfThePreviousLevelNeverLeak) {
    gcLevelFile result;
    ASSERT_EQ(read(level(GOOD, cells("#..#")), result), "");
    ASSERT_EQ(result.layout.shiftBlock, glm::ivec2(-2, -2));
    ASSERT_EQ(
        read(level("elSize='20 20' grid='2 2' block='5 5' shiftBlock='7' position='1.5' bonuses='0'", cells("#..#")),
             result),
        "");
    // Single numbers for shiftBlock and position leave the defaults, (0, 0), rather than the −2 −2
    // and 100 50 of the previous read into the same result.
    EXPECT_EQ(result.layout.shiftBlock, glm::ivec2(0, 0));
    EXPECT_EQ(result.layout.position, glm::vec2(0, 0));
    EXPECT_EQ(result.layout.bonuses, 0U);
}

// Numbers the field turns into integer pixels are clamped on reading.
TEST(LevelFile, AnAbsurdPositionIsClampedIntoRange) {
    const struct {
        const char* position;
        glm::vec2 expected;
    } cases[] = {{"1e308 -1e308", {KAD::kMaxDataPixels, -KAD::kMaxDataPixels}},
                 {"nan nan", {0, 0}},
                 {"2147483647 12.5", {KAD::kMaxDataPixels, 12.5f}}};
    for (const auto& c : cases) {
        gcLevelFile result;
        const std::string settings = std::string("elSize='20 20' grid='2 2' block='5 5' shiftBlock='0 0' position='") +
                                     c.position + "' bonuses='0'";
        ASSERT_EQ(read(level(settings, cells("#..#")), result), "") << c.position;
        // Huge values clamp to ±kMaxDataPixels, nan becomes 0, and an ordinary 12.5 passes through
        // unchanged.
        EXPECT_EQ(result.layout.position, c.expected) << c.position;
    }
}

// Documents nested 100,000 deep, where the cells are and around them: read
// in one pass (the test runs under the sanitizers' time limit), refused or
// loaded by the rules for what the level itself holds.
TEST(LevelFile, DeeplyNestedDocumentsReadInOnePass) {
    const int depth = 100000;
    std::string nest;
    for (int i = 0; i < depth; ++i) nest += "<a>";
    for (int i = 0; i < depth; ++i) nest += "</a>";
    gcLevelFile result;
    // Inserting at 7, just after "<level>", puts the nest before settings.
    EXPECT_EQ(read(level(GOOD, cells("#..#")).insert(7, nest), result), "");
    EXPECT_EQ(read(level(GOOD, cells("#..") + "<e type='100'>" + nest + "</e>"), result), "");
    EXPECT_EQ(
        read(level(GOOD, cells("#..#"), std::string("<block>") + nest + "</block><selection_yes/><selection_no/>"),
             result),
        "");
    // As a direct child of gElements, only the nest's outer element counts as one more cell, so
    // the count is 5 rather than anything near the depth.
    EXPECT_EQ(read(level(GOOD, cells("#..#") + nest), result), "\"gElements\" holds 5 cells, the grid needs 4");
}
