/*
 * Tests KCPagesItem. load reads a size pair, a property list and an optional `<GUI>` layout whose
 * root is parented to the item's transform. message answers size queries and treats a left-button
 * release as a choice when a layout widget takes it or when the pointer falls inside the item's
 * rectangle. Label texts are looked up in a string table when one is given. The fixture only
 * installs an input state.
 */
#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KCGuiLayout.h"
#include "engine/gui/KCPagesItem.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/platform/KKeyStates.h"
#include "engine/resources/KCStringTable.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace KAD::test {
namespace {

// A widget that takes every release, as a button under the pointer would.
class TakesReleases : public KC_GUI_OBJECT {
public:
    // Reports COMMAND wherever the pointer is.
    KS_GUI_EVENT* buttonReleased() override { return report(GUI_EVENT::COMMAND); }
};

// The returned node lives in doc, so the caller must keep doc alive while using it.
pugi::xml_node parse(pugi::xml_document& doc, const char* text) {
    EXPECT_TRUE(doc.load_string(text));
    return doc.first_child();
}

class PagesItemTest : public ::testing::Test {
protected:
    PagesItemTest() { setInputState(&input); }
    ~PagesItemTest() override { setInputState(nullptr); }

    // Moves the pointer, then sends a KEY_UP for the left button with no step in between, and
    // returns the item's answer.
    int releaseAt(KCPagesItem& item, int x, int y) {
        moveMouse(input, x, y);
        return item.message(MSG::KEY_UP, {}, VK_LBUTTON);
    }

    KS_INPUT input;
};

// "true" reads back as 1 through asBool, and the layout's root transform hangs under the item's
// own transform.
TEST_F(PagesItemTest, LoadsSizePropertiesAndLayoutAndTreatsMissingPartsAsEmpty) {
    pugi::xml_document doc;
    KCPagesItem item;
    item.load(parse(doc, R"(<item size="120 80"><GUI/>
        <property><param key="price" value="250"/><param key="is_lock" value="true"/></property></item>)"),
              nullptr);
    EXPECT_EQ(item.message(MSG::GET_VALUE, {}, 0), 120);
    EXPECT_EQ(item.message(MSG::GET_VALUE_2, {}, 0), 80);
    EXPECT_EQ(item.property("price").asInt, 250);
    EXPECT_EQ(std::as_const(item).property("is_lock").asBool, 1);
    ASSERT_NE(item.layout(), nullptr);
    EXPECT_EQ(item.layout()->root().transform.parent, &item.transform);

    // An item with no size, GUI or property element gets zero size, a null layout and no entries.
    KCPagesItem empty;
    empty.load(parse(doc, "<item/>"), nullptr);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
    EXPECT_EQ(empty.layout(), nullptr);
    EXPECT_TRUE(empty.properties.entries().empty());
    EXPECT_EQ(std::as_const(empty).property("missing").asInt, 0);
    EXPECT_TRUE(empty.properties.entries().empty()) << "reading does not add";
    empty.property("stars").setInt(3);
    EXPECT_EQ(empty.properties.value("stars").asInt, 3) << "the writable form adds the entry";
}

TEST_F(PagesItemTest, ASizeOutOfRangeCountsAsNone) {
    // Each value is wrong in one way: a negative number, an oversized number, only one number, or
    // no numbers. In every case both width and height fall back to 0, not just the bad half.
    for (const char* size : {"-5 10", "10 99999999", "12", "a b"}) {
        pugi::xml_document doc;
        KCPagesItem item;
        const std::string text = std::string("<item size=\"") + size + "\"/>";
        item.load(parse(doc, text.c_str()), nullptr);
        EXPECT_EQ(item.width, 0) << size;
        EXPECT_EQ(item.height, 0) << size;
    }
}

// SET_REFERENCE passes the content transform's address as an integer, and the item's position
// becomes relative to it. SET_POSITION drops the third number (7), so z stays 0.
TEST_F(PagesItemTest, AReleaseOnTheItemRectangleChoosesItEdgesIncluded) {
    KS_TRANSFORM3_AUTO content;
    content.position = {500, 300, 0};
    KCPagesItem item;
    item.width = 100;
    item.height = 60;
    item.message(MSG::SET_REFERENCE, {}, reinterpret_cast<std::intptr_t>(&content));
    item.message(MSG::SET_POSITION, {-200, 40, 7}, 0);
    EXPECT_EQ(item.transform.position, glm::vec3(-200, 40, 0));
    // The item's centre is at (300, 340).
    const struct {
        int x, y, answer;
    } cases[] = {{300, 340, STOP}, {250, 310, STOP}, {350, 370, STOP}, {249, 340, 0}, {300, 371, 0}, {500, 300, 0}};
    for (const auto& c : cases) EXPECT_EQ(releaseAt(item, c.x, c.y), c.answer) << c.x << "," << c.y;
}

TEST_F(PagesItemTest, AWidgetThatTakesTheReleaseChoosesTheItemBeforeAnyHitTest) {
    pugi::xml_document doc;
    KCPagesItem item;
    item.load(parse(doc, R"(<item size="10 10"><GUI/></item>)"), nullptr);
    item.layout()->root().attach(std::make_unique<TakesReleases>());
    // (900, 900) is far outside the 10 x 10 item, so the STOP can only come from the widget that
    // took the release.
    EXPECT_EQ(releaseAt(item, 900, 900), STOP);
    EXPECT_EQ(item.message(MSG::KEY_DOWN, {}, VK_LBUTTON), 0) << "presses never choose";
    EXPECT_EQ(item.message(MSG::POINTER_MOVED, {}, 0), 0);
    EXPECT_EQ(item.message(99, {}, 0), 1) << "anything else answers 1";
}

// The string table maps the first cell of each row to the second.
TEST_F(PagesItemTest, LabelTextsAreLookedUpInTheStringsUnknownIdsStay) {
    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_string(R"(<Workbook><Worksheet><Table>
        <Row><Cell><Data>pack_name</Data></Cell><Cell><Data>Animals 100%</Data></Cell></Row>
        </Table></Worksheet></Workbook>)"));
    KCStringTable strings;
    strings.read(sheet);
    pugi::xml_document doc;
    KCPagesItem item;
    item.load(parse(doc, R"(<item><GUI>
        <WLABEL ID="1" FONT="f.xml" FONT_TEXTURE="f.png" TEXT="pack_name"><CONTEXT>
          <WLABEL ID="2" FONT="f.xml" FONT_TEXTURE="f.png" TEXT="no_such_id"/></CONTEXT></WLABEL>
        </GUI></item>)"),
              &strings);
    ASSERT_NE(item.layout(), nullptr);
    auto* outer = static_cast<KC_GUI_WLABEL*>(item.layout()->find(1));
    auto* inner = static_cast<KC_GUI_WLABEL*>(item.layout()->find(2));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    // The nested label is looked up too. An id with no row keeps its own text unchanged.
    EXPECT_EQ(outer->text(), u"Animals 100%");
    EXPECT_EQ(inner->text(), u"no_such_id");
}

}  // namespace
}  // namespace KAD::test
