/*
 * Exercises the paged grid KCPages through the GUI fixture. Each test loads a pages element built
 * from XML, attaching a RecordingDelegate first when it wants the load itself to report item
 * creation. It then drives the grid with pointer state and messages. Pointer tests keep a fixed
 * order: place the pointer, send POINTER_MOVED, change the button state, then send KEY_DOWN or
 * KEY_UP, because the grid answers each message from the input state at that moment. Sliding turns
 * advance only on UPDATE messages, which settle pumps. The frame clock installed in the
 * constructor is global and is cleared again in the destructor.
 */
#include "GuiFixture.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/gui/KCGUI_PageNumber.h"
#include "engine/gui/KCPages.h"
#include "engine/gui/KIPagesDelegate.h"

#include <string>
#include <vector>

namespace KAD::test {
namespace {

// Declines the elements named "skip"; records what the grid tells.
class RecordingDelegate : public KIPagesDelegate {
public:
    // Records every index offered, in order, so a test can see which index a declined element used
    // up. Returning nullptr for "skip" elements makes the grid drop them.
    std::unique_ptr<KCPagesItem> createItem(const pugi::xml_node& element, int index) override {
        indices.push_back(index);
        if (std::string(element.name()) == "skip") return nullptr;
        return std::make_unique<KCPagesItem>();
    }
    // Stores the chosen item's id rather than its pointer, so expectations compare plain numbers.
    void itemChosen(KCPagesItem* item) override { chosen.push_back(item->id); }
    void slideStarted() override { ++slides; }
    void pageChanged(int page) override { pages.push_back(page); }

    std::vector<int> indices, chosen, pages;
    int slides = 0;
};

// Builds a pages element with `items` identical 100 x 80 items. The default attributes give a 3 x
// 2 grid with gaps of 10 and 20, centred at (512, 384), turning by horizontal slides. Its slide
// rectangle, from (200, 200) to (800, 600), encloses every cell of the page on show.
std::string gridXml(int items, const char* attributes = "cols='3' rows='2' interval_x='10' interval_y='20'") {
    std::string xml = std::string("<pages ") + attributes +
                      " pos='512 384' turn_type='SLIDE_HORIZONTAL' slide_rect='200 200 800 600'>";
    for (int i = 0; i < items; ++i) xml += "<item size='100 80'/>";
    return xml + "</pages>";
}

class PagesTest : public GuiTest {
protected:
    PagesTest() {
        setFrameClock(&clock);
        // A fixed frame step keeps frame timing the same on every run.
        gFrameDelta = 0.1f;
    }
    ~PagesTest() override { setFrameClock(nullptr); }

    void load(const std::string& xml) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml.c_str()));
        // The grid consults its delegate while loading, so tests that use one assign it before
        // calling this.
        grid.load(doc.first_child(), nullptr);
    }
    // World position of an item's transform through its parent chain, including the content the
    // grid moves between pages.
    glm::vec3 worldOf(int item) const { return worldTransform(grid.items()[item]->transform).position; }
    int send(int code, int key = VK_LBUTTON) { return grid.message(code, {}, key); }
    // A full click of move, press and release, answering with the grid's reply to the release,
    // which is the reply the tests check for choosing.
    int clickAt(int x, int y) {
        pointTo(x, y);
        send(MSG::POINTER_MOVED);
        pressLeft();
        send(MSG::KEY_DOWN);
        releaseLeft();
        return send(MSG::KEY_UP);
    }
    void settle() {
        // Sends UPDATE until the slide effect stops. The 100-message bound makes a slide that
        // never ends fail the test instead of hanging it.
        for (int i = 0; i < 100 && grid.slideEffect().sliding(); ++i) send(MSG::UPDATE);
    }

    KS_CLOCK clock = makeClock(1000);
    KCPages grid;
};

TEST_F(PagesTest, SevenItemsInThreeByTwoMakeTwoPagesTheSeventhOnePageOffsetRight) {
    load(gridXml(7));
    // Seven items at six per page give two pages, the second holding only item 6.
    EXPECT_EQ(grid.pageCount(), 2);
    // Grid 320 x 180 centred on the content: the first cell centre at (-110, -50).
    EXPECT_EQ(worldOf(0), glm::vec3(512 - 110, 384 - 50, 0));
    EXPECT_EQ(worldOf(2), glm::vec3(512 + 110, 384 - 50, 0));
    EXPECT_EQ(worldOf(3), glm::vec3(512 - 110, 384 + 50, 0));
    // Item 6 is the first cell of page 1, so it sits at item 0's place shifted one page width,
    // 1024, to the right.
    EXPECT_EQ(worldOf(6), glm::vec3(512 - 110 + 1024, 384 - 50, 0));
    // Ids follow load order with no gaps.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(grid.items()[i]->id, i);
}

