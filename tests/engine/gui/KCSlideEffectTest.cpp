/*
 * Tests KCSlideEffect on its own. It is built with a delegate and the content transform it moves,
 * given a slide rectangle and a page count, and then fed KEY_DOWN, POINTER_MOVED, KEY_UP and
 * UPDATE messages while the fixture sets the mouse and advances the clock directly. Page n lies n
 * offsets of 1024 to the left of the content's rest position, so page 2 puts the content at x 512
 * - 2048. A release chooses between a flick, a threshold crossing and a snap back, and UPDATE
 * messages then carry the content there. The input, clock and frame delta are global and are reset
 * in the destructor.
 */
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_CLOCK.h"
#include "engine/gui/KCSlideEffect.h"
#include "engine/gui/KCSlideEffectDelegate.h"
#include "engine/platform/KKeyStates.h"

#include <gtest/gtest.h>

#include <vector>

namespace KAD::test {
namespace {

// Counts drag starts and records each page the effect reports reaching.
class RecordingDelegate : public KCSlideEffectDelegate {
public:
    void slideStarted() override { ++starts; }
    void pageChanged(int page) override { pages.push_back(page); }
    int starts = 0;
    std::vector<int> pages;
};

class SlideEffectTest : public ::testing::Test {
protected:
    SlideEffectTest() {
        setInputState(&input);
        setFrameClock(&clock);
        gFrameDelta = 0.1f;
        content.position = {512, 384, 0};
        effect.setSlideRect({100, 100, 500, 500});  // inner thresholds 200 and 400
        effect.setPageCount(3);
    }
    ~SlideEffectTest() override {
        setInputState(nullptr);
        setFrameClock(nullptr);
        gFrameDelta = 0.0f;
    }

    // Every message carries VK_LBUTTON as its key.
    int send(int code) { return effect.message(code, {}, VK_LBUTTON); }
    // Presses at x, moves to toX after `seconds`, releases; the release's answer.
    int drag(int x, int toX, float seconds, int y = 300) {
        moveMouse(input, x, y);
        send(MSG::KEY_DOWN);
        // Advancing the clock between press and move sets the drag's duration, which decides
        // whether the release counts as a flick.
        clock.last += static_cast<std::uint32_t>(seconds * 1000.0f);
        moveMouse(input, toX, y);
        send(MSG::POINTER_MOVED);
        return send(MSG::KEY_UP);
    }
    void settle() {
        for (int i = 0; i < 100 && effect.sliding(); ++i) send(MSG::UPDATE);
    }

