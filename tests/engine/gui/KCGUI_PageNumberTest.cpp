/*
 * Builds a KCGUI_PageNumber from XML at (500, 700), with its left arrow 71 and right arrow 72
 * placed 100 to either side. The tests drive it with full hover, press and release clicks. They
 * check that it hides for a single page, that the end arrows disable, that page turns fire the
 * changed callback once each, and where the page dots are placed.
 */
#include "GuiFixture.h"
#include "engine/gui/KCGUI_PageNumber.h"

namespace KAD::test {
namespace {

// EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
// returns a value. The generic object from create is re-wrapped as the page widget.
std::unique_ptr<KCGUI_PageNumber> buildPageNumber(const char* xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml));
    std::unique_ptr<KC_GUI_OBJECT> made = KCGUI_PageNumber::create(doc.first_child());
    return std::unique_ptr<KCGUI_PageNumber>(static_cast<KCGUI_PageNumber*>(made.release()));
}

// The callback is a plain function pointer, so it counts through a global. The fixture resets the
// count before each test.
int gPageChanges = 0;
std::int32_t countPageChange(std::intptr_t) { return ++gPageChanges; }

class PageNumberTest : public GuiTest {
protected:
    // Each arrow strip is 200 wide, so each of its five pictures is 40 wide. acquireTextures must
    // run before the pointer tests so the arrows have a size to hit.
    PageNumberTest() {
        textures.define("dots", 32, 16);
        textures.define("left", 200, 40);
        textures.define("right", 200, 40);
        pages = buildPageNumber(R"(<PAGE_NUMBER ID='7' FILE='dots'><BUTTONS>
            <B TEXTURE='left' ID='71'><TRANSFORM>-100 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></B>
            <B TEXTURE='right' ID='72'><TRANSFORM>100 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></B>
            </BUTTONS></PAGE_NUMBER>)");
        pages->setPosition(500, 700, 0);
        pages->acquireTextures();
        gPageChanges = 0;
        pages->changed.function = &countPageChange;
    }
    // A full click on the arrow at x: hover, press, release.
    KS_GUI_EVENT* clickArrow(int x) {
        pointTo(x, 700);
        pages->pointerMovedPass();
        pressLeft();
        pages->buttonPressedPass();
        releaseLeft();
        return pages->buttonReleasedPass();
    }
    std::unique_ptr<KCGUI_PageNumber> pages;
};

// With one page both arrows stay DISABLED. With three pages the widget is visible and on page 0
// only the right arrow is usable.
TEST_F(PageNumberTest, OnePageHidesTheWidgetAndEndArrowsAreInert) {
    pages->setPageCount(1);
    EXPECT_FALSE(pages->visible);
    EXPECT_EQ(pages->leftArrow()->state(), KC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(pages->rightArrow()->state(), KC_GUI_BUTTON5::DISABLED);
    pages->setPageCount(3);
    EXPECT_TRUE(pages->visible);
    EXPECT_EQ(pages->leftArrow()->id(), 71);
    EXPECT_EQ(pages->leftArrow()->state(), KC_GUI_BUTTON5::DISABLED) << "on the first page";
    EXPECT_EQ(pages->rightArrow()->state(), KC_GUI_BUTTON5::NORMAL);
}

// Clicks at x 600 hit the right arrow and at x 400 the left one. The third right click on the last
// page returns nullptr, changes nothing and does not run the callback, so the count stays 2 until
// the left click makes it 3.
TEST_F(PageNumberTest, ArrowsTurnThePagesUpToTheLastWhereTheRightArrowStops) {
    pages->setPageCount(3);
    ASSERT_NE(clickArrow(600), nullptr);
    EXPECT_EQ(pages->event.code, GUI_EVENT::NONE) << "the record is the arrow's";
    EXPECT_EQ(pages->currentPage(), 1);
    clickArrow(600);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_EQ(pages->rightArrow()->state(), KC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(clickArrow(600), nullptr);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_EQ(gPageChanges, 2);
    clickArrow(400);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(gPageChanges, 3);
}

// Each dot is 16 wide. They start at 500 - 4 / 2 * 16 = 468 and step 16, giving 468, 484, 500,
// 516. The current dot (index 1) uses u 0, the left half of the 32-pixel texture; the others use u
// 0.5.
TEST_F(PageNumberTest, DotsStartHalfTheCountLeftOfTheWidgetTheCurrentOneFromTheLeftHalf) {
    pages->setPageCount(4);
    pages->setCurrentPage(1);
    device.clearRecord();
    pages->draw();
    device.flush();
    std::vector<glm::vec2> dots;  // left edge and u of each dot, the arrows after them
    for (const KS_RECORDED_BATCH& b : device.batches()) {
        // Takes the first vertex of each 4-vertex quad. The arrow quads follow the dots, so only
        // the first four entries are compared.
        for (std::size_t i = 0; i + 3 < b.vertices.size(); i += 4) dots.emplace_back(b.vertices[i].x, b.vertices[i].u);
    }
    ASSERT_GE(dots.size(), 4u);
    const std::vector<glm::vec2> expected = {{468, 0.5f}, {484, 0.0f}, {500, 0.5f}, {516, 0.5f}};
    EXPECT_EQ(std::vector<glm::vec2>(dots.begin(), dots.begin() + 4), expected);
}

}  // namespace
}  // namespace KAD::test