TEST_F(PagesTest, TheDelegateBuildsItemsAndADeclinedElementUsesUpNoIndex) {
    RecordingDelegate delegate;
    grid.delegate = &delegate;
    load("<pages cols='2' rows='1'><item size='10 10'/><skip/><item size='10 10'/></pages>");
    // The skip element was offered index 1 and, once declined, left index 1 free for the next
    // item, so the third element is offered 1 as well.
    EXPECT_EQ(delegate.indices, (std::vector<int>{0, 1, 1}));
    ASSERT_EQ(grid.items().size(), 2u);
    EXPECT_EQ(grid.items()[1]->id, 1);
    // Items built by the delegate are parented to the grid's content transform.
    EXPECT_EQ(grid.items()[1]->transform.parent, &grid.content);
}

TEST_F(PagesTest, AReleaseOnAnItemOfThePageOnShowChoosesIt) {
    RecordingDelegate delegate;
    grid.delegate = &delegate;
    load(gridXml(7));
    // (622, 434) is the centre of the third column in the second row, item 5. The answer 1 means
    // the release was taken.
    EXPECT_EQ(clickAt(512 + 110, 384 + 50), 1);
    EXPECT_EQ(delegate.chosen, std::vector<int>{5});
    // Item 6 lies one page width to the right, on the page not on show, so its release is answered
    // 0 and nothing is chosen.
    EXPECT_EQ(clickAt(512 - 110 + 1024, 334), 0) << "items of other pages are not asked";
    pointTo(512, 334);
    step();
    pressKey(input, VK_RETURN);
    // With the pointer over item 1, Return is pressed and released; both are answered 0 and
    // nothing is added to chosen.
    EXPECT_EQ(send(MSG::KEY_DOWN, VK_RETURN), 0);
    step();
    releaseKey(input, VK_RETURN);
    EXPECT_EQ(send(MSG::KEY_UP, VK_RETURN), 0) << "only the pointer buttons count";
    EXPECT_EQ(delegate.chosen.size(), 1u);
}

TEST_F(PagesTest, ADragTurnsThePageWithoutChoosingAndTellsTheDelegate) {
    RecordingDelegate delegate;
    grid.delegate = &delegate;
    load(gridXml(7));
    // (620, 334) is inside the slide rectangle and on item 2, so the press starts a drag, counted
    // as one slideStarted, and would otherwise have been a click.
    pointTo(620, 334);
    pressLeft();
    send(MSG::KEY_DOWN);
    EXPECT_EQ(delegate.slides, 1);
    // A 170-pixel move to the left with no clock time passing is a drag. The release is therefore
    // answered STOP and chooses nothing, and it turns forward to page 1.
    pointTo(450, 334);
    send(MSG::POINTER_MOVED);
    releaseLeft();
    EXPECT_EQ(send(MSG::KEY_UP), STOP);
    EXPECT_TRUE(delegate.chosen.empty());
    settle();
    EXPECT_EQ(delegate.pages, std::vector<int>{1});
    EXPECT_EQ(grid.currentPage(), 1);
    // On page 1 the seventh item stands where item 0 stood on page 0.
    EXPECT_EQ(worldOf(6), glm::vec3(512 - 110, 384 - 50, 0));
    // (402, 334) is now item 6's cell, and a click there chooses it.
    EXPECT_EQ(clickAt(512 - 110, 334), 1);
    EXPECT_EQ(delegate.chosen, std::vector<int>{6});
}

TEST_F(PagesTest, ABoundPageNumberShowsThePagesAndItsArrowsTurnThem) {
    textures.define("dots", 32, 16);
    textures.define("arrow", 200, 40);
    pugi::xml_document doc;
    doc.load_string(R"(<PAGE_NUMBER ID='3' FILE='dots'><BUTTONS>
        <B TEXTURE='arrow' ID='1'><TRANSFORM>-100 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></B>
        <B TEXTURE='arrow' ID='2'><TRANSFORM>100 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></B></BUTTONS></PAGE_NUMBER>)");
    std::unique_ptr<KC_GUI_OBJECT> made = KCGUI_PageNumber::create(doc.first_child());
    auto* number = static_cast<KCGUI_PageNumber*>(made.get());
    number->setPosition(512, 700, 0);
    number->acquireTextures();
    // Thirteen items at six per page give three pages.
    load(gridXml(13));
    grid.bindPageNumber(number);
    EXPECT_EQ(number->pageCount(), 3);
    EXPECT_TRUE(number->visible);
    // The right arrow's transform puts it 100 pixels right of the number at (512, 700), so (612,
    // 700) is over it. The three passes make one full click on it.
    pointTo(612, 700);
    number->pointerMovedPass();
    pressLeft();
    number->buttonPressedPass();
    releaseLeft();
    number->buttonReleasedPass();
    settle();
    EXPECT_EQ(grid.currentPage(), 1);
    // From page 1, nextPage reaches page 2, the last one, where the right arrow is expected to be
    // disabled.
    grid.nextPage();
    settle();
    EXPECT_EQ(number->currentPage(), 2);
    EXPECT_EQ(number->rightArrow()->state(), KC_GUI_BUTTON5::DISABLED);
    // The number is destroyed with `made` at the end of the test, but the fixture's grid lives on,
    // so it is unbound first.
    grid.bindPageNumber(nullptr);
}

