/*
 * Tests the list KC_GUI_LISTBOX, built from XML with a 240 x 150 panel and items taken from the
 * ITEMS element, and placed at (400, 300). Pointer input goes through the pass methods in the
 * order move, press, release. Arrow keys reach the list only through buttonReleasedPass, after the
 * pointer has been over it. The selection starts at kNoSelection, and the row height is the panel
 * height divided among the visible rows.
 */
#include "GuiFontFixture.h"
#include "engine/gui/KC_GUI_LISTBOX.h"

namespace KAD::test {
namespace {

class ListBoxTest : public GuiFontTest {
protected:
    ListBoxTest() {
        textures.define("panel", 240, 150);
        textures.define("select", 240, 30);
    }

    KC_GUI_LISTBOX& make(const std::string& attributes, std::initializer_list<const char*> items = {}) {
        std::string xml =
            "<LISTBOX ID='4' PANEL_TEXTURE='panel' LIST_TEXTURE='select' SLIDER12_TEXTURE='s' "
            "FONT='font.xml' FONT_TEXTURE='font.png' " +
            attributes + "><ITEMS>";
        for (const char* item : items) xml += std::string("<i>") + item + "</i>";
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string((xml + "</ITEMS></LISTBOX>").c_str()));
        std::unique_ptr<KC_GUI_OBJECT> made = KC_GUI_LISTBOX::create(doc.first_child());
        // create returns the base type; ownership moves into the concrete pointer.
        list.reset(static_cast<KC_GUI_LISTBOX*>(made.release()));
        list->setPosition(400, 300, 0);  // rows from y 225, 30 high
        list->acquireTextures();
        return *list;
    }
    KS_GUI_EVENT* clickAt(int x, int y) {
        pointTo(x, y);
        list->pointerMovedPass();
        pressLeft();
        KS_GUI_EVENT* record = list->buttonPressedPass();
        releaseLeft();
        return record;
    }
    void releaseKeyOnList(int code) {
        step();
        pressKey(input, code);
        step();
        releaseKey(input, code);
        list->buttonReleasedPass();
    }

    std::unique_ptr<KC_GUI_LISTBOX> list;
};

TEST_F(ListBoxTest, AClickSelectsTheRowUnderThePointerUpToTheLastItem) {
    make("VISIBLE_COUNT='5'", {"Ann", "Bob", "Cy"});
    // Rows are 30 high from 225: 254 is still row 0, 256 is row 1 and 290 is row 2. 370 falls in
    // the empty row 4 and selects the last item, 2.
    const struct { int y, selected; } cases[] = {{226, 0}, {254, 0}, {256, 1}, {290, 2}, {370, 2}};
    for (const auto& c : cases) {
        ASSERT_NE(clickAt(400, c.y), nullptr) << c.y;
        EXPECT_EQ(list->event.code, GUI_EVENT::PRESSED);
        EXPECT_EQ(list->selected(), c.selected) << c.y;
    }
    // 380 is below the panel's bottom edge at 375.
    EXPECT_EQ(clickAt(400, 380), nullptr) << "below the list: no focus, no change";
    EXPECT_EQ(list->selected(), 2);
}

TEST_F(ListBoxTest, ArrowsMoveTheSelectionBeyondTheVisibleRowsAndStopAtTheEnds) {
    make("", {"a", "b", "c", "d", "e"});
    // With no VISIBLE_COUNT, three rows are shown.
    EXPECT_EQ(list->rowHeight(), 50.0f) << "three visible rows share 150 pixels";
    pointTo(400, 300);
    list->pointerMovedPass();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        releaseKeyOnList(VK_DOWN);
        seen.push_back(list->selected());
    }
    // Down stops at the last index, 4.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 4}));
    for (int i = 0; i < 5; ++i) releaseKeyOnList(VK_UP);
    EXPECT_EQ(list->selected(), 0);
    EXPECT_EQ(list->selectedText(), u"a");
}

TEST_F(ListBoxTest, AnEmptyListSelectsNothingAndGivesAnEmptyText) {
    make("");
    EXPECT_EQ(list->selected(), KC_GUI_LISTBOX::kNoSelection);
    EXPECT_EQ(list->selectedText(), u"");
    EXPECT_EQ(list->firstItem(), u"");
    clickAt(400, 300);
    releaseKeyOnList(VK_DOWN);
    releaseKeyOnList(VK_UP);
    EXPECT_EQ(list->selected(), KC_GUI_LISTBOX::kNoSelection);
    // addItem selects nothing; the Down that follows picks item 0.
    list->addItem("Zed");
    EXPECT_EQ(list->selectedText(), u"") << "still none until one is picked";
    releaseKeyOnList(VK_DOWN);
    EXPECT_EQ(list->selectedText(), u"Zed");
}

TEST_F(ListBoxTest, MaxRowLimitsAddingAndSelectByTextTakesTheLastMatch) {
    // MAX_ROW 3: the two loaded items plus the added "x" reach three, so "w" is refused. The last
    // match for "x" is index 2, and the refused "w" cannot be found, so the selection stays at 2.
    make("MAX_ROW='3'", {"x", "y"});
    list->addItem("x");
    list->addItem("w");
    EXPECT_EQ(list->items().size(), 3u);
    EXPECT_TRUE(list->selectByText(u"x"));
    EXPECT_EQ(list->selected(), 2);
    EXPECT_FALSE(list->selectByText(u"w"));
    EXPECT_EQ(list->selected(), 2);
}

TEST_F(ListBoxTest, AZeroVisibleCountIsClampedToOneRow) {
    make("VISIBLE_COUNT='0'", {"a", "b"});
    // Clamped to one visible row, the full 150 pixels form a single row from 225 to 375, so y 370
    // selects item 0.
    EXPECT_EQ(list->rowHeight(), 150.0f);
    clickAt(400, 370);
    EXPECT_EQ(list->selected(), 0);
}

TEST_F(ListBoxTest, DrawsOnlyTheVisibleRowsWithTheirTextsLiterally) {
    // "5%" is drawn as its two glyphs. With three visible rows, rows "d" and "e" are not drawn.
    make("", {"5%", "b", "c", "d", "e"});
    device.clearRecord();
    list->draw();
    device.flush();
    int quads = 0;
    for (const KS_RECORDED_BATCH& b : device.batches()) quads += static_cast<int>(b.vertices.size()) / 4;
    // The panel, the selection on row 0, and the texts "5%", "b", "c".
    EXPECT_EQ(quads, 1 + 1 + 4);
}

}  // namespace
}  // namespace KAD::test