    KS_INPUT input;
    KS_CLOCK clock = makeClock(5000);
    KS_TRANSFORM3_AUTO content;
    RecordingDelegate delegate;
    // Declared last, so the delegate and content whose addresses it takes are already constructed.
    KCSlideEffect effect{&delegate, &content};
};

TEST_F(SlideEffectTest, PagesLieOneOffsetApartAndTheInnerThresholdsFollowTheTurnType) {
    EXPECT_EQ(effect.pageTransform(0).position.x, 512.0f);
    EXPECT_EQ(effect.pageTransform(2).position.x, 512.0f - 2048.0f);
    EXPECT_EQ(effect.pageTransform(2).position.y, 384.0f) << "pages never differ in y";
    EXPECT_EQ(effect.innerThresholds().left, 200.0f);
    EXPECT_EQ(effect.innerThresholds().right, 400.0f);

    // Vertical turns move the thresholds to the top and bottom and zero the horizontal ones.
    // MOMENTAL zeroes all four.
    effect.setTurnType(KE_TURN_TYPE::SLIDE_VERTICAL);
    EXPECT_EQ(effect.innerThresholds().top, 200.0f);
    EXPECT_EQ(effect.innerThresholds().bottom, 400.0f);
    EXPECT_EQ(effect.innerThresholds().left, 0.0f);
    effect.setTurnType(KE_TURN_TYPE::MOMENTAL);
    EXPECT_EQ(effect.innerThresholds().top, 0.0f);
    EXPECT_EQ(effect.innerThresholds().right, 0.0f);
}

TEST_F(SlideEffectTest, AReleaseTurnsByFlickOrThresholdOrSnapsBack) {
    // The cases mean the following. Moving 150 pixels to the left within 0.5 s flicks forward.
    // Held longer, a drag must end past the inner threshold, as 190 is left of 200. A rightward
    // flick on page 0 has no page to go to, and 90 pixels is too short to flick.
    const struct {
        const char* what;
        int from, to;
        float seconds;
        int page;
    } cases[] = {
        {"fast drag of 150 to the left flicks forward", 450, 300, 0.3f, 1},
        {"a flick of exactly 0.5 s still counts", 450, 300, 0.5f, 1},
        {"the same drag held a second snaps back", 450, 300, 1.0f, 0},
        {"held, but ending left of the inner left threshold", 340, 190, 1.0f, 1},
        {"a flick to the right before the first page snaps back", 250, 400, 0.2f, 0},
        {"a fast drag under 100 pixels snaps back", 450, 360, 0.1f, 0},
    };
    for (const auto& c : cases) {
        // Each case restarts from page 0 at rest; setPageCount is called again after the content
        // is reset.
        content.position.x = 512;
        effect.setPageCount(3);
        delegate.pages.clear();
        EXPECT_EQ(drag(c.from, c.to, c.seconds), STOP) << c.what;
        settle();
        EXPECT_EQ(delegate.pages, std::vector<int>{c.page}) << c.what;
        EXPECT_EQ(effect.currentPage(), c.page) << c.what;
        EXPECT_EQ(content.position.x, effect.pageTransform(c.page).position.x) << c.what;
        // Returns to page 0 so every case starts from the same place; the comma runs both calls.
        if (c.page != 0) effect.goToPage(0), settle();
    }
}

TEST_F(SlideEffectTest, AHeldDragRightOfTheInnerRightThresholdGoesBackAPage) {
    // On page 1, a held drag from 250 to 450 ends right of the inner right threshold at 400, so it
    // goes back to page 0.
    effect.goToPage(1);
    settle();
    drag(250, 450, 2.0f);
    settle();
    EXPECT_EQ(effect.currentPage(), 0);
}

TEST_F(SlideEffectTest, OnlyADragOfFourPixelsOrMoreSuppressesTheClick) {
    // A 3-pixel move still lets the click through with answer 0. At 4 pixels the release is
    // answered STOP.
    EXPECT_EQ(drag(300, 297, 0.1f), 0);
    settle();
    EXPECT_EQ(drag(300, 296, 0.1f), STOP);
    settle();
    EXPECT_EQ(content.position.x, 512.0f) << "both snapped back";
}

TEST_F(SlideEffectTest, ADragStartsOnlyStrictlyInsideTheSlideRectangle) {
    // The edges at 100 and 500 and the outside point 99 start no drag; only x strictly between the
    // sides does.
    for (int x : {100, 500, 99}) {
        moveMouse(input, x, 300);
        send(MSG::KEY_DOWN);
        EXPECT_FALSE(effect.dragging()) << x;
    }
    moveMouse(input, 101, 300);
    send(MSG::KEY_DOWN);
    EXPECT_TRUE(effect.dragging());
    EXPECT_EQ(delegate.starts, 1);
}

TEST_F(SlideEffectTest, PressingDuringASlideStopsItWhereTheContentIs) {
    effect.goToPage(1);
    // Two updates leave the content partway toward page 1.
    send(MSG::UPDATE);
    send(MSG::UPDATE);
    const float stoppedAt = content.position.x;
    ASSERT_LT(stoppedAt, 512.0f);
    moveMouse(input, 300, 300);
    send(MSG::KEY_DOWN);
    EXPECT_FALSE(effect.sliding());
    send(MSG::UPDATE);
    EXPECT_EQ(content.position.x, stoppedAt);
    moveMouse(input, 200, 300);
    send(MSG::POINTER_MOVED);
    // Moving from 300 to 200 shifts the content by the same 100 pixels from where the slide
    // stopped.
    EXPECT_EQ(content.position.x, stoppedAt - 100.0f) << "the drag continues from there";
}

TEST_F(SlideEffectTest, AReleaseWhileASlideRunsChangesNothing) {
    moveMouse(input, 300, 300);
    send(MSG::KEY_DOWN);
    moveMouse(input, 100, 300);
    send(MSG::POINTER_MOVED);
    // The turn starts during a drag. The release is then answered 0 and decides nothing, and the
    // turn to page 2 runs to its end.
    effect.goToPage(2);  // for example by the page-number arrows
    EXPECT_EQ(send(MSG::KEY_UP), 0);
    settle();
    EXPECT_EQ(effect.currentPage(), 2);
    EXPECT_EQ(delegate.pages, std::vector<int>{2});
}

TEST_F(SlideEffectTest, AVerticalDragMovesInYAndSnapsBack) {
    effect.setTurnType(KE_TURN_TYPE::SLIDE_VERTICAL);
    moveMouse(input, 300, 300);
    send(MSG::KEY_DOWN);
    moveMouse(input, 250, 150);
    send(MSG::POINTER_MOVED);
    EXPECT_EQ(content.position.x, 512.0f);
    // A vertical drag ignores x and follows y: 384 - (300 - 150) = 234.
    EXPECT_EQ(content.position.y, 234.0f);
    EXPECT_EQ(send(MSG::KEY_UP), STOP);
    settle();
    EXPECT_EQ(content.position.y, 384.0f);
    EXPECT_EQ(effect.currentPage(), 0);
}

TEST_F(SlideEffectTest, MomentalTurnsOneUpdateAfterGoToPageAndIgnoresDrags) {
    effect.setTurnType(KE_TURN_TYPE::MOMENTAL);
    ASSERT_TRUE(effect.goToPage(2));
    send(MSG::UPDATE);
    EXPECT_EQ(effect.currentPage(), 2);
    EXPECT_EQ(content.position.x, 512.0f - 2048.0f);
    moveMouse(input, 300, 300);
    send(MSG::KEY_DOWN);
    // Under MOMENTAL, a press inside the rectangle starts no drag.
    EXPECT_FALSE(effect.dragging());
}

TEST_F(SlideEffectTest, PagesOutsideTheCountAreRefusedAndNoPagesMeansNoDrag) {
    EXPECT_FALSE(effect.goToPage(-1));
    EXPECT_FALSE(effect.goToPage(3));
    effect.setPageCount(0);
    EXPECT_FALSE(effect.goToPage(0));
    // With zero pages the drag moves nothing and the release is answered 0.
    EXPECT_EQ(drag(300, 100, 0.1f), 0);
    EXPECT_EQ(content.position.x, 512.0f);
}

TEST_F(SlideEffectTest, RebuildingPagesOnALaterPageKeepsThemInPlace) {
    effect.goToPage(1);
    settle();
    // The content sits at page 1's place when the pages are rebuilt, yet page 0 stays at 512. The
    // pages follow the content's rest position, not its current one.
    effect.setPageCount(4);
    EXPECT_EQ(effect.pageTransform(0).position.x, 512.0f);
    EXPECT_EQ(effect.pageTransform(3).position.x, 512.0f - 3072.0f);
}

}  // namespace
}  // namespace KAD::test
