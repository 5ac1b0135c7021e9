/*
 * Drives GUI widgets through a layout as a user would. Each test moves or presses the pointer,
 * then runs the layout's pointerMoved, buttonPressed or buttonReleased pass, which returns the
 * event it produced or null. It then checks the widget's state or the quads it draws. Widgets
 * built from texture strips take the size of one picture, so drawnPictures can tell which picture
 * a quad shows from its u coordinate.
 */
#include "GuiFixture.h"
#include "engine/gui/KC_GUI_BUTTON5.h"
#include "engine/gui/KC_GUI_CHECKBOX5.h"
#include "engine/gui/KC_GUI_CHECKBOX_IOS.h"
#include "engine/gui/KC_GUI_PANEL.h"
#include "engine/gui/KC_GUI_PANEL9.h"
#include "engine/gui/KC_GUI_WLABEL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KAD::test {
namespace {

class BasicWidgetsTest : public GuiTest {
protected:
    BasicWidgetsTest() {
        // The strip sizes divide evenly: 500 × 40 gives five 100-wide button pictures, and 160 ×
        // 32 gives five 32-wide checkbox pictures.
        textures.define("btn", 500, 40);
        textures.define("box", 160, 32);
        textures.define("panel", 200, 100);
        textures.define("corner", 24, 24);
        textures.define("edge", 8, 24);
        textures.define("switch", 64, 32);
        textures.define("knob", 28, 28);
    }
    template <class T>
    T* open(KCGuiLayout& layout, const char* xml, int id) {
        loadLayout(layout, xml);
        layout.open();
        // The cast is unchecked, so the id must belong to a widget of type T.
        return static_cast<T*>(layout.find(id));
    }
    // The u of the left corners of the last quad drawn, as a picture index.
    std::vector<int> drawnPictures(KC_GUI_OBJECT& widget, int count) {
        device.clearRecord();
        widget.draw();
        device.flush();
        std::vector<int> pictures;
        for (const KS_RECORDED_BATCH& b : device.batches()) {
            for (std::size_t i = 0; i + 3 < b.vertices.size(); i += 4)
                pictures.push_back(static_cast<int>(b.vertices[i].u * static_cast<float>(count) + 0.5f));
        }
        return pictures;
    }
};

TEST_F(BasicWidgetsTest, ButtonClicksOnlyWhenPressedAndReleasedOverIt) {
    KCGuiLayout layout;
    auto* button = open<KC_GUI_BUTTON5>(layout, R"(<GUI><BUTTON5 ID="1" TEXTURE="btn"/></GUI>)", 1);
    // One picture of the 500-wide strip is 100 wide.
    EXPECT_EQ(button->width(), 100.0f);
    pointTo(10, 5);
    EXPECT_EQ(layout.pointerMoved()->code, GUI_EVENT::ENTERED);
    EXPECT_EQ(drawnPictures(*button, 5), (std::vector<int>{KC_GUI_BUTTON5::OVER}));
    pressLeft();
    EXPECT_EQ(layout.buttonPressed()->code, GUI_EVENT::PRESSED);
    EXPECT_EQ(button->state(), KC_GUI_BUTTON5::PRESSED);
    releaseLeft();
    // A press and release over the button make a COMMAND, which is the click.
    EXPECT_EQ(layout.buttonReleased()->code, GUI_EVENT::COMMAND);
    EXPECT_EQ(button->state(), KC_GUI_BUTTON5::OVER);

    // Pressed, then dragged off: a left event, picture 0, and no click.
    pressLeft();
    layout.buttonPressed();
    pointTo(80, 5);
    EXPECT_EQ(layout.pointerMoved()->code, GUI_EVENT::LEFT);
    EXPECT_EQ(drawnPictures(*button, 5), (std::vector<int>{KC_GUI_BUTTON5::NORMAL}));
    releaseLeft();
    // A release after dragging off produces no event.
    EXPECT_EQ(layout.buttonReleased(), nullptr);

    // A press without the pointer over it does nothing.
    pressLeft();
    EXPECT_EQ(layout.buttonPressed(), nullptr);
}

TEST_F(BasicWidgetsTest, ButtonNoticesThePointerInTheUpdateStepWithoutAMove) {
    KCGuiLayout layout;
    auto* button = open<KC_GUI_BUTTON5>(layout, R"(<GUI><BUTTON5 ID="1" TEXTURE="btn"/></GUI>)", 1);
    pointTo(10, 5);  // no pointer-moved pass
    gFrameDelta = 0.05f;
    // The first update with the pointer over the button still leaves it NORMAL; the second update
    // reports ENTERED.
    layout.update();
    EXPECT_EQ(button->state(), KC_GUI_BUTTON5::NORMAL);
    layout.update();
    EXPECT_EQ(button->state(), KC_GUI_BUTTON5::OVER);
    EXPECT_EQ(button->event.code, GUI_EVENT::ENTERED);
}

TEST_F(BasicWidgetsTest, DisabledButtonShowsItsPictureAndTakesNoInput) {
    KCGuiLayout layout;
    auto* button = open<KC_GUI_BUTTON5>(layout, R"(<GUI><BUTTON5 ID="1" TEXTURE="btn" ENABLE="0"/></GUI>)", 1);
    EXPECT_EQ(drawnPictures(*button, 5), (std::vector<int>{KC_GUI_BUTTON5::DISABLED}));
    pointTo(0, 0);
    // A disabled widget gives no event for moves or presses.
    EXPECT_EQ(layout.pointerMoved(), nullptr);
    pressLeft();
    EXPECT_EQ(layout.buttonPressed(), nullptr);
    button->setEnabled(true);
    EXPECT_EQ(drawnPictures(*button, 5), (std::vector<int>{KC_GUI_BUTTON5::NORMAL}));
}

TEST_F(BasicWidgetsTest, AlphaIsWrittenIntoTheCornersAsARoundedByte) {
    KCGuiLayout layout;
    auto* button = open<KC_GUI_BUTTON5>(layout, R"(<GUI><BUTTON5 ID="1" TEXTURE="btn"/></GUI>)", 1);
    const struct {
        float alpha;
        std::uint32_t byte;
    } cases[] = {{0.5f, 128}, {0.0f, 0}, {1.0f, 255}, {2.0f, 255}, {-1.0f, 0}};
    for (const auto& c : cases) {
        layout.root().setAlphaTree(c.alpha);
        device.clearRecord();
        button->draw();
        device.flush();
        // Only the top byte changes; the colour stays white.
        EXPECT_EQ(device.batches()[0].vertices[0].diffuse, (c.byte << 24) | 0xFFFFFFu) << c.alpha;
    }
}

TEST_F(BasicWidgetsTest, PanelsDragWithTheLeftButtonUnlessNotMovable) {
    const struct {
        const char* xml;
        bool moves;
    } cases[] = {
        {R"(<GUI><PANEL ID="1" TEXTURE="panel"/></GUI>)", true},
        {R"(<GUI><PANEL ID="1" TEXTURE="panel" MOVABLE="no"/></GUI>)", false},
        {R"(<GUI><PANEL9 ID="1" TX_1_1="corner" TX_1_3="corner" TX_3_1="corner"><SIZE>200 100</SIZE></PANEL9></GUI>)",
         false},
        {R"(<GUI><PANEL9 ID="1" TX_1_1="corner" TX_1_3="corner" TX_3_1="corner" MOVABLE="1"><SIZE>200 100</SIZE></PANEL9></GUI>)",
         true},
    };
    for (const auto& c : cases) {
        KCGuiLayout layout;
        KC_GUI_OBJECT* panel = open<KC_GUI_OBJECT>(layout, c.xml, 1);
        panel->setPosition(300, 300, 0);
        pointTo(310, 320);
        EXPECT_EQ(layout.pointerMoved()->code, GUI_EVENT::ENTERED) << c.xml;
        pressLeft();
        EXPECT_EQ(layout.buttonPressed()->code, GUI_EVENT::PRESSED) << c.xml;
        pointTo(350, 330);
        KS_GUI_EVENT* moved = layout.pointerMoved();
        EXPECT_EQ(moved != nullptr && moved->code == GUI_EVENT::DRAGGED, c.moves) << c.xml;
        // A drag of 40,10, from 310,320 to 350,330, moves a movable panel from 300,300 to 340,310.
        EXPECT_EQ(panel->transform.position.x, c.moves ? 340.0f : 300.0f) << c.xml;
        EXPECT_EQ(panel->transform.position.y, c.moves ? 310.0f : 300.0f) << c.xml;
        releaseLeft();
        // A press and release over the panel count as a click whether or not the panel moved.
        EXPECT_EQ(layout.buttonReleased()->code, GUI_EVENT::COMMAND) << c.xml;
    }
}

TEST_F(BasicWidgetsTest, AReleaseOutsideAfterAFastDragStillEndsTheGrab) {
    KCGuiLayout layout;
    auto* panel = open<KC_GUI_PANEL>(layout, R"(<GUI><PANEL ID="1" TEXTURE="panel"/></GUI>)", 1);
    pointTo(0, 0);
    layout.pointerMoved();
    pressLeft();
    layout.buttonPressed();
    pointTo(500, 0);  // far outside: the panel follows, but is no longer "over"
    layout.pointerMoved();
    EXPECT_FALSE(panel->pointerOver());
    releaseLeft();
    EXPECT_EQ(layout.buttonReleased(), nullptr);  // not a click
    // The release ends the grab even though it was not a click.
    EXPECT_FALSE(panel->grabbed());
    pointTo(700, 0);
    layout.pointerMoved();
    EXPECT_EQ(panel->transform.position.x, 500.0f);  // no longer follows
}

TEST_F(BasicWidgetsTest, GrabCallbackIsNamedByTheLayoutAndRunsOnEveryDragStep) {
    // A static counter can be used by a lambda that has no captures.
    static int steps = 0;
    KCGuiLayout layout;
    auto* panel = open<KC_GUI_PANEL>(
        layout, R"(<GUI><PANEL ID="1" TEXTURE="panel"><SCRIPTS><S EVENT="GRAB">onGrab</S></SCRIPTS></PANEL></GUI>)", 1);
    EXPECT_EQ(panel->grabCallback.name, "onGrab");
    // userData holds the panel's own address.
    EXPECT_EQ(panel->grabCallback.userData, reinterpret_cast<std::intptr_t>(panel));
    pointTo(0, 0);
    layout.pointerMoved();
    pressLeft();
    layout.buttonPressed();
    pointTo(5, 0);
    layout.pointerMoved();  // no function yet: nothing runs
    panel->grabCallback.function = [](std::intptr_t) { return ++steps; };
    pointTo(9, 0);
    layout.pointerMoved();
    // Only the drag step taken after the function was set is counted.
    EXPECT_EQ(steps, 1);
}

TEST_F(BasicWidgetsTest, NineCellPanelKeepsItsCornersAndTilesItsMiddle) {
    KCGuiLayout layout;
    auto* panel = open<KC_GUI_PANEL9>(layout, R"(<GUI><PANEL9 ID="1"
        TX_1_1="corner" TX_1_2="edge" TX_1_3="corner" TX_2_1="edge" TX_2_2="edge" TX_2_3="edge"
        TX_3_1="corner" TX_3_2="edge" TX_3_3="corner"><SIZE>10 10</SIZE></PANEL9></GUI>)",
                                      1);
    // The two 24-wide corners set the minimum size, so the given 10 × 10 grows to 48 × 48.
    EXPECT_EQ(panel->width(), 48.0f);
    EXPECT_EQ(panel->height(), 48.0f);
    panel->setSize(104, 64);
    device.clearRecord();
    panel->draw();
    device.flush();
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const KS_RECORDED_BATCH& b : device.batches()) {
        for (const KS_VERTEX& v : b.vertices) {
            left = std::min(left, v.x), right = std::max(right, v.x);
            top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        }
    }
    // 104 × 64 centred on the origin spans ±52 by ±32.
    EXPECT_EQ(left, -52.0f);
    EXPECT_EQ(right, 52.0f);
    EXPECT_EQ(top, -32.0f);
    EXPECT_EQ(bottom, 32.0f);
    // The top edge (8 wide) repeats 56 / 8 = 7 times across the middle.
    ASSERT_FALSE(device.batches().empty());
    float maxU = 0.0f;
    for (const KS_RECORDED_BATCH& b : device.batches()) {
        // Keeps only 8-wide textures whose addressing field holds 1, and finds the largest u among
        // their vertices.
        if (b.texture->width == 8 && (b.state & RS::ADDRESS_MASK) == (1u << RS::ADDRESS_SHIFT))
            for (const KS_VERTEX& v : b.vertices) maxU = std::max(maxU, v.u);
    }
    EXPECT_FLOAT_EQ(maxU, 7.0f);
}