TEST_F(PagesTest, WithCurrentPageOnlyTheLayoutHoldsTheItemsOfThePageOnShow) {
    // With two columns and one row, three items make two pages, and the second page holds only
    // item 2.
    grid.currentPageOnly = true;
    std::string xml = "<pages cols='2' rows='1' pos='512 384' turn_type='MOMENTAL'>";
    for (int i = 0; i < 3; ++i) xml += "<item size='50 50'><GUI/></item>";
    load(xml + "</pages>");
    EXPECT_EQ(grid.layout().root().children().size(), 2u);
    grid.nextPage();
    // The MOMENTAL turn lands on the single UPDATE that follows nextPage.
    send(MSG::UPDATE);
    EXPECT_EQ(grid.currentPage(), 1);
    ASSERT_EQ(grid.layout().root().children().size(), 1u);
    // The root then holds only item 2's own layout root, and that root keeps item 2's transform as
    // its parent.
    EXPECT_EQ(grid.layout().root().children()[0], &grid.items()[2]->layout()->root());
    EXPECT_EQ(grid.items()[2]->layout()->root().transform.parent, &grid.items()[2]->transform);
}

TEST_F(PagesTest, RemovingAnItemRecountsThePages) {
    load(gridXml(7));
    KCPagesItem other;
    // An item that was never in the grid is refused.
    EXPECT_FALSE(grid.removeItem(&other));
    EXPECT_TRUE(grid.removeItem(grid.items()[6]));
    EXPECT_EQ(grid.pageCount(), 1);
    // With one page left, the slide effect refuses page 1.
    EXPECT_FALSE(grid.slideEffect().goToPage(1));
}

// Packs and levels belong to the pack list: a grid that shows them places
// them like its own items and leaves them alive when it goes.
TEST_F(PagesTest, AttachedItemsArePlacedAfterTheOwnOnesAndOutliveTheGrid) {
    KCPagesItem borrowed;
    {
        KCPages shown;
        pugi::xml_document doc;
        doc.load_string(gridXml(6).c_str());
        shown.load(doc.first_child(), nullptr);
        // The borrowed item is placed after the six items of the grid's own, takes id 6, and opens
        // a second page at item 0's place shifted 1024 to the right.
        shown.attachItem(borrowed);
        EXPECT_EQ(shown.pageCount(), 2);
        EXPECT_EQ(borrowed.id, 6);
        EXPECT_EQ(worldTransform(borrowed.transform).position, glm::vec3(512 - 110 + 1024, 384 - 50, 0));
        EXPECT_TRUE(shown.removeItem(&borrowed));
        EXPECT_EQ(shown.pageCount(), 1);
        // Attached again so that the grid is destroyed at the closing brace with a borrowed item
        // still in it.
        shown.attachItem(borrowed);
    }
    borrowed.width = 3;  // still alive: AddressSanitizer would object otherwise
    // GET_VALUE answers with the item's width here, which proves the object is still usable.
    EXPECT_EQ(borrowed.message(MSG::GET_VALUE, {}, 0), 3);
}

TEST_F(PagesTest, AbsurdGridDefinitionsAreClampedOrGiveNoPages) {
    const struct {
        const char* attributes;
        int pages;
    } cases[] = {
        {"cols='0' rows='2'", 0},
        {"cols='-4' rows='-4'", 0},
        {"cols='2147483647' rows='2147483647' interval_x='2147483647'", 1},
        {"cols='x' rows='2'", 0},
    };
    // Zero, negative or non-numeric sizes are expected to give no pages. Maximal integers for
    // columns, rows and gap are expected to clamp to a single page for the five items.
    for (const auto& c : cases) {
        KCPages fresh;
        pugi::xml_document doc;
        doc.load_string(gridXml(5, c.attributes).c_str());
        fresh.load(doc.first_child(), nullptr);
        EXPECT_EQ(fresh.pageCount(), c.pages) << c.attributes;
        // An UPDATE is sent to each degenerate grid to check it can still step.
        fresh.message(MSG::UPDATE, {}, 0);
    }
}

}  // namespace
}  // namespace KAD::test
