// The drawing side of the puzzle, through a recording device: cell contents,
// effects, selection marks with their count, clue numbers and cross marks.
#include "PuzzleFixture.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KCResourceCache.h"
#include "tests/engine/graphics/GraphicsFixture.h"

#include <algorithm>
#include <map>
#include <string>

using namespace nonograms;

namespace {

using namespace KAD;

// 4-frame strips of 64-pixel frames; the sizes tell the textures apart.
const std::map<std::string, std::pair<int, int>> TEXTURES = {{"square", {256, 64}},
                                                             {"cross", {256, 32}},
                                                             {"sweep", {128, 64}},
                                                             {"yes", {16, 16}},
                                                             {"no", {16, 8}},
                                                             {"mark", {64, 16}},
                                                             {"data/share/font body.png", {512, 512}},
                                                             {"data/share/font title.png", {512, 1024}}};

// Three animations, a font for selection counts and two settings. square is marked loop="true",
// yet ContentsPlayOnceWhenOpened expects it to play once.
const char* const EFFECTS = R"(<effects>
  <animations>
    <a name="square" TEXTURE="square"><ANIMATION grid="4 1" frames="4" fps="10" loop="true"/></a>
    <a name="cross" TEXTURE="cross"><ANIMATION grid="4 1" frames="4" fps="10"/></a>
    <a name="end_level" TEXTURE="sweep"><ANIMATION grid="2 1" frames="2" fps="10" loop="false"/></a>
  </animations>
  <font_selected fntName="body" fntColor="255 10 20 30" fntHotSpot="HS_MID"/>
  <settings><p key="open_delay" value="0.1"/><p key="end_level_time" value="2"/></settings>
</effects>)";

// The left strip draws numbers in FF112233 and crossed ones in 80FFFFFF, with a mark offset by POS
// (3,-2). ClueNumbersAndCrossMarks checks both colours and the offset.
const char* const NUMBERS = R"(<numbers>
  <numbersLeft font="body" font_color="FF112233" font_cross="80FFFFFF" interval="18" shift_first="10 10"
               TEXTURE="mark"><POS>3 -2</POS><ANIMATION grid="4 1" frames="4" fps="10" loop="true"/></numbersLeft>
  <numbersUp font="body" font_color="FF000000" font_cross="FF0000FF" interval="16" shift_first="10 10"
             TEXTURE="mark"><ANIMATION grid="4 1" frames="4" fps="10"/></numbersUp>
</numbers>)";

// picture[0] gives the width, so the picture must have a row. '#' becomes type 100, '.' type 101,
// and any other character an element with no type. elSize 20 by 20 is the cell size the quads are
// checked against.
std::string levelXml(const gcPicture& picture) {
    std::string xml = R"(<level><settings elSize="20 20" grid=")" + std::to_string(picture[0].size()) + " " +
                      std::to_string(picture.size()) +
                      R"(" block="5 5" shiftBlock="-2 -2" position="512 384" bonuses="0">
      <block TEXTURE="sweep"/><selection_yes TEXTURE="yes"><SIZE>20 20</SIZE></selection_yes>
      <selection_no TEXTURE="no"><SIZE>20 20</SIZE></selection_no></settings><gElements>)";
    for (const std::string& row : picture) {
        // '#' becomes type 100 and '.' type 101. Any other character becomes an element with no
        // type, which OpenCellsShowTheirContentAtTheCell opens.
        for (char c : row) xml += c == '#' ? "<e type='100'/>" : c == '.' ? "<e type='101'/>" : "<e/>";
    }
    return xml + "</gElements></level>";
}

// The device, the textures and the fonts the build made; set up before the
// process and torn down after it, since its cells give textures back.
struct DrawingServices {
    // The device, texture source and cache are installed before textures are defined and fonts are
    // loaded, which use them.
    DrawingServices() {
        setGraphicsDevice(&device);
        setTextureSource(&textures);
        setResourceCache(&cache);
        for (const auto& [name, size] : TEXTURES) textures.define(name, size.first, size.second);
        cache.mount("data/share/font");
        fonts.load("data/share/font fonts.xml");
    }
    // Tears down in the reverse order. gFrameDelta is reset because frames() changes that global.
    ~DrawingServices() {
        fonts.clear();
        setResourceCache(nullptr);
        setTextureSource(nullptr);
        setGraphicsDevice(nullptr);
        gFrameDelta = 0.0f;
    }
    // Declared first, so the device exists before the texture source and the cache that are given
    // it.
    KCRecordingDevice device;
    test::SizedTextures textures{device};
    KCResourceCache cache{KAD_BIN_DIR "/Resources/", &device, nullptr};
    KCFontRegistry fonts;
};

