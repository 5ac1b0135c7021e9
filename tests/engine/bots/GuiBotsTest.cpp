/*
 * Checks the GUI show and hide bots on a root with one attached child. Visibility and alpha are
 * set on the whole subtree, not just the root. Show hides the tree as soon as it is built and
 * fades it in after its starting update. Hide fades out, or hides at once when it has no duration.
 * FINISH sets the end state straight away.
 */
#include "engine/bots/KCBot_GuiHide.h"
#include "engine/bots/KCBot_GuiShow.h"
#include "engine/frame/KEngineGlobals.h"

#include <gtest/gtest.h>

#include <memory>

namespace KAD::test {
namespace {

class GuiBotsTest : public ::testing::Test {
protected:
    GuiBotsTest() { child = root.attach(std::make_unique<KC_GUI_OBJECT>()); }
    ~GuiBotsTest() override { gFrameDelta = 0.0f; }
    int run(KC_BASE& bot) { return bot.message(MSG::UPDATE, {}, 0); }

    KC_GUI_OBJECT root;
    KC_GUI_OBJECT* child = nullptr;
};

TEST_F(GuiBotsTest, ShowHidesAtOnceThenFadesTheWholeSubtreeIn) {
    KCBot_GuiShow show(1.0f, &root, 0.0f);
    EXPECT_FALSE(root.visible);
    EXPECT_FALSE(child->visible);
    EXPECT_EQ(child->alpha, 0.0f);
    gFrameDelta = 0.25f;
    EXPECT_EQ(run(show), 0);  // starts
    EXPECT_TRUE(child->visible);
    EXPECT_EQ(run(show), 0);
    EXPECT_FLOAT_EQ(child->alpha, 0.25f);
    // The show bot keeps answering 0 after the alpha reaches 1, so whatever owns it has to remove
    // it.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(run(show), 0);  // complete, yet it never ends by itself
    EXPECT_EQ(root.alpha, 1.0f);
    EXPECT_EQ(child->alpha, 1.0f);
}

TEST_F(GuiBotsTest, HideFadesOutOrHidesAtOnceWithoutDuration) {
    const struct {
        float duration;
        float alphaAfterTwo;
        bool visibleAfterTwo;
    } cases[] = {{1.0f, 0.75f, true}, {0.0f, 0.0f, false}};
    for (const auto& c : cases) {
        root.setVisibleTree(true);
        root.setAlphaTree(0.3f);
        KCBot_GuiHide hide(c.duration, &root, 0.0f);
        gFrameDelta = 0.25f;
        run(hide);
        run(hide);
        EXPECT_FLOAT_EQ(child->alpha, c.alphaAfterTwo) << c.duration;
        EXPECT_EQ(child->visible, c.visibleAfterTwo) << c.duration;
        hide.message(MSG::FINISH, {}, 0);
        EXPECT_EQ(child->alpha, 0.0f);
        EXPECT_FALSE(child->visible);
    }
}

TEST_F(GuiBotsTest, FinishShowsAtFullAlphaBeforeTheStart) {
    // A 5 s delay has not passed, yet FINISH still shows the tree at full alpha.
    KCBot_GuiShow show(1.0f, &root, 5.0f);
    show.message(MSG::FINISH, {}, 0);
    EXPECT_TRUE(child->visible);
    EXPECT_EQ(child->alpha, 1.0f);
}

}  // namespace
}  // namespace KAD::test
