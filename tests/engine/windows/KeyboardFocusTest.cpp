// Menus by keyboard through the window manager, as the game passes keys:
// the focus order, activation as a click, Escape and Enter answered by the
// windows, page turns and the limits set by modal windows and by a level.

#include "WindowFixture.h"
#include "engine/gui/KCPages.h"
#include "engine/gui/KC_BASESLIDER.h"
#include "engine/gui/KC_GUI_LISTBOX.h"
#include "engine/gui/KIPagesDelegate.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "engine/windows/KCWindow_Editbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KAD::test {
namespace {

// Buttons 100 x 40 around their positions.
std::string button(int id, int x, int y) {
    // The position sets where the focus tests expect the button to fall in reading order and in
    // each arrow direction.
    return "<BUTTON5 ID=\"" + std::to_string(id) + "\" TEXTURE=\"btn\"><POSITION>" + std::to_string(x) + " " +
           std::to_string(y) + "</POSITION></BUTTON5>";
}

// Wraps GUI markup in a TEST_WINDOW, a LoggingWindow, at pixel 0, 0 that opens and closes by jump,
// so two manager steps settle it. extra must be attributes, because it is spliced into the opening
// tag.
std::string windowXml(const std::string& name, const std::string& gui, const std::string& extra = "") {
    return "<window _type=\"TEST_WINDOW\" _name=\"" + name +
           "\" _typePos=\"POS_IN_PIX\" _position=\"0 0\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" " +
           extra + "><GUI>" + gui + "</GUI></window>";
}

class KeyboardFocusTest : public WindowTest {
protected:
    KeyboardFocusTest() {
        // Registered under test type names so that inline XML can create these window classes.
        KCWindowRegistry::add("TEST_CONFIRM", &constructWindow<KCWindow_Confirm>);
        KCWindowRegistry::add("TEST_EDITBOX", &constructWindow<KCWindow_Editbox>);
    }

