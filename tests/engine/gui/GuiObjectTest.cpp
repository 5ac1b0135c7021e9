/*
 * Tests KC_GUI_OBJECT tree passes with Probe widgets. Each Probe logs its id when visited and may
 * answer with a fixed event code. Input passes visit children before their parent, skip disabled
 * subtrees and stop at the first answer. A focus-moving answer shifts focus between top-level
 * subtrees. Update and alpha go to children first. The file also covers how KCGuiLayout groups
 * objects into layers by depth and texture, and KS_TOUCH_AREA hit tests on circles and rotated
 * rectangles.
 */
#include "GuiFixture.h"
#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/gui/KS_TOUCH_AREA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace KAD::test {
namespace {

// Answers every pass with a fixed event code (0: no answer) and logs its id.
class Probe : public KC_GUI_OBJECT {
public:
    // The id is stored in the object's own event record, so a reported event carries this id.
    Probe(int id, int answer, std::vector<int>* log = nullptr, KS_TEXTURE* tex = nullptr)
        : answer_(answer), log_(log), texture_(tex) {
        event.id = id;
    }
    KS_GUI_EVENT* buttonPressed() override { return answer(); }
    KS_GUI_EVENT* buttonReleased() override { return answer(); }
    KS_GUI_EVENT* pointerMoved() override { return answer(); }
    void update() override {
        if (log_ != nullptr) log_->push_back(id());
    }
    KS_TEXTURE* texture() const override { return texture_; }
    void applyAlpha(float) override {
        if (log_ != nullptr) log_->push_back(id());
    }

private:
    // Logs the visit whether or not it answers; a zero code returns nullptr so the pass goes on.
    KS_GUI_EVENT* answer() {
        if (log_ != nullptr) log_->push_back(id());
        return answer_ != 0 ? report(answer_) : nullptr;
    }
    int answer_;
    std::vector<int>* log_;
    KS_TEXTURE* texture_;
};

// attach takes ownership and hands back the raw pointer. The cast holds because the object was
// made as a Probe.
Probe* addProbe(KC_GUI_OBJECT& parent, int id, int answer, std::vector<int>* log = nullptr, KS_TEXTURE* tex = nullptr) {
    return static_cast<Probe*>(parent.attach(std::make_unique<Probe>(id, answer, log, tex)));
}

// The log 11, 1, 2 shows the child is asked before its parent. Probe 2's answer ends the pass, so
// probe 3 is skipped, and the record returned is probe 2's.
TEST_F(GuiTest, PassesAskChildrenFirstAndTheFirstAnswerEndsThePass) {
    std::vector<int> log;
    KC_GUI_OBJECT root;
    Probe* a = addProbe(root, 1, 0, &log);
    addProbe(*a, 11, 0, &log);
    addProbe(root, 2, GUI_EVENT::ENTERED, &log);
    addProbe(root, 3, GUI_EVENT::ENTERED, &log);
    KS_GUI_EVENT* record = root.buttonPressedPass();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, 2);
    EXPECT_EQ(record->code, GUI_EVENT::ENTERED);
    EXPECT_EQ(log, (std::vector<int>{11, 1, 2}));  // 3 is never visited
}

// Setting the enabled field directly hides the whole subtree from the input passes and from
// updatePass. It does not change the child's own flag; only setEnabled spreads to it.
TEST_F(GuiTest, ADisabledObjectAndItsWholeSubtreeTakeNoInput) {
    std::vector<int> log;
    KC_GUI_OBJECT root;
    Probe* panel = addProbe(root, 1, 0, &log);
    Probe* child = addProbe(*panel, 11, GUI_EVENT::COMMAND, &log);
    panel->enabled = false;  // the child stays enabled itself
    EXPECT_EQ(root.buttonReleasedPass(), nullptr);
    EXPECT_EQ(root.pointerMovedPass(), nullptr);
    root.updatePass();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(child->enabled);
    panel->setEnabled(false);
    EXPECT_FALSE(child->enabled);
}