// texture is a name recovered from the texture's size, centre and size come from the bounds of the
// four vertices, and color is the first vertex's colour.
struct Quad {
    std::string texture;
    glm::vec2 centre;
    glm::vec2 size;
    std::uint32_t color;
    glm::vec2 texels;  // extent of the texture coordinates
};

// DrawingServices is the first base, so it is built before PuzzleTest and destroyed after it.
class VisualsTest : protected DrawingServices, public PuzzleTest {
protected:
    // ASSERTs inside a void helper only return from it, so the tests wrap each call in
    // ASSERT_NO_FATAL_FAILURE. Cells are loaded before effects and clue views, and prepareVisuals
    // comes last.
    void loadLevel(const gcPicture& picture) {
        ASSERT_NE(fonts.find("body"), nullptr) << "the build makes the fonts into " KAD_BIN_DIR "/Resources";
        ASSERT_EQ(gcLevelFile::parse(levelXml(picture), levelDocument, level), "");
        process.loadCells(level);
        // If EFFECTS fails to parse, an empty node is passed and load must report an error.
        ASSERT_EQ(effects.load(effectsDocument.load_string(EFFECTS) ? effectsDocument.first_child() : pugi::xml_node(),
                               fonts),
                  "");
        numbersDocument.load_string(NUMBERS);
        ASSERT_TRUE(process.loadClueViews(numbersDocument.child("numbers")));
        process.prepareVisuals(effects, fonts);
    }
    // Every quad of one draw of the process, in drawing order.
    std::vector<Quad> drawn() {
        // The record is cleared first and flushed after the draw, so the batches hold this draw
        // only.
        device.clearRecord();
        process.draw();
        device.flush();
        std::vector<Quad> quads;
        for (const KS_RECORDED_BATCH& b : device.batches()) {
            // Every four vertices make one quad, and a trailing partial group is skipped.
            for (std::size_t i = 0; i + 3 < b.vertices.size(); i += 4) {
                glm::vec2 low(1e9F), high(-1e9F), uvLow(1e9F), uvHigh(-1e9F);
                for (std::size_t k = i; k < i + 4; ++k) {
                    low = glm::min(low, glm::vec2(b.vertices[k].x, b.vertices[k].y));
                    high = glm::max(high, glm::vec2(b.vertices[k].x, b.vertices[k].y));
                    uvLow = glm::min(uvLow, glm::vec2(b.vertices[k].u, b.vertices[k].v));
                    uvHigh = glm::max(uvHigh, glm::vec2(b.vertices[k].u, b.vertices[k].v));
                }
                // One frame of a four-frame strip spans 0.25 by 1 of the texture coordinates.
                quads.push_back(
                    {nameOf(b.texture), (low + high) * 0.5f, high - low, b.vertices[i].diffuse, uvHigh - uvLow});
            }
        }
        return quads;
    }
    // Collapses runs of the same texture: square, square, cross becomes square, cross, so the
    // drawing layers can be compared in order.
    std::vector<std::string> textureSequence() {
        std::vector<std::string> names;
        for (const Quad& q : drawn()) {
            if (names.empty() || names.back() != q.texture) names.push_back(q.texture);
        }
        return names;
    }
    // Every entry of TEXTURES has its own size, so the size names the texture; anything else is
    // "?".
    std::string nameOf(const KS_TEXTURE* texture) const {
        for (const auto& [name, size] : TEXTURES) {
            if (texture != nullptr && texture->width == size.first && texture->height == size.second) return name;
        }
        return "?";
    }
    // Sets the global frame time as well, which animations read while the fixture runs count steps
    // of that length.
    void frames(int count, float seconds) {
        gFrameDelta = seconds;
        run(count, seconds);
    }

    gcLevelFile level;
    pugi::xml_document levelDocument;
    pugi::xml_document effectsDocument;
    pugi::xml_document numbersDocument;
    gcEffectResources effects;
};

std::vector<Quad> withTexture(const std::vector<Quad>& quads, const std::string& texture) {
    std::vector<Quad> result;
    std::copy_if(quads.begin(), quads.end(), std::back_inserter(result),
                 [&](const Quad& q) { return q.texture == texture; });
    return result;
}

}  // namespace

