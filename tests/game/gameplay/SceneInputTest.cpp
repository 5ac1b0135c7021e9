// The play scene as the game drives it: Escape while a selection is dragged,
// by the pointer or by the keys, and the hint count the game reads against
// the one the hint button shows.

#include "GameplayFixture.h"

#include "game/gameplay/gcControl_ButtonHint.h"

#include <gtest/gtest.h>

namespace nonograms::playtest {
namespace {

using namespace KAD;

// Four picture cells in the top row, the rest empty.
const Picture SMALL = {"####.", ".....", "....."};
// Ten picture cells over two rows.
const Picture TEN = {"#####", "#####", "....."};

class SceneInputTest : public GameplayTest {
protected:
    int buttonCount() const {
        const auto* button =
            dynamic_cast<const gcControl_ButtonHint*>(scene->controls().control(gcGameplayControls::HINT));
        return button != nullptr ? button->count() : -1;
    }
};

// Escape takes the drag back and makes no move; once nothing is dragged the
// scene says so, and the game gives the next Escape to the level's menu.
TEST_F(SceneInputTest, EscapeDropsAPointerOrKeyDragWithoutAMove) {
    writePacks({SMALL});
    const struct {
        const char* name;
        int holdCode;
    } drags[] = {{"pointer", VK_LBUTTON}, {"fill key", gcKeyboardPlay::FILL_KEY}};
    for (const auto& d : drags) {
        play();
        pointAt(0, 0);
        if (d.holdCode != VK_LBUTTON) press(VK_RIGHT);  // the frame comes to the pointer's cell
        press(d.holdCode);
        if (d.holdCode == VK_LBUTTON) {
            pointAt(2, 0);
        } else {
            press(VK_RIGHT);
            press(VK_RIGHT);
        }
        ASSERT_TRUE(scene->dragging()) << d.name;
        EXPECT_EQ(scene->process().cells(CELLS_SELECTED).size(), 3u) << d.name;
        press(VK_ESCAPE);
        EXPECT_FALSE(scene->dragging()) << d.name;
        EXPECT_TRUE(scene->process().cells(CELLS_SELECTED).empty()) << d.name;
        release(VK_ESCAPE);
        release(d.holdCode);
        run(8);
        EXPECT_EQ(scene->process().historySize(), 0u) << d.name;
        EXPECT_TRUE(scene->process().cells(CELLS_FILLED_AND_OPENED).empty()) << d.name;
        EXPECT_FALSE(scene->paused()) << d.name;
        scene->closeLevel();
    }
}

TEST_F(SceneInputTest, TheGameReadsTheHintCountTheButtonShows) {
    writePacks({TEN});
    player().items["hint_start"] = 1;
    play();
    const auto expectCount = [&](int hints, const char* when) {
        EXPECT_EQ(game->levelHints(), hints) << when;
        EXPECT_EQ(buttonCount(), hints) << when;
    };
    expectCount(1, "at the start");
    openPicture(3);  // progress 0.3: one earned
    expectCount(2, "after one was earned");
    scene->startHint();
    expectCount(1, "while one flies");
    for (int i = 0; i < 200 && scene->hintFlying(); ++i) run(1);
    ASSERT_FALSE(scene->hintFlying());
    expectCount(1, "after it landed");
    scene->receiveMessage({"buy", "refill_hint"});
    expectCount(1 + gcGameplay::REFILL_HINTS, "after a refill");
    scene->restartLevel();
    expectCount(1, "after a restart");
    scene->closeLevel();
    EXPECT_EQ(game->levelHints(), 0) << "no level, no hints";
}

}  // namespace
}  // namespace nonograms::playtest
