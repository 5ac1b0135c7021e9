/*
 * Tests text drawing on a recording graphics device. It covers the wide-character formatter and
 * time text, and two fonts loaded from the same bitmap-font XML description: the glyph font
 * KC_FONT and the mesh font KC_FONT_MESH. The FontTest fixture parses that description and creates
 * a blank page texture. Each test draws text, flushes the device and reads back the upper-left
 * corner of every recorded four-vertex glyph quad, in drawing order. From these it checks
 * alignment, kerning, missing glyphs, the clamping of damaged numbers and the mesh font's
 * capacity.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/KC_FONT.h"
#include "engine/graphics/KC_FONT_MESH.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/graphics/KTimeText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace KAD::test {
namespace {

// A 128 x 64 page: A and V of 10 x 12, "?" of 8 x 12, line height 20, and a
// kerning pair that pulls V two pixels towards a preceding A.
constexpr const char* kFont = R"(<font><info face="Fixture"/>
  <common lineHeight="20" base="16" scaleW="128" scaleH="64"/>
  <chars count="4">
    <char id="65" x="0" y="0" width="10" height="12" xoffset="1" yoffset="2" xadvance="11"/>
    <char id="86" x="16" y="0" width="10" height="12" xoffset="0" yoffset="2" xadvance="10"/>
    <char id="63" x="32" y="0" width="8" height="12" xoffset="0" yoffset="2" xadvance="9"/>
    <char id="37" x="48" y="0" width="6" height="12" xoffset="0" yoffset="2" xadvance="7"/>
  </chars>
  <kernings count="2"><kerning first="65" second="86" amount="-2"/><kerning first="65" second="90" amount="-5"/></kernings>
</font>)";

class FontTest : public GraphicsTest {
protected:
    FontTest() {
        doc.load_string(kFont);
        // The page size matches the scaleW and scaleH of the description, 128 x 64.
        page = device.createBlankTexture(128, 64);
    }
    // Upper-left corners of the drawn glyph quads, in drawing order.
    std::vector<glm::vec2> drawnCorners() {
        device.flush();
        std::vector<glm::vec2> corners;
        // Each glyph is four vertices, so every fourth vertex from the first is a quad's
        // upper-left corner. A trailing partial quad is ignored.
        for (const KS_RECORDED_BATCH& b : device.batches()) {
            for (std::size_t i = 0; i + 3 < b.vertices.size(); i += 4)
                corners.emplace_back(b.vertices[i].x, b.vertices[i].y);
        }
        // The record is cleared so the next call sees only later drawing.
        device.clearRecord();
        return corners;
    }
    pugi::xml_document doc;
    KS_TEXTURE* page = nullptr;
};

TEST(WideFormatTest, ConversionsPadCutAndRefuseMismatchedArguments) {
    // Each case gives a format, its arguments, the output capacity in char16_t, and the expected
    // return and text. A capacity of 4 holds three characters and the terminator, so "abcdef" is
    // cut to "abc" and -1 is returned. An unknown conversion such as %q writes its letter, and a
    // null string prints nothing. A missing, extra or wrongly typed argument returns
    // kFormatMismatch and leaves an empty string.
    const struct {
        std::u16string_view format;
        std::initializer_list<KFormatArg> args;
        int capacity;
        int result;
        std::u16string text;
    } cases[] = {
        {u"%05d", {42}, 32, 5, u"00042"},
        {u"%3s", {u"x"}, 32, 3, u"  x"},
        {u"%05d", {-42}, 32, 5, u"-0042"},
        {u"%i%%", {7}, 32, 2, u"7%"},
        {u"%.2f s", {3.14159}, 32, 6, u"3.14 s"},
        {u"%q", {}, 32, 1, u"q"},
        {u"%ld", {12}, 32, 2, u"12"},
        {u"%s", {static_cast<const char16_t*>(nullptr)}, 32, 0, u""},
        {u"abcdef", {}, 4, -1, u"abc"},
        {u"%d", {}, 32, kFormatMismatch, u""},
        {u"%d", {u"x"}, 32, kFormatMismatch, u""},
        {u"%s", {3}, 32, kFormatMismatch, u""},
        {u"plain", {1}, 32, kFormatMismatch, u""},
    };
    for (const auto& c : cases) {
        char16_t out[32];
        EXPECT_EQ(formatWide(out, c.capacity, c.format, c.args), c.result)
            << std::string(c.format.begin(), c.format.end());
        // out is read as a terminated string in every case, the failing ones included.
        EXPECT_EQ(std::u16string(out), c.text) << std::string(c.format.begin(), c.format.end());
    }
}

TEST(WideFormatTest, TimeTextHasTwoOrThreeTwoDigitFields) {
    // 59.9 s shows as 00:59, so fractions are dropped, and an hour or more adds a third field. 754
    // s is 12 minutes 34 seconds.
    EXPECT_EQ(timeText(59.9f), u"00:59");
    EXPECT_EQ(timeText(3600.0f), u"01:00:00");
    EXPECT_EQ(timeText(754.0f), u"12:34");
}

TEST_F(FontTest, GlyphFontAlignsEachLineAndTheBlockByItsCode) {
    KC_FONT font(doc.child("font"), page);
    ASSERT_EQ(font.loadResult(), 1);
    // The glyph font applies no kerning, so "AV" is 11 + 10 = 21 wide.
    EXPECT_EQ(font.lineWidth(u"AV\nA"), 21.0f);
    // Two lines: "AV" (21 wide) and "A" (11 wide); n x L = 40.
    const struct {
        int code;
        float x1, x2, y;
    } cases[] = {{HS_UL, 0, 0, 0},   {HS_MU, -10, -5, 20},   {HS_UR, -21, -11, 0},
                 {HS_ML, 0, 0, -20}, {HS_MID, -10, -5, -20}, {HS_MR, -21, -11, -20},
                 {HS_DL, 0, 0, 19},  {HS_MD, -10, -5, 19},   {HS_DR, -21, -11, 19}};
    // Each case gives, for one alignment code, the shift of the first line, of the second line and
    // of the block. Centred lines shift by half their width cut to a whole number: -10 for 21 and
    // -5 for 11. Right-aligned lines shift by their full width.
    for (const auto& c : cases) {
        font.alignment = c.code;
        font.drawText(100, 200, u"AV\nA");
        const std::vector<glm::vec2> corners = drawnCorners();
        ASSERT_EQ(corners.size(), 3u) << "code " << c.code;
        // Glyph offsets are added to the pen. A draws at xoffset 1 and yoffset 2, and V follows
        // A's advance of 11 with xoffset 0. The second line sits one line height of 20 lower.
        EXPECT_EQ(corners[0], glm::vec2(100 + c.x1 + 1, 200 + c.y + 2)) << "code " << c.code;
        EXPECT_EQ(corners[1], glm::vec2(100 + c.x1 + 11, 200 + c.y + 2)) << "code " << c.code;
        EXPECT_EQ(corners[2], glm::vec2(100 + c.x2 + 1, 200 + c.y + 20 + 2)) << "code " << c.code;
    }
}

TEST_F(FontTest, GlyphFontShowsAQuestionMarkForMissingCharactersAndDrawsTextAsItStands) {
    KC_FONT font(doc.child("font"), page);
    // U+0416 has no glyph, so it draws the ? glyph with that glyph's advance of 9. A lands at 1, ?
    // at 11, and V at 11 + 9 = 20.
    font.drawText(0, 0, u"A\u0416V");
    EXPECT_EQ(drawnCorners(), (std::vector<glm::vec2>{{1, 2}, {11, 2}, {20, 2}}));
    font.drawText(0, 0, u"%A");  // a percent sign from data is a glyph, not a conversion
    EXPECT_EQ(drawnCorners().size(), 2u);
    font.drawFormat(0, 0, u"%d", {});
    EXPECT_TRUE(drawnCorners().empty()) << "a format without its argument draws nothing";

    pugi::xml_document noQuestion;
    // This font has A with no offsets and no ? glyph. The missing character draws nothing and adds
    // no advance, so the second A lands at 5.
    noQuestion.load_string(
        R"(<font><common lineHeight="20"/><chars><char id="65" width="4" height="4" xadvance="5"/></chars></font>)");
    KC_FONT bare(noQuestion.child("font"), page);
    bare.drawText(0, 0, u"A\u0416A");
    EXPECT_EQ(drawnCorners(), (std::vector<glm::vec2>{{0, 0}, {5, 0}})) << "no glyph, no advance";

    pugi::xml_document empty;
    empty.load_string("<font><chars/></font>");
    // A description whose glyph list is empty gives a loadResult of -1.
    EXPECT_EQ(KC_FONT(empty.child("font"), page).loadResult(), -1);
}

TEST_F(FontTest, MeshFontCentresEachLineAndTheBlockAndKernsOnlyThePair) {
    KC_FONT_MESH font;
    // The last argument is the glyph capacity. 16 covers every string drawn in this test.
    ASSERT_TRUE(font.load(doc.child("font"), page, 16));
    EXPECT_EQ(font.face(), "Fixture");
    font.alignment = HS_MID;
    // Lines are centred by half the unkerned width without rounding: 100 - 21/2 = 89.5 and 100 -
    // 41/2 = 79.5. Vertically the block is centred by half of two 20-pixel lines. Kerning moves
    // only the V drawn after an A, by -2, and leaves the pen where it was. Later glyphs therefore
    // keep their unkerned places, such as 21 and 31.
    font.drawText(100, 100, u"AV\nAVVV");
    // Line widths 21 and 41, two lines of 20: the block starts at y 80.
    EXPECT_EQ(drawnCorners(), (std::vector<glm::vec2>{{89.5f + 1, 82},
                                                      {89.5f + 9, 82},
                                                      {79.5f + 1, 102},
                                                      {79.5f + 9, 102},
                                                      {79.5f + 21, 102},
                                                      {79.5f + 31, 102}}));
    font.alignment = HS_UL;
    font.drawText(0, 0, u"VA");
    // V followed by A is not a kerning pair, so A sits at V's advance of 10 plus its xoffset of 1.
    const std::vector<glm::vec2> unkerned = drawnCorners();
    font.drawText(0, 0, u"AVA");
    const std::vector<glm::vec2> kerned = drawnCorners();
    EXPECT_EQ(kerned[1].x, 11.0f - 2.0f) << "V moves two pixels left";
    EXPECT_EQ(kerned[2].x, 21.0f + 1.0f) << "the glyph after it stays";
    EXPECT_EQ(unkerned[1].x, 10.0f + 1.0f);
    // The description's A-then-Z pair names a glyph the font lacks. Loading ignores the pair, and
    // Z stays absent.
    EXPECT_EQ(font.glyph('Z'), nullptr) << "a pair for a missing glyph is ignored";
}

// Both font kinds read one glyph table: the same metrics, the later of two
// glyphs of one character, and characters only within 16 bits.
TEST_F(FontTest, BothFontKindsReadTheSameGlyphTable) {
    pugi::xml_document twice;
    // A appears twice, and both kinds keep the second entry: u0 = 64/128 = 0.5 and v1 = (32 +
    // 8)/64 = 0.625. The id 65602 needs more than 16 bits, and id -1 is negative.
    twice.load_string(R"(<font><common lineHeight="20" scaleW="128" scaleH="64"/><chars>
        <char id="65" x="0" y="0" width="10" height="12" xadvance="11"/>
        <char id="65" x="64" y="32" width="6" height="8" xoffset="-3" xadvance="7"/>
        <char id="65602" width="4" height="4" xadvance="5"/><char id="-1" xadvance="5"/></chars></font>)");
    KC_FONT glyphFont(twice.child("font"), page);
    KC_FONT_MESH meshFont;
    ASSERT_TRUE(meshFont.load(twice.child("font"), page, 8));
    const KC_FONT::Glyph* g = glyphFont.glyph('A');
    const KC_FONT_MESH::Glyph* m = meshFont.glyph('A');
    ASSERT_TRUE(g != nullptr && m != nullptr);
    EXPECT_EQ(g->xadvance, 7);
    EXPECT_EQ(m->xadvance, 7);
    EXPECT_EQ(g->xoffset, -3);
    EXPECT_EQ(m->xoffset, -3);
    EXPECT_EQ(g->u0, 0.5f);
    EXPECT_EQ(m->u0, 0.5f);
    EXPECT_EQ(g->v1, 0.625f);
    EXPECT_EQ(m->v1, 0.625f);
    // 65602 - 65536 = 66, which is where an id cut down to 16 bits would land. Finding no glyph
    // there shows the entry was dropped instead.
    EXPECT_EQ(glyphFont.glyph(65602 - 65536), nullptr) << "a code beyond 16 bits is not cut down to one";
    EXPECT_EQ(meshFont.glyph(65602 - 65536), nullptr);
}

// Every number of a damaged description in turn: the fonts clamp them and
// draw finite quads within reach instead of overflowing.
TEST_F(FontTest, DamagedNumbersAreClampedInBothFontKinds) {
    // Each value goes into every numeric attribute at once. Both fonts then draw in every
    // alignment code from HS_UL to HS_DR. Every recorded vertex must be finite and within 1e7 of
    // the origin.
    for (const char* n : {"2147483647", "-2147483648", "99999999999999", "1e308", "nan", "-5"}) {
        const std::string v = std::string("\"") + n + "\"";
        const std::string xml = "<font><common lineHeight=" + v + " base=" + v + " scaleW=" + v + " scaleH=" + v +
                                "/><chars><char id=\"65\" x=" + v + " y=" + v + " width=" + v + " height=" + v +
                                " xoffset=" + v + " yoffset=" + v + " xadvance=" + v +
                                "/></chars><kernings><kerning first=\"65\" second=\"65\" amount=" + v +
                                "/></kernings></font>";
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml.c_str())) << n;
        KC_FONT glyphFont(doc.child("font"), page);
        KC_FONT_MESH meshFont;
        ASSERT_TRUE(meshFont.load(doc.child("font"), page, 64));
        const std::u16string text = u"AAAA\nAA\nA";
        for (int code = HS_UL; code <= HS_DR; ++code) {
            glyphFont.alignment = code;
            meshFont.alignment = code;
            glyphFont.drawText(10, 10, text);
            meshFont.drawText(10, 10, text);
            // The glyph font also formats the largest int, whose digits have no glyph in this
            // description.
            glyphFont.drawFormat(10, 10, u"%d", {2147483647});
        }
        device.flush();
        for (const KS_RECORDED_BATCH& b : device.batches()) {
            for (const KS_VERTEX& vertex : b.vertices) {
                EXPECT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.u)) << n;
                EXPECT_LE(std::abs(vertex.x), 1.0e7f) << n;
                EXPECT_LE(std::abs(vertex.y), 1.0e7f) << n;
            }
        }
        device.clearRecord();
    }
}

TEST_F(FontTest, MeshFontDrawsNothingPastItsCapacityOrBeforeLoading) {
    KC_FONT_MESH font;
    font.drawText(0, 0, u"A");
    EXPECT_TRUE(drawnCorners().empty());
    // Before loading, drawing produces no quads and the width is zero.
    EXPECT_EQ(font.textWidth(u"A"), 0.0f);
    // With a capacity of 5, five glyphs fit, and six draw nothing at all rather than a cut string.
    font.load(doc.child("font"), page, 5);
    font.alignment = HS_UL;
    font.drawText(0, 0, u"AAAAA");
    EXPECT_EQ(drawnCorners().size(), 5u);
    font.drawText(0, 0, u"AAAAAA");
    EXPECT_TRUE(drawnCorners().empty());
    font.drawFormat(0, 0, u"%05d", {7});
    EXPECT_EQ(drawnCorners().size(), 0u) << "no glyphs for digits";
    // Three digits fit the capacity but still have no glyphs.
    font.drawFormat(0, 0, u"%d%d%d", {1, 2, 3});
    EXPECT_TRUE(drawnCorners().empty());
    // drawText treats % as a glyph, id 37 in the description, so "%%" draws two quads.
    font.drawText(0, 0, u"%%");
    EXPECT_EQ(drawnCorners().size(), 2u);
    // A null page texture makes load fail.
    EXPECT_FALSE(font.load(doc.child("font"), nullptr, 5));
}

}  // namespace
}  // namespace KAD::test
