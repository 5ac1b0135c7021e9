/*
 * Checks how KCGuiLayout turns a `<GUI>` document into a widget tree. The element name picks the
 * class, and an element that lacks an ID or a needed texture or font is dropped along with its
 * whole CONTEXT subtree. Common keys set flags, size and transform, and nesting is cut at
 * KCGuiFactory::kMaxDepth. open and close take and return texture references. Drawing batches
 * widgets by texture, and an input pass stops at the first widget that answers.
 */
#include "GuiFixture.h"
#include "engine/gui/KCGuiFactory.h"
#include "engine/gui/KCGuiLayout.h"
#include "engine/gui/KC_GUI_BUTTON5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KAD::test {
namespace {

class GuiLayoutTest : public GuiTest {
protected:
    // Every texture here is a blank one of the given size, so sizes that come from textures are
    // easy to predict.
    GuiLayoutTest() {
        textures.define("btn", 500, 40);  // five pictures of 100 x 40
        textures.define("a", 30, 20);
        textures.define("b", 10, 10);
    }
    // Collects the ids of the direct children only, in their stored order; grandchildren are not
    // included.
    std::vector<int> ids(KC_GUI_OBJECT& parent) {
        std::vector<int> out;
        for (KC_GUI_OBJECT* child : parent.children()) out.push_back(child->id());
        return out;
    }
};

// A lower-case "button5" still makes a BUTTON5. Kept: 5, 51, 53, 6, 7 and 8. Dropped with their
// subtrees: 2 (unknown name), the BUTTON5 without an ID, 4 (no TEXTURE) and 52 (a WLABEL with FONT
// but no FONT_TEXTURE). The PANEL9 with no textures and the WLABEL that has both keys survive.
TEST_F(GuiLayoutTest, ElementNamesPickTheClassAndUnusableElementsAreSkippedWithTheirSubtree) {
    KCGuiLayout layout;
    loadLayout(layout, R"(<GUI>
      <button5 ID="1" TEXTURE="btn"/>
      <Unknown ID="2"><CONTEXT><BUTTON5 ID="21" TEXTURE="btn"/></CONTEXT></Unknown>
      <BUTTON5 TEXTURE="btn"><CONTEXT><BUTTON5 ID="31" TEXTURE="btn"/></CONTEXT></BUTTON5>
      <BUTTON5 ID="4"><CONTEXT><BUTTON5 ID="41" TEXTURE="btn"/></CONTEXT></BUTTON5>
      <PANEL ID="5" TEXTURE="a"><CONTEXT>
        <IMAGE ID="51" TEXTURE="a"/><WLABEL ID="52" FONT="f"/><CHECKBOX ID="53" TEXTURE="b"/>
      </CONTEXT></PANEL>
      <PANEL9 ID="6"/><CHECKBOX_IOS ID="7" TX_PANEL="a" TX_BTN="b"/><WLABEL ID="8" FONT="f" FONT_TEXTURE="t"/>
    </GUI>)");
    EXPECT_EQ(ids(layout.root()), (std::vector<int>{1, 5, 6, 7, 8}));
    EXPECT_EQ(ids(*layout.find(5)), (std::vector<int>{51, 53}));
    const struct {
        int id, type;
    } types[] = {{1, GUI_TYPE::BUTTON5}, {5, GUI_TYPE::PANEL},        {51, GUI_TYPE::IMAGE}, {53, GUI_TYPE::CHECKBOX5},
                 {6, GUI_TYPE::PANEL9},  {7, GUI_TYPE::CHECKBOX_IOS}, {8, GUI_TYPE::WLABEL}};
    for (const auto& t : types) EXPECT_EQ(layout.find(t.id)->type, t.type) << t.id;
    EXPECT_EQ(layout.find(21), nullptr);
    EXPECT_EQ(layout.find(31), nullptr);
}

// Only "Yes" and "true" enable here; "n" and an empty value disable. VISIBLE="0" hides. A widget
// with neither key stays enabled and visible.
TEST_F(GuiLayoutTest, CommonKeysSetFlagsPlacementAndSize) {
    const struct {
        const char* keys;
        bool enabled, visible;
        float x, y;
    } cases[] = {
        {R"(ENABLE="n")", false, true, 0, 0}, {R"(ENABLE="Yes")", true, true, 0, 0},
        {R"(ENABLE="")", false, true, 0, 0},  {R"(ENABLE="true" VISIBLE="0")", true, false, 0, 0},
        {R"(VISIBLE="1")", true, true, 0, 0},
    };
    for (const auto& c : cases) {
        KCGuiLayout layout;
        const std::string xml = std::string("<GUI><PANEL ID=\"1\" TEXTURE=\"a\" ") + c.keys +
                                "><CONTEXT><IMAGE ID=\"2\" TEXTURE=\"b\"/></CONTEXT></PANEL></GUI>";
        loadLayout(layout, xml.c_str());
        ASSERT_NE(layout.find(1), nullptr) << c.keys;
        EXPECT_EQ(layout.find(1)->enabled, c.enabled) << c.keys;
        EXPECT_EQ(layout.find(1)->visible, c.visible) << c.keys;
    }
    // In TRANSFORM the ninth number lands in rotation.z and the last three in scale. The later
    // POSITION replaces the TRANSFORM position (5, 6).
    KCGuiLayout layout;
    loadLayout(layout, R"(<GUI>
      <PANEL ID="1" TEXTURE="a">
        <TRANSFORM>5 6 0 0 0 0 0 0 0.5 2 2 1</TRANSFORM>
        <SIZE>60 40</SIZE>
        <POSITION>100 200</POSITION>
        <CONTEXT><IMAGE ID="2" TEXTURE="b"><POS>10 0</POS></IMAGE></CONTEXT>
      </PANEL>
      <PANEL ID="3" TEXTURE="a"><SIZE>99999 40</SIZE><POSITION>x</POSITION></PANEL>
    </GUI>)");
    // Widths that fall back to the texture are read after open, which is when the textures are
    // held.
    layout.open();
    KC_GUI_OBJECT* panel = layout.find(1);
    EXPECT_EQ(panel->transform.position, glm::vec3(100.0f, 200.0f, 0.0f));  // POSITION after TRANSFORM
    EXPECT_EQ(panel->transform.scale, glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(panel->transform.rotation.z, 0.5f);
    EXPECT_EQ(panel->width(), 60.0f);
    EXPECT_EQ(panel->height(), 40.0f);
    KC_GUI_OBJECT* image = layout.find(2);
    EXPECT_EQ(image->parent(), panel);
    EXPECT_EQ(image->transform.parent, &panel->transform);
    // Panel 3's SIZE of 99999 is rejected, so its width falls back to texture "a" (30). The
    // unreadable POSITION leaves the position at zero.
    EXPECT_EQ(layout.find(3)->width(), 30.0f);  // an absurd size is ignored
    EXPECT_EQ(layout.find(3)->transform.position, glm::vec3(0.0f));
    layout.close();
}

// Ids count depth from 1. Id kMaxDepth + 1 is the deepest one kept, and everything below it is
// dropped. There is one layer per kept depth, so kMaxDepth + 1 layers in all.
TEST_F(GuiLayoutTest, NestingBeyondTheLimitIsCutWithoutHarm) {
    std::string xml = "<GUI>";
    const int depth = KCGuiFactory::kMaxDepth + 10;
    for (int i = 0; i < depth; ++i) xml += "<IMAGE ID=\"" + std::to_string(i + 1) + "\" TEXTURE=\"b\"><CONTEXT>";
    for (int i = 0; i < depth; ++i) xml += "</CONTEXT></IMAGE>";
    xml += "</GUI>";
    KCGuiLayout layout;
    loadLayout(layout, xml.c_str());
    EXPECT_NE(layout.find(KCGuiFactory::kMaxDepth + 1), nullptr);
    EXPECT_EQ(layout.find(KCGuiFactory::kMaxDepth + 2), nullptr);
    EXPECT_EQ(layout.layers().size(), static_cast<std::size_t>(KCGuiFactory::kMaxDepth + 1));
}

// Image 5 is drawn with 1, 2 and 3 ahead of image 4, so "a" needs only one batch: 4 quads times 4
// vertices gives 16.
TEST_F(GuiLayoutTest, ImagesSharingATextureAreDrawnTogether) {
    KCGuiLayout layout;
    loadLayout(layout, R"(<GUI>
      <IMAGE ID="1" TEXTURE="a"/><IMAGE ID="2" TEXTURE="a"/><IMAGE ID="3" TEXTURE="a"/>
      <IMAGE ID="4" TEXTURE="b"/><IMAGE ID="5" TEXTURE="a"/>
    </GUI>)");
    layout.open();
    layout.draw();
    device.flush();
    ASSERT_EQ(device.batches().size(), 2u);
    EXPECT_EQ(device.batches()[0].vertices.size(), 16u);  // four images of "a"
    EXPECT_EQ(device.batches()[0].texture->width, 30);
    EXPECT_EQ(device.batches()[1].texture->width, 10);
    layout.close();
}

// The 8 references are panel "a" (1), button "btn" (1), checkbox "b" (1), three PANEL9 pieces (3)
// and the two CHECKBOX_IOS textures (2). The missing texture adds none.
TEST_F(GuiLayoutTest, OpenHoldsEveryTextureAndCloseGivesThemBackButDrawingStillWorks) {
    KCGuiLayout layout;
    loadLayout(layout, R"(<GUI>
      <PANEL ID="1" TEXTURE="a"><CONTEXT><BUTTON5 ID="2" TEXTURE="btn"/><CHECKBOX ID="3" TEXTURE="b"/></CONTEXT></PANEL>
      <PANEL9 ID="4" TX_1_1="b" TX_2_2="b" TX_3_3="b"/><CHECKBOX_IOS ID="5" TX_PANEL="a" TX_BTN="b"/>
      <IMAGE ID="6" TEXTURE="missing"/>
    </GUI>)");
    layout.open();
    EXPECT_EQ(textures.references, 8);
    layout.open();  // a second open takes nothing more
    EXPECT_EQ(textures.references, 8);
    layout.close();
    EXPECT_EQ(textures.references, 0);
    EXPECT_EQ(device.liveTextures(), 0);
    // After close, every batch falls back to the device's default texture instead of failing.
    layout.draw();
    device.flush();
    for (const KS_RECORDED_BATCH& batch : device.batches()) EXPECT_EQ(batch.texture, device.defaultTexture());
    layout.open();
    EXPECT_EQ(textures.references, 8);
    // Reopening restores the button's width: one fifth of the 500-pixel strip.
    EXPECT_EQ(layout.find(2)->width(), 100.0f);
}

// Panel 9 sits far away and does not answer. Buttons 11 and 12 both lie under (55, 50), and the
// pass stops at 11 because it comes first.
TEST_F(GuiLayoutTest, TheFirstOfTwoOverlappingButtonsTakesThePress) {
    KCGuiLayout layout;
    loadLayout(layout, R"(<GUI>
      <PANEL ID="9" TEXTURE="a" MOVABLE="0"><POSITION>500 500</POSITION></PANEL>
      <PANEL ID="1" TEXTURE="a" MOVABLE="0"><CONTEXT>
        <BUTTON5 ID="11" TEXTURE="btn"><POSITION>50 50</POSITION></BUTTON5>
        <BUTTON5 ID="12" TEXTURE="btn"><POSITION>60 50</POSITION></BUTTON5>
      </CONTEXT></PANEL>
    </GUI>)");
    layout.open();
    layout.find(9)->focused = true;
    pointTo(55, 50);
    ASSERT_NE(layout.pointerMoved(), nullptr);
    EXPECT_EQ(layout.lastEvent()->id, 11);
    pressLeft();
    KS_GUI_EVENT* pressed = layout.buttonPressed();
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->id, 11);
    EXPECT_EQ(pressed->code, GUI_EVENT::PRESSED);
    // The press moves focus to the top-level subtree that answered (panel 1) and takes it from
    // panel 9.
    EXPECT_TRUE(layout.find(1)->focused);
    EXPECT_FALSE(layout.find(9)->focused);
    auto* later = static_cast<KC_GUI_BUTTON5*>(layout.find(12));
    EXPECT_EQ(later->state(), KC_GUI_BUTTON5::NORMAL);  // never visited
    releaseLeft();
    EXPECT_EQ(layout.buttonReleased()->code, GUI_EVENT::COMMAND);
}

}  // namespace
}  // namespace KAD::test