TEST_F(BasicWidgetsTest, CheckboxTicksOnReleaseAndDrawsTheMarkOverItsBackground) {
    KCGuiLayout layout;
    auto* box = open<KC_GUI_CHECKBOX5>(layout, R"(<GUI><CHECKBOX ID="1" TEXTURE="box"/></GUI>)", 1);
    // One 32-wide picture of the 160-wide strip.
    EXPECT_EQ(box->width(), 32.0f);
    pointTo(5, 5);
    EXPECT_EQ(layout.pointerMoved()->code, GUI_EVENT::ENTERED);
    pressLeft();
    EXPECT_EQ(layout.buttonPressed()->code, GUI_EVENT::PRESSED);
    EXPECT_EQ(drawnPictures(*box, 5), (std::vector<int>{KC_GUI_CHECKBOX5::PRESSED}));
    releaseLeft();
    EXPECT_EQ(layout.buttonReleased()->code, GUI_EVENT::COMMAND);
    EXPECT_TRUE(box->isChecked());
    // A checked box draws its background picture and then picture 3 as the mark.
    EXPECT_EQ(drawnPictures(*box, 5), (std::vector<int>{KC_GUI_CHECKBOX5::UNCHECKED_OVER, 3}));
    pointTo(100, 100);
    EXPECT_EQ(layout.pointerMoved(), nullptr);  // a checked box leaves silently
    EXPECT_EQ(drawnPictures(*box, 5), (std::vector<int>{KC_GUI_CHECKBOX5::UNCHECKED, 3}));
    pointTo(5, 5);
    layout.pointerMoved();
    pressLeft();
    layout.buttonPressed();
    releaseLeft();
    EXPECT_EQ(layout.buttonReleased()->code, GUI_EVENT::COMMAND);
    EXPECT_FALSE(box->isChecked());
    releaseLeft();
    EXPECT_EQ(layout.buttonReleased(), nullptr);  // nothing was pressed
}