    LoggingWindow* openWindow(const std::string& xml) {
        // Created through the manager, opened by name, then stepped twice so that the SH_MOMENTAL
        // show has ended before any key.
        LoggingWindow* window = create(xml);
        EXPECT_NE(window, nullptr);
        manager.openWindow(window->name());
        steps(2);
        return window;
    }
    // One key press as the game passes it; whether the windows took it.
    bool key(int code) {
        // A step before the press and another before the release put each edge in its own frame;
        // only the answer of buttonDown is returned.
        step();
        pressKey(input, code);
        const bool taken = manager.buttonDown(code);
        step();
        releaseKey(input, code);
        manager.buttonUp(code);
        return taken;
    }
    bool shiftTab() {
        step();
        // Shift is held across the whole key() call, so both the Tab press and its frames see it.
        pressKey(input, VK_SHIFT);
        const bool taken = key(VK_TAB);
        releaseKey(input, VK_SHIFT);
        step();
        return taken;
    }
    // The id of the focused widget, 0 for none or a page item.
    int focusedId() {
        // Targets are collected afresh from the key windows on each call. A page item has no
        // widget, so it reads as 0, the same as no focus.
        const std::vector<KS_FOCUS_TARGET> targets = KCKeyboardFocus::collect(manager.keyWindows());
        const KS_FOCUS_TARGET* target = manager.keyboardFocus().focused(targets);
        return target != nullptr && target->widget != nullptr ? target->widget->id() : 0;
    }
    std::vector<int> tabOrder(int count) {
        std::vector<int> order;
        for (int i = 0; i < count; ++i) {
            // Records the focused id after each Tab.
            key(VK_TAB);
            order.push_back(focusedId());
        }
        return order;
    }
};

TEST_F(KeyboardFocusTest, TabFollowsReadingOrderAndWrapsShiftTabGoesBack) {
    // Listed out of order; the second row's buttons sit a little off line.
    openWindow(windowXml("menu", button(4, 400, 300) + button(2, 400, 100) + button(3, 200, 305) + button(1, 200, 100) +
                                     button(5, 300, 500)));
    // Positions: 1 (200,100), 2 (400,100), 3 (200,305), 4 (400,300), 5 (300,500). The expected
    // order reads rows top to bottom and left to right, with 3 at y 305 counted on the row of 4.
    // Tab after 5 wraps to 1, and Shift+Tab from 1 wraps back to 5.
    EXPECT_EQ(focusedId(), 0) << "no focus until the keyboard is used";
    EXPECT_EQ(tabOrder(6), (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_TRUE(shiftTab());
    EXPECT_EQ(focusedId(), 5);
    shiftTab();
    EXPECT_EQ(focusedId(), 4);
}

TEST_F(KeyboardFocusTest, ArrowsMoveTowardTheNearestTargetThatWay) {
    // A 2 x 2 block and one button far right on the lower row.
    openWindow(windowXml("menu", button(1, 200, 100) + button(2, 400, 100) + button(3, 200, 300) + button(4, 400, 300) +
                                     button(5, 800, 300)));
    struct Step {
        int key;
        int focus;
    };
    // With nothing focused, the first Down lands on 1. Right from 4 (400,300) picks 5 on the same
    // row; Up from 5 (800,300) picks 2 (400,100) over the farther 1; Right from 3 picks 4, not 5.
    const Step path[] = {{VK_DOWN, 1}, {VK_DOWN, 3}, {VK_RIGHT, 4}, {VK_RIGHT, 5},
                         {VK_UP, 2},   {VK_LEFT, 1}, {VK_DOWN, 3},  {VK_RIGHT, 4}};
    for (const Step& s : path) {
        EXPECT_TRUE(key(s.key));
        EXPECT_EQ(focusedId(), s.focus) << "after key " << s.key;
    }
}

TEST_F(KeyboardFocusTest, EnterAndSpaceRunTheFocusedCommandWithItsClickSound) {
    std::vector<std::string> sounds;
    struct Sounds {
        std::vector<std::string>* heard;
        int play(const std::string& name) {
            heard->push_back(name);
            return 1;
        }
    } player{&sounds};
    // Set on the manager; keyboard activation plays it with the sound name of the activated
    // element.
    manager.setClickSound({&player, &Sounds::play});
    LoggingWindow* window = openWindow(
        "<window _type=\"TEST_WINDOW\" _name=\"menu\" _typePos=\"POS_IN_PIX\" _position=\"0 0\" "
        "_typeOpen=\"SH_MOMENTAL\"><GUI>" +
        button(1, 200, 100) + button(2, 400, 100) + "</GUI><sounds><item id=\"2\" sound=\"paper\"/></sounds></window>");
    // Return with no focus and no _enter default is not taken.
    EXPECT_FALSE(key(VK_RETURN)) << "nothing is focused yet";
    EXPECT_TRUE(window->commands.empty());
    // The first Tab focuses 1, the second focuses 2.
    key(VK_TAB);
    key(VK_TAB);
    EXPECT_TRUE(key(VK_RETURN));
    EXPECT_TRUE(key(VK_SPACE));
    // Enter and Space each act as a click, so command 2 runs twice and "paper" plays twice.
    EXPECT_EQ(window->commands, (std::vector<int>{2, 2}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"paper", "paper"}));
}

TEST_F(KeyboardFocusTest, DisabledAndHiddenWidgetsAreSkipped) {
    LoggingWindow* window = openWindow(
        windowXml("menu", button(1, 200, 100) + button(2, 400, 100) + button(3, 600, 100) + button(4, 800, 100)));
    window->gui().find(2)->setEnabled(false);
    window->gui().find(3)->setVisibleTree(false);
    // With 2 disabled and 3 hidden, Tab goes from 1 straight to 4, then wraps.
    EXPECT_EQ(tabOrder(3), (std::vector<int>{1, 4, 1}));
}

TEST_F(KeyboardFocusTest, AModalWindowHoldsTheFocusAndEscapeAnswersNo) {
    LoggingWindow* menu = openWindow(windowXml("menu", button(1, 200, 100)));
    const std::string xml =
        "<window _type=\"TEST_CONFIRM\" _name=\"ask\" _typePos=\"POS_IN_PIX\" _position=\"0 0\" "
        "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" _modal=\"1\" _layer=\"5\"><GUI>" +
        button(3, 300, 400) + button(4, 500, 400) + "</GUI></window>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml.c_str()));
    // _modal and _layer 5 put it in front of the menu and make it hold the focus.
    KCWindow* confirm = manager.createWindow(document.first_child(), "inline");
    std::vector<bool> answers;
    struct Answers {
        std::vector<bool>* heard;
        void hear(bool yes) { heard->push_back(yes); }
    } listener{&answers};
    // Shows "ask" and routes its answer to hear(bool).
    manager.openConfirm("ask", {&listener, &Answers::hear});
    steps(2);
    EXPECT_EQ(tabOrder(3), (std::vector<int>{3, 4, 3})) << "the menu behind the question is out of reach";
    // Escape answers no, so one false is heard; the window closes within 2 steps and the command
    // of the menu never runs.
    EXPECT_TRUE(key(VK_ESCAPE));
    EXPECT_EQ(answers, std::vector<bool>{false});
    steps(2);
    EXPECT_EQ(manager.findShownWindow("ask"), nullptr);
    EXPECT_TRUE(menu->commands.empty());
    EXPECT_EQ(confirm->closed(), true);
}

TEST_F(KeyboardFocusTest, EscapeGoesToTheFrontWindowThatNamesAnElementOrFallsThrough) {
    // back names button 7 as its Escape element; front, on layer 3, names none.
    LoggingWindow* back = openWindow(windowXml("back", button(7, 50, 50), "_escape=\"7\""));
    LoggingWindow* front = openWindow(windowXml("front", button(1, 400, 400), "_layer=\"3\""));
    EXPECT_TRUE(key(VK_ESCAPE)) << "the front window has no Escape; the one behind goes back";
    EXPECT_EQ(back->commands, std::vector<int>{7});
    EXPECT_TRUE(front->commands.empty());
    manager.closeWindow("back");
    steps(2);
    // With back closed, no window takes Escape and buttonDown returns false.
    EXPECT_FALSE(key(VK_ESCAPE)) << "nobody takes it: the game gets the key";
}

TEST_F(KeyboardFocusTest, EnterWithoutFocusRunsTheEnabledDefaultElement) {
    // _enter names button 3 as the element that Return runs when nothing is focused.
    LoggingWindow* window = openWindow(windowXml("ask", button(3, 200, 100) + button(4, 400, 100), "_enter=\"3\""));
    window->gui().find(3)->setEnabled(false);
    EXPECT_FALSE(key(VK_RETURN)) << "a disabled default does nothing";
    window->gui().find(3)->setEnabled(true);
    EXPECT_TRUE(key(VK_RETURN));
    // Tab twice focuses 3, then 4; Return then runs 4 rather than the default.
    key(VK_TAB);
    key(VK_TAB);
    key(VK_RETURN);
    EXPECT_EQ(window->commands, (std::vector<int>{3, 4})) << "a focused target wins over the default";
}

TEST_F(KeyboardFocusTest, ALevelKeepsItsKeysUnlessAModalWindowIsShown) {
    LoggingWindow* hud = openWindow(windowXml("hud", button(1, 200, 100)));
    // In this mode a non-modal window gets no keys, so Tab and Space are not taken.
    manager.setModalKeysOnly(true);
    EXPECT_FALSE(key(VK_TAB));
    EXPECT_FALSE(key(VK_SPACE));
    EXPECT_TRUE(hud->commands.empty());
    // A modal window on layer 2 takes keys again, and the first Tab lands on its button 2.
    openWindow(windowXml("menu", button(2, 400, 400), "_modal=\"1\" _layer=\"2\""));
    EXPECT_TRUE(key(VK_TAB));
    EXPECT_EQ(focusedId(), 2);
}

TEST_F(KeyboardFocusTest, AFocusedListTakesTheUpAndDownArrows) {
    textures.define("panel", 200, 90);
    textures.define("sel", 200, 30);
    LoggingWindow* window = openWindow(
        windowXml("players",
                  "<LISTBOX ID=\"4\" LIST_TEXTURE=\"panel\" PANEL_TEXTURE=\"sel\" SLIDER12_TEXTURE=\"sel\" "
                  "FONT=\"f\" FONT_TEXTURE=\"f\" VISIBLE_COUNT=\"3\"><POSITION>300 200</POSITION></LISTBOX>" +
                      button(5, 300, 400)));
    auto* list = dynamic_cast<KC_GUI_LISTBOX*>(window->gui().find(4));
    ASSERT_NE(list, nullptr);
    // The empty list is skipped, so the single Tab reaches button 5.
    EXPECT_EQ(tabOrder(1), std::vector<int>{5}) << "an empty list takes no focus";
    for (const char* name : {"Anna", "Boris", "Vera"}) list->addItem(name);
    // With three items and none selected, the list becomes a target; it lies above button 5, so
    // Tab from 5 wraps to it.
    list->selectNone();
    EXPECT_EQ(tabOrder(1), std::vector<int>{4});
    // From no selection, the first Down selects Anna and the second Boris; Up goes back to Anna
    // while the focus stays on the list.
    key(VK_DOWN);
    key(VK_DOWN);
    EXPECT_EQ(list->selectedText(), u"Boris");
    key(VK_UP);
    EXPECT_EQ(list->selectedText(), u"Anna");
    EXPECT_EQ(focusedId(), 4);
}

TEST_F(KeyboardFocusTest, AFocusedSliderTakesTheLeftAndRightArrows) {
    textures.define("knob", 32, 32);
    LoggingWindow* window = openWindow(
        windowXml("options",
                  "<SLIDER13 ID=\"9\" TEXTURE=\"knob\" START=\"300 100\" END=\"500 100\" MIN=\"0\" MAX=\"1\" "
                  "STEP=\"0.25\" VALUE=\"0.5\"/>" +
                      button(3, 400, 300)));
    auto* slider = dynamic_cast<KC_BASESLIDER*>(window->gui().find(9));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(tabOrder(1), std::vector<int>{9});
    // From 0.5 in steps of 0.25, Right gives 0.75 and two Lefts give 0.25.
    key(VK_RIGHT);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    key(VK_LEFT);
    key(VK_LEFT);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The slider keeps only Left and Right, so Down moves the focus to button 3 below.
    key(VK_DOWN);
    EXPECT_EQ(focusedId(), 3) << "up and down still move the focus";
    const std::vector<KS_FOCUS_TARGET> targets = KCKeyboardFocus::collect(manager.keyWindows());
    ASSERT_EQ(targets.size(), 2u);
    // The track from x 300 to 500 is 200 wide, and the knob adds 32, giving 232.
    EXPECT_FLOAT_EQ(targets[0].size.x, 232.0f) << "the ring goes round the whole track and the knob";
}

TEST_F(KeyboardFocusTest, PageItemsAreTargetsAndPageKeysTurnTheGrid) {
    // Builds plain items and records the id of each item chosen.
    struct Chosen : KIPagesDelegate {
        std::unique_ptr<KCPagesItem> createItem(const pugi::xml_node&, int) override {
            return std::make_unique<KCPagesItem>();
        }
        void itemChosen(KCPagesItem* item) override { chosen.push_back(item->id); }
        std::vector<int> chosen;
    } delegate;
    LoggingWindow* window = openWindow(windowXml("grid", button(9, 500, 700)));
    auto pages = std::make_unique<KCPages>();
    pages->delegate = &delegate;
    pugi::xml_document grid;
    // 2 columns by 1 row over 3 items: page 0 holds items 0 and 1, and page 1 holds item 2.
    ASSERT_TRUE(
        grid.load_string("<pages cols=\"2\" rows=\"1\" interval_x=\"10\" turn_type=\"MOMENTAL\" pos=\"500 300\">"
                         "<item size=\"80 80\"/><item size=\"80 80\"/><item size=\"80 80\"/></pages>"));
    pages->load(grid.first_child(), nullptr);
    // The window's children take the pages; raw is kept only to read the current page.
    KCPages* raw = window->children().add(std::move(pages));

    // The page items at y 300 come before button 9 at y 700, so two Tabs reach the second item.
    key(VK_TAB);
    key(VK_TAB);
    EXPECT_TRUE(key(VK_RETURN));
    EXPECT_EQ(delegate.chosen, std::vector<int>{1}) << "the second item of the first page";
    // Page Down turns the grid, and the 4 steps let the turn finish.
    EXPECT_TRUE(key(VK_NEXT));
    steps(4);
    EXPECT_EQ(raw->currentPage(), 1);
    // The focus lapsed with its page, so Tab starts on the first item of the new page, id 2.
    key(VK_TAB);
    key(VK_RETURN);
    EXPECT_EQ(delegate.chosen, (std::vector<int>{1, 2})) << "the focus lapsed with its page; the new page starts it";
    // Page Up turns back to page 0.
    EXPECT_TRUE(key(VK_PRIOR));
    steps(4);
    EXPECT_EQ(raw->currentPage(), 0);
}

}  // namespace
}  // namespace KAD::test