// FOCUS, PRESSED, COMMAND and TEXT_LINE move focus to the top-level subtree holding the answerer
// and clear it from the previously focused tree. ENTERED and DRAGGED leave focus where it was.
TEST_F(GuiTest, FocusMovesToTheSubtreeThatPressedOrClickedOnly) {
    const struct {
        int code;
        bool movesFocus;
    } cases[] = {{GUI_EVENT::FOCUS, true},     {GUI_EVENT::PRESSED, true},  {GUI_EVENT::COMMAND, true},
                 {GUI_EVENT::TEXT_LINE, true}, {GUI_EVENT::ENTERED, false}, {GUI_EVENT::DRAGGED, false}};
    for (const auto& c : cases) {
        KC_GUI_OBJECT root;
        Probe* first = addProbe(root, 1, 0);
        Probe* firstChild = addProbe(*first, 11, 0);
        Probe* second = addProbe(root, 2, 0);
        Probe* button = addProbe(*second, 21, c.code);
        first->setFocusedTree(true);
        ASSERT_NE(root.buttonPressedPass(), nullptr);
        EXPECT_EQ(second->focused, c.movesFocus) << c.code;
        EXPECT_EQ(first->focused, !c.movesFocus) << c.code;
        EXPECT_EQ(firstChild->focused, !c.movesFocus) << c.code;
        EXPECT_FALSE(button->focused) << c.code;  // its own handler decides
    }
}

// No probe answers, so the pass reaches every enabled object and writes the pointer into each one,
// the root included. The disabled probe is the last child and keeps 0.
TEST_F(GuiTest, PointerMovedPassStoresThePointerInEveryObjectItReaches) {
    KC_GUI_OBJECT root;
    Probe* a = addProbe(root, 1, 0);
    Probe* b = addProbe(*a, 11, 0);
    Probe* late = addProbe(root, 2, 0);
    addProbe(root, 0, 0)->enabled = false;
    pointTo(120, 45);
    root.pointerMovedPass();
    for (const KC_GUI_OBJECT* o : {static_cast<const KC_GUI_OBJECT*>(&root), static_cast<const KC_GUI_OBJECT*>(a),
                                   static_cast<const KC_GUI_OBJECT*>(b), static_cast<const KC_GUI_OBJECT*>(late)}) {
        EXPECT_EQ(o->pointerX, 120);
        EXPECT_EQ(o->pointerY, 45);
    }
    EXPECT_EQ(root.children().back()->pointerX, 0);  // disabled
}

// Update runs in post-order: 11, 12, then 1, then 2. setAlphaTree covers only the given subtree in
// the same order, so probe 2 keeps the default alpha of 1.
TEST_F(GuiTest, UpdateAndAlphaReachChildrenBeforeTheirParent) {
    std::vector<int> log;
    KC_GUI_OBJECT root;
    Probe* a = addProbe(root, 1, 0, &log);
    addProbe(*a, 11, 0, &log);
    addProbe(*a, 12, 0, &log);
    addProbe(root, 2, 0, &log);
    root.updatePass();
    EXPECT_EQ(log, (std::vector<int>{11, 12, 1, 2}));
    log.clear();
    a->setAlphaTree(0.5f);
    EXPECT_EQ(log, (std::vector<int>{11, 12, 1}));
    EXPECT_EQ(a->children()[1]->alpha, 0.5f);
    EXPECT_EQ(root.children()[1]->alpha, 1.0f);
}

// The search is depth-first. The root's first child (1) is tested, then its subtree, where the id
// 7 at depth two is found before the sibling 7 at depth one.
TEST_F(GuiTest, FindByIdTestsEachChildBeforeItsDescendants) {
    KC_GUI_OBJECT root;
    Probe* a = addProbe(root, 1, 0);
    Probe* deep = addProbe(*a, 7, 0);
    Probe* sibling = addProbe(root, 7, 0);
    EXPECT_EQ(root.findById(7), deep);
    EXPECT_EQ(root.findById(1), a);
    EXPECT_EQ(root.findById(99), nullptr);
    EXPECT_EQ(sibling->parent(), &root);
    EXPECT_EQ(deep->transform.parent, &a->transform);
}

// seen is a static local, so the capture-less lambda can reach it. The RELEASED callback was never
// set, so calling it must do nothing.
TEST_F(GuiTest, CallbacksGetTheWidgetAndAbsentOnesDoNothing) {
    static KC_GUI_OBJECT* seen = nullptr;
    class Caller : public KC_GUI_OBJECT {
    public:
        KS_GUI_EVENT* buttonPressed() override {
            runCallback(GUI_CB_PRESSED);
            runCallback(GUI_CB_RELEASED);
            return nullptr;
        }
    } caller;
    // The callback receives the widget's own address as an integer.
    caller.setCallback(GUI_CB_PRESSED, [](std::intptr_t widget) {
        seen = reinterpret_cast<KC_GUI_OBJECT*>(widget);
        return 1;
    });
    caller.buttonPressedPass();
    EXPECT_EQ(seen, &caller);
}