TEST_F(BasicWidgetsTest, SwitchSlidesItsKnobAndIgnoresAPressWhileSliding) {
    KCGuiLayout layout;
    auto* sw =
        open<KC_GUI_CHECKBOX_IOS>(layout, R"(<GUI><CHECKBOX_IOS ID="1" TX_PANEL="switch" TX_BTN="knob"/></GUI>)", 1);
    // The switch starts checked, with the knob at −18, which is half of 64 − 28 to the left.
    EXPECT_TRUE(sw->isChecked());
    EXPECT_EQ(sw->knobX(), -18.0f);
    pointTo(3, 3);
    pressLeft();
    // The press itself toggles the switch and reports COMMAND.
    EXPECT_EQ(layout.buttonPressed()->code, GUI_EVENT::COMMAND);
    EXPECT_FALSE(sw->isChecked());
    gFrameDelta = 0.1f;
    layout.update();
    layout.update();
    pressLeft();
    EXPECT_EQ(layout.buttonPressed()->code, GUI_EVENT::COMMAND);  // still reported
    // A press while the knob is sliding does not toggle the switch again.
    EXPECT_FALSE(sw->isChecked());
    for (int i = 0; i < 5; ++i) layout.update();
    // Seven updates of 0.1 s bring the knob to 18, half of 64 − 28 to the right, and leave the
    // switch idle.
    EXPECT_EQ(sw->knobX(), 18.0f);
    EXPECT_TRUE(sw->idle());
    pointTo(100, 3);
    pressLeft();
    // A press away from the switch gives no event.
    EXPECT_EQ(layout.buttonPressed(), nullptr);
    sw->setChecked(true, true);
    // setChecked with true as its second argument puts the knob at −18 without any update.
    EXPECT_EQ(sw->knobX(), -18.0f);
}

