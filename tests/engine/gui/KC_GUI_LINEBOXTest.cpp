/*
 * Tests the single-line text box KC_GUI_LINEBOX, built from XML with a 120 x 40 texture and the
 * fixture's font and placed at (500, 300). key() simulates a keystroke by pressing a virtual key,
 * setting the text the keyboard typed and asking the box to handle the press. A null event back
 * means the box ignored the key. Typing counts only after a click in the input area has given the
 * box focus. The tests check the character limit, the pixel limit, excluded characters and
 * surrogate pairs.
 */
#include "GuiFontFixture.h"
#include "engine/gui/KC_GUI_LINEBOX.h"

#include <cctype>

namespace KAD::test {
namespace {

class LineBoxTest : public GuiFontTest {
protected:
    LineBoxTest() { textures.define("linebox", 120, 40); }  // input area 112 x 32

    KC_GUI_LINEBOX& make(const std::string& attributes = "", const char* children = "") {
        pugi::xml_document doc;
        const std::string xml = "<LINEBOX ID='2' TEXTURE='linebox' FONT='font.xml' FONT_TEXTURE='font.png' " +
                                attributes + ">" + children + "</LINEBOX>";
        EXPECT_TRUE(doc.load_string(xml.c_str()));
        std::unique_ptr<KC_GUI_OBJECT> made = KC_GUI_LINEBOX::create(doc.first_child());
        // create returns the base type; the box is released into a pointer of the concrete type,
        // which then owns it.
        box.reset(static_cast<KC_GUI_LINEBOX*>(made.release()));
        box->setPosition(500, 300, 0);
        box->acquireTextures();
        return *box;
    }
    KS_GUI_EVENT* click(int x, int y) {
        pointTo(x, y);
        pressLeft();
        KS_GUI_EVENT* record = box->buttonPressed();
        releaseLeft();
        return record;
    }
    KS_GUI_EVENT* key(int code, std::u16string_view typed = {}) {
        step();
        pressKey(input, code);
        setTypedText(input, typed);
        return box->buttonPressed();
    }
    // Types letters and digits as the keyboard would deliver them.
    void type(std::u16string_view text) {
        // The virtual-key code is the upper-case character and the typed text is the character
        // itself, for example 'A' with "a".
        for (char16_t c : text) key(std::toupper(static_cast<int>(c)), std::u16string(1, c));
    }