// The rule: for each slot, the next later object with the same texture is swapped into the slot
// right after it. In the second case, B A B - A becomes B B A - A after the first swap and B B A A
// - after the second, giving 0 2 1 4 3. A null texture gets no partner.
TEST_F(GuiTest, LayersGroupEqualTexturesByTheSiblingSwap) {
    KS_TEXTURE* texA = device.createBlankTexture(4, 4);
    KS_TEXTURE* texB = device.createBlankTexture(4, 4);
    KS_TEXTURE* texC = device.createBlankTexture(4, 4);
    const struct {
        std::vector<KS_TEXTURE*> textures;
        std::vector<int> order;  // indices into textures, as drawn
    } cases[] = {
        {{texA, texA, texA, texB, texA}, {0, 1, 2, 4, 3}},
        {{texB, texA, texB, nullptr, texA}, {0, 2, 1, 4, 3}},
        {{texC, nullptr, texA, nullptr, texC, texA}, {0, 4, 2, 5, 1, 3}},
    };
    for (const auto& c : cases) {
        KCGuiLayout layout;
        for (std::size_t i = 0; i < c.textures.size(); ++i)
            addProbe(layout.root(), static_cast<int>(i), 0, nullptr, c.textures[i]);
        layout.rebuildLayers();
        ASSERT_EQ(layout.layers().size(), 1u);
        std::vector<int> order;
        for (KC_GUI_OBJECT* o : layout.layers()[0]) order.push_back(o->id());
        EXPECT_EQ(order, c.order);
    }
}

// Layer 0 holds the root's children and excludes the root itself. Within a layer, 11 and 12 stay
// together under their parent, even though 12 was attached after 2.
TEST_F(GuiTest, LayersHoldOneDepthEach) {
    KCGuiLayout layout;
    Probe* a = addProbe(layout.root(), 1, 0);
    addProbe(*addProbe(*a, 11, 0), 111, 0);
    addProbe(layout.root(), 2, 0);
    addProbe(*a, 12, 0);
    layout.rebuildLayers();
    std::vector<std::vector<int>> ids;
    for (const auto& layer : layout.layers()) {
        ids.emplace_back();
        for (KC_GUI_OBJECT* o : layer) ids.back().push_back(o->id());
    }
    EXPECT_EQ(ids, (std::vector<std::vector<int>>{{1, 2}, {11, 12}, {111}}));
}

// The parent at (100, 50) and the local position (10, 0) put the centre at (110, 50). (118, 58) is
// 8 away on each axis but about 11.3 away in a straight line, so it falls outside the radius of
// 10.
TEST(TouchAreaTest, CirclesAndTurnedScaledRectangles) {
    KS_TRANSFORM3_AUTO parent;
    parent.position = {100.0f, 50.0f, 0.0f};
    KS_TRANSFORM3_AUTO t;
    t.parent = &parent;
    t.position = {10.0f, 0.0f, 0.0f};
    KS_TOUCH_AREA circle{KS_TOUCH_AREA::CIRCLE, 10.0f, 0.0f, &t};
    EXPECT_TRUE(circle.contains(115.0f, 55.0f));
    EXPECT_FALSE(circle.contains(118.0f, 58.0f));  // in the square, out of the circle
    EXPECT_FALSE(circle.contains(121.0f, 50.0f));

    // A 40 x 10 rectangle centred on (110, 50), then turned a quarter.
    t.pivot = {20.0f, 5.0f, 0.0f};
    // With the pivot at half the size, the rectangle spans x 90 to 130 and y 45 to 55, and points
    // on the boundary do not count.
    KS_TOUCH_AREA rect{KS_TOUCH_AREA::RECTANGLE, 40.0f, 10.0f, &t};
    EXPECT_TRUE(rect.contains(128.0f, 53.0f));
    EXPECT_FALSE(rect.contains(110.0f, 58.0f));
    EXPECT_FALSE(rect.contains(130.0f, 50.0f));  // the edge is outside
    // A quarter turn gives a span of x 105 to 115 and y 30 to 70. (110, 68) now lies inside, and
    // (128, 50) is outside.
    t.rotation.z = std::acos(0.0f);
    EXPECT_TRUE(rect.contains(110.0f, 68.0f));
    EXPECT_FALSE(rect.contains(128.0f, 50.0f));
    // A default-built area holds no point.
    KS_TOUCH_AREA none;
    EXPECT_FALSE(none.contains(0.0f, 0.0f));
}

}  // namespace
}  // namespace KAD::test