TEST_F(BasicWidgetsTest, LabelDrawsItsTextAsItStands) {
    pugi::xml_document font;
    ASSERT_TRUE(font.load_string(R"(<font><common lineHeight="20" base="16" scaleW="64" scaleH="64"/><chars>
        <char id="65" x="0" y="0" width="10" height="12" xadvance="11"/>
        <char id="37" x="16" y="0" width="6" height="12" xadvance="7"/>
        <char id="115" x="32" y="0" width="6" height="12" xadvance="7"/></chars></font>)"));
    KC_GUI_WLABEL label("unused", "unused");
    KS_TEXTURE* page = device.createBlankTexture(64, 64);
    const struct {
        const char* text;
        int quads;
    } cases[] = {{"A%sA", 4}, {"100%", 1}, {"%%", 2}, {"%s%s%s", 6}};
    for (const auto& c : cases) {
        label.setText(std::string(c.text));
        // The font is loaded after each setText, at the label's own capacity.
        ASSERT_TRUE(label.font().load(font.child("font"), page, label.font().capacity()));
        device.clearRecord();
        label.draw();
        device.flush();
        std::size_t vertices = 0;
        for (const KS_RECORDED_BATCH& b : device.batches()) vertices += b.vertices.size();
        EXPECT_EQ(vertices, static_cast<std::size_t>(c.quads) * 4) << c.text;
    }
    // Gives back the page texture that was created directly on the device.
    device.releaseTexture(page);
}

}  // namespace
}  // namespace KAD::test