    std::unique_ptr<KC_GUI_LINEBOX> box;
};

TEST_F(LineBoxTest, RequiresItsTextureAndFont) {
    pugi::xml_document doc;
    doc.load_string("<LINEBOX ID='2' TEXTURE='t' FONT='f'/>");
    EXPECT_EQ(KC_GUI_LINEBOX::create(doc.first_child()), nullptr);
}

TEST_F(LineBoxTest, TypingNeedsTheFocusThatAClickInTheInputAreaGives) {
    make();
    type(u"ab");
    EXPECT_EQ(box->text(), u"");
    // The box's centre lies inside the input area, so the click gives focus.
    ASSERT_NE(click(500, 300), nullptr);
    EXPECT_EQ(box->event.code, GUI_EVENT::PRESSED);
    EXPECT_TRUE(box->focused);
    EXPECT_EQ(key('A', u"a")->code, GUI_EVENT::VALUE_CHANGED);
    EXPECT_EQ(box->text(), u"a");
    // y 318 is 18 below the centre: inside the box's half-height of 20 but outside the input
    // area's half-height of 16.
    EXPECT_EQ(click(500, 318), nullptr) << "in the box's margin, outside the input area";
    EXPECT_FALSE(box->focused);
    type(u"b");
    EXPECT_EQ(box->text(), u"a");
}

TEST_F(LineBoxTest, MaxLenThreeTakesThreeCharactersAndEditingKeysMoveTheCaret) {
    make("MAXLEN='3'");
    click(500, 300);
    // With MAXLEN 3, the fourth letter "d" is refused.
    EXPECT_EQ(key(VK_BACK), nullptr) << "backspace at caret 0 does nothing";
    type(u"abcd");
    EXPECT_EQ(box->text(), u"abc");
    EXPECT_EQ(box->caret(), 3);
    key(VK_RIGHT);
    EXPECT_EQ(box->caret(), 3) << "not past the end";
    key(VK_LEFT);
    key(VK_LEFT);
    // From caret 3, two Lefts reach 1, and Backspace removes "a", leaving "bc" with the caret at
    // 0.
    key(VK_BACK);
    EXPECT_EQ(box->text(), u"bc");
    EXPECT_EQ(box->caret(), 0);
    key(VK_LEFT);
    EXPECT_EQ(box->caret(), 0);
    // Delete at caret 0 removes the character after the caret, "b".
    key(VK_DELETE);
    EXPECT_EQ(box->text(), u"c");
    type(u"x");
    EXPECT_EQ(box->text(), u"xc");
    EXPECT_EQ(box->caret(), 1);
}

TEST_F(LineBoxTest, CharactersThatCannotBeTypedAreRefused) {
    const struct {
        const char* what;
        std::string attributes;
        int code;
        std::u16string typed;
    } cases[] = {
        {"tab", "", VK_TAB, u"\t"},
        {"no typed text", "", 'A', u""},
        {"an editing key with text", "", VK_RETURN, u"\r"},
        {"an excluded character", "", '1', u"1"},
        {"the pixel limit reached", "MAXLENPIX='30'", 'A', u"a"},
    };
    // With 10-pixel advances, "abc" already takes 30 pixels, so MAXLENPIX 30 leaves no room. The
    // excluded set is assigned after make and before typing.
    for (const auto& c : cases) {
        make(c.attributes);
        box->excluded = u"1/";
        click(500, 300);
        type(u"abc");
        EXPECT_EQ(key(c.code, c.typed), nullptr) << c.what;
        EXPECT_EQ(box->text(), u"abc") << c.what;
    }
}

TEST_F(LineBoxTest, TheInputAreaMustStayWiderThanTheTextAndTwoAdvances) {
    make();
    click(500, 300);
    // Of the twelve letters offered, the last two are refused.
    type(u"abcdefghijkl");
    EXPECT_EQ(box->text(), u"abcdefghij") << "112 > 90 + 2 x 10 takes the tenth, 112 > 100 + 20 fails";
}

TEST_F(LineBoxTest, ACharacterOutsideTheBasicPlaneGoesInWholeOrNotAtAll) {
    make("MAXLEN='4'");
    click(500, 300);
    const std::u16string heart = u"\U0001F496";
    ASSERT_EQ(heart.size(), 2u);
    type(u"a");
    EXPECT_NE(key('X', heart), nullptr);
    EXPECT_EQ(box->text(), u"a" + heart);
    EXPECT_EQ(box->caret(), 3);
    // Each half of a surrogate pair on its own is refused.
    const char16_t loneHigh[] = {0xD83D, 0}, loneLow[] = {0xDC96, 0};
    EXPECT_EQ(key('X', loneHigh), nullptr);
    EXPECT_EQ(key('X', loneLow), nullptr);
    type(u"b");
    // "a", the pair and "b" fill MAXLEN 4 exactly, so a second pair has no room.
    EXPECT_EQ(key('X', heart), nullptr) << "one unit of room is not enough for a pair";
    EXPECT_EQ(box->text(), u"a" + heart + u"b");
    // From caret 4, the first Left steps over "b" to 3 and the second over both units of the pair
    // to 1.
    key(VK_LEFT);
    key(VK_LEFT);
    EXPECT_EQ(box->caret(), 1) << "the caret steps over the pair";
    // Delete removes both units of the pair.
    key(VK_DELETE);
    EXPECT_EQ(box->text(), u"ab");
    key(VK_RIGHT);
    type(u"c");
    // Right moves the caret to 2, "c" is typed at 2, and Backspace removes it again.
    key(VK_BACK);
    EXPECT_EQ(box->text(), u"ab");
}

TEST_F(LineBoxTest, SetTextChecksTheLimitsAndPutsTheCaretAtTheStart) {
    make("MAXLEN='5' TEXT='abc'");
    EXPECT_EQ(box->text(), u"abc");
    // Six characters exceed MAXLEN 5, so the text is refused and stays "abc".
    EXPECT_FALSE(box->setText(u"abcdef"));
    EXPECT_TRUE(box->setText(u"Zoe"));
    EXPECT_EQ(box->caret(), 0);
    make();
    // Twelve 10-pixel advances need 120 pixels against an input area of 112.
    EXPECT_FALSE(box->setText(u"abcdefghijkl")) << "120 pixels do not fit 112";
    EXPECT_EQ(box->text(), u"");
}

TEST_F(LineBoxTest, TheCaretBlinksOnlyWhileFocusedAndAFocusRequestTakesTheFocus) {
    make("CARRY_BLINK_TIME='0.3'");
    EXPECT_TRUE(box->caretShown());
    box->update();
    EXPECT_FALSE(box->caretShown()) << "hidden without the focus";
    box->requestFocus();
    pointTo(0, 0);
    // The request is honoured by the next pointerMoved with a TEXT_LINE event, even with the
    // pointer at (0, 0), far from the box.
    EXPECT_EQ(box->pointerMoved()->code, GUI_EVENT::TEXT_LINE);
    EXPECT_EQ(box->pointerMoved(), nullptr) << "a request is honoured once";
    // With a 0.2 s frame step against a 0.3 s blink time, the caret shows for two updates and then
    // hides for two.
    gFrameDelta = 0.2f;
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        box->update();
        shown.push_back(box->caretShown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
}

TEST_F(LineBoxTest, TextDrawsFromTheAlignedStartWithTheCaretBarTwoPixelsLeftOfTheCaret) {
    make("TEXT='ab'");
    click(500, 300);
    key(VK_RIGHT);  // caret 1, shown
    device.clearRecord();
    box->draw();
    device.flush();
    std::vector<float> lefts;
    for (const KS_RECORDED_BATCH& b : device.batches()) {
        // Collects the first vertex's x of each quad, in draw order.
        for (std::size_t i = 0; i + 3 < b.vertices.size(); i += 4) lefts.push_back(b.vertices[i].x);
    }
    // Background, "a" and "b" from 10 - 112 / 2 = -46, the bar at -46 + 10 - 2.
    EXPECT_EQ(lefts, (std::vector<float>{440.0f, 454.0f, 464.0f, 462.0f}));
}

}  // namespace
}  // namespace KAD::test