// Open contents are drawn in layers (every square, then every cross), at
// their cells and at the cell size, whatever the size of the shared frames.
TEST_F(VisualsTest, OpenCellsShowTheirContentAtTheCell) {
    // (0,1) holds 'x', a cell of no known type.
    ASSERT_NO_FATAL_FAILURE(loadLevel({"#.#", "x.#"}));
    open({{0, 0}, {1, 0}, {2, 1}});
    // Opened directly, outside the fixture's open helper.
    process.cellAt(0, 1)->open();  // a cell of no known type
    const std::vector<Quad> quads = withTexture(drawn(), "square");
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].centre, glm::vec2(process.cellAt(0, 0)->center()));
    EXPECT_EQ(quads[1].centre, glm::vec2(process.cellAt(2, 1)->center()));
    EXPECT_EQ(quads[0].size, glm::vec2(20, 20));
    EXPECT_EQ(quads[0].texels, glm::vec2(0.25f, 1.0f)) << "one frame of the strip";
    const std::vector<Quad> crosses = withTexture(drawn(), "cross");
    ASSERT_EQ(crosses.size(), 2U);
    // The unknown cell is drawn as a cross, the second one after (1,0), without starting its cross
    // animation.
    EXPECT_EQ(crosses[1].centre, glm::vec2(process.cellAt(0, 1)->center()));
    EXPECT_FALSE(process.cellAt(0, 1)->crossAnimation.playing);
    std::vector<std::string> sequence = textureSequence();
    ASSERT_GE(sequence.size(), 2U);
    EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + 2),
              (std::vector<std::string>{"square", "cross"}));

    // After undo only one of the two squares remains.
    ASSERT_TRUE(process.undoCommand());
    EXPECT_EQ(withTexture(drawn(), "square").size(), 1U);
}

// The contents play once from their first frame, even from a looping template.
TEST_F(VisualsTest, ContentsPlayOnceWhenOpened) {
    ASSERT_NO_FATAL_FAILURE(loadLevel({"#."}));
    open({{0, 0}});
    const gcElement& cell = *process.cellAt(0, 0);
    EXPECT_TRUE(cell.squareAnimation.playing);
    // 20 steps of 0.11 s make 2.2 s, well past four frames at 10 fps (0.4 s).
    frames(20, 0.11f);
    EXPECT_FALSE(cell.squareAnimation.playing);
    EXPECT_EQ(withTexture(drawn(), "square").size(), 1U);
}

TEST_F(VisualsTest, AnEffectShowsWhileItPlays) {
    ASSERT_NO_FATAL_FAILURE(loadLevel({"#."}));
    gcElement& cell = *process.cellAt(1, 0);
    // end_level is two frames at 10 fps without looping, so 1.1 s ends it.
    cell.playEffect(*effects.animation("end_level"));
    const std::vector<Quad> shown = withTexture(drawn(), "sweep");
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].centre, glm::vec2(cell.center()));
    frames(10, 0.11f);
    EXPECT_TRUE(withTexture(drawn(), "sweep").empty());
}

// One cell under the pointer is a bare mark; a dragged line counts its cells.
TEST_F(VisualsTest, SelectionMarksFollowTheToolAndCountFromTwoCells) {
    ASSERT_NO_FATAL_FAILURE(loadLevel({"#####"}));
    // A one-cell FILL selection gives one "yes" mark. Its glyph count is the clue numbers alone,
    // with no count digits.
    process.beginSelectionAt(GEElement::FILL, 1, 0, false);
    std::vector<Quad> quads = drawn();
    EXPECT_EQ(withTexture(quads, "yes").size(), 1U);
    const std::size_t clueGlyphs = withTexture(quads, "data/share/font body.png").size();
    process.resetSelection(false);

    process.beginSelectionAt(GEElement::CROSS, 1, 0, false);
    process.extendSelectionTo(GEElement::CROSS, 3, 0, false);
    quads = drawn();
    EXPECT_TRUE(withTexture(quads, "yes").empty());
    const std::vector<Quad> marks = withTexture(quads, "no");
    // A CROSS line over columns 1 to 3 gives three "no" marks and adds three glyphs, one per cell.
    ASSERT_EQ(marks.size(), 3U);
    EXPECT_EQ(marks[2].centre, glm::vec2(process.cellAt(3, 0)->center()));
    const std::vector<Quad> glyphs = withTexture(quads, "data/share/font body.png");
    ASSERT_EQ(glyphs.size(), clueGlyphs + 3);
    for (int i = 0; i < 3; ++i) {
        const Quad& digit = glyphs[static_cast<std::size_t>(i)];
        // fntColor "255 10 20 30" read as alpha, red, green and blue gives 0xFF0A141E. The count
        // digits come before the clue glyphs in drawing order.
        EXPECT_EQ(digit.color, 0xFF0A141EU);
        EXPECT_NEAR(digit.centre.x, process.cellAt(1 + i, 0)->center().x, 2.0f) << i;
    }
}

// Numbers sit centred at their places in the plain colour, crossed ones in
// the cross colour with their mark drawn after every number; the shared
// font's alignment and colour come back.
TEST_F(VisualsTest, ClueNumbersAndCrossMarks) {
    ASSERT_NO_FATAL_FAILURE(loadLevel({"#.#..", "....."}));
    KC_FONT& font = *fonts.find("body");
    // The shared font's alignment and colour are changed before the draw, so the checks below can
    // see that the drawing restores them.
    font.alignment = HS_UL;
    font.quad().setColor(0xFFABCDEFU);
    const gcClueView& rows = process.rowView();

    std::vector<Quad> glyphs = withTexture(drawn(), "data/share/font body.png");
    // Row clues 1 1 and 0 give three glyphs; column clues 1 0 1 0 0 give five.
    ASSERT_EQ(glyphs.size(), 2U + 1U + 5U);  // rows 1 1 and 0; columns 1 0 1 0 0
    const glm::ivec2 first = rows.positions()[0][0];
    EXPECT_NEAR(glyphs[0].centre.x, first.x, 2.0f);
    // Vertically the glyph only has to lie within half a line of its place.
    EXPECT_NEAR(glyphs[0].centre.y, first.y, font.lineHeight() / 2.0f);
    EXPECT_EQ(glyphs[0].color, 0xFF112233U);
    EXPECT_EQ(font.alignment, HS_UL);
    EXPECT_EQ(font.quad().vertices[0].diffuse, 0xFFABCDEFU);
    EXPECT_TRUE(withTexture(drawn(), "mark").empty());

    open({{0, 0}});  // the first clue of row 0 and the column's only clue
    glyphs = withTexture(drawn(), "data/share/font body.png");
    // Opening (0,0) crosses the first clue of row 0, which turns to the cross colour, while the
    // second clue keeps the plain one.
    EXPECT_EQ(glyphs[0].color, 0x80FFFFFFU);
    EXPECT_EQ(glyphs[1].color, 0xFF112233U);
    const std::vector<std::string> sequence = textureSequence();
    EXPECT_EQ(sequence.back(), "mark");
    const std::vector<Quad> marks = withTexture(drawn(), "mark");
    // Two marks: one for the crossed row clue and one for column 0's clue.
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_EQ(marks[0].centre, glm::vec2(first) + glm::vec2(3, -2));  // the template's position is an offset

    const gcClue& clue = *process.clues().rowClues()[0][0];
    EXPECT_TRUE(clue.crossMark.playing);
    // 2.2 s passes the 0.4 s of the mark's four frames.
    frames(20, 0.11f);
    EXPECT_FALSE(clue.crossMark.playing) << "a looping template still plays once";
    ASSERT_TRUE(process.undoCommand());
    EXPECT_TRUE(withTexture(drawn(), "mark").empty());
}

TEST_F(VisualsTest, WithoutItsFontAStripDrawsNoNumbers) {
    numbersDocument.load_string(NUMBERS);
    // Gives the left strip a font that is not registered.
    numbersDocument.child("numbers").child("numbersLeft").attribute("font").set_value("missing");
    ASSERT_EQ(gcLevelFile::parse(levelXml({"#."}), levelDocument, level), "");
    process.loadCells(level);
    ASSERT_TRUE(process.loadClueViews(numbersDocument.child("numbers")));
    process.prepareVisuals(effects, fonts);
    // Column clues 1 and 0 of "#." are drawn; the row strip draws nothing. Here effects are passed
    // to prepareVisuals without being loaded.
    EXPECT_EQ(withTexture(drawn(), "data/share/font body.png").size(), 2U);  // the column strip only
}

// Each case removes one child by XPath and expects load's message. Without font_selected, load
// still succeeds.
TEST(EffectResources, NamedAnimationsSettingsAndTheirGaps) {
    const struct {
        const char* remove;  // a child of the effects element, by path
        std::string error;
    } cases[] = {
        {"", ""},
        {"animations/a[@name='cross']", "no animation \"cross\""},
        {"animations/a[@name='end_level']", "no animation \"end_level\""},
        {"settings/p[@key='open_delay']", "no setting \"open_delay\""},
        {"font_selected", ""},
    };
    for (const auto& c : cases) {
        pugi::xml_document document;
        document.load_string(EFFECTS);
        // An empty path loads the whole EFFECTS document.
        if (*c.remove != '\0') {
            pugi::xml_node gone = document.first_child().select_node(c.remove).node();
            gone.parent().remove_child(gone);
        }
        gcEffectResources effects;
        KCFontRegistry fonts;
        EXPECT_EQ(effects.load(document.first_child(), fonts), c.error) << c.remove;
        if (c.error.empty()) {
            // The lookups for "hint" and "money" succeed although EFFECTS names neither.
            EXPECT_NE(effects.animation("hint"), nullptr);
            EXPECT_NE(effects.animation("money"), nullptr);
            EXPECT_FLOAT_EQ(effects.settings.value("open_delay").asFloat, 0.1f);
        }
    }
}
