// The play scene's own pointer and key handlers, fed as the window delivers
// input: a left drag fills its line, a right drag crosses it, pressing the
// second button drops the selection, Backspace and Ctrl+Z undo, and a
// picture solved by drags wins and sweeps its picture cells only.

#include "GameplayFixture.h"

#include "engine/platform/KVirtualKeyCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nonograms::playtest {
namespace {

using namespace KAD;

// .#.#. / ##### / ##### / .###. / ..#..
const Picture HEART = {".#.#.", "#####", "#####", ".###.", "..#.."};

class PointerPlayTest : public GameplayTest {
protected:
    PointerPlayTest() {
        writePacks({HEART});
        play();
    }
    void drag(int button, int fromCol, int toCol, int row) {
        pointAt(fromCol, row);
        press(button);
        pointAt(toCol, row);
        release(button);
        run(8);
    }
    int opened() const {
        const gcCellList& all = scene->process().cells(CELLS_ALL);
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](const gcElement* c) { return c->opened; }));
    }
    bool openedRight(int col, int row) const {
        const gcElement* cell = scene->process().cellAt(col, row);
        return cell->opened && cell->correct;
    }
};

TEST_F(PointerPlayTest, LeftDragFillsRightDragCrossesAndBothButtonsDropTheSelection) {
    drag(VK_LBUTTON, 0, 4, 1);
    drag(VK_RBUTTON, 0, 1, 4);
    EXPECT_EQ(opened(), 7);
    for (int col = 0; col < 5; ++col) EXPECT_TRUE(openedRight(col, 1)) << col;
    EXPECT_TRUE(openedRight(0, 4));
    EXPECT_TRUE(openedRight(1, 4));
    EXPECT_EQ(scene->counters().errors, 0);

    pointAt(0, 2);
    press(VK_LBUTTON);
    pointAt(3, 2);
    EXPECT_EQ(scene->process().cells(CELLS_SELECTED).size(), 4U);
    press(VK_RBUTTON);
    EXPECT_TRUE(scene->process().cells(CELLS_SELECTED).empty());
    release(VK_RBUTTON);
    release(VK_LBUTTON);
    run(8);
    EXPECT_EQ(opened(), 7) << "the dropped selection opens nothing";
}

TEST_F(PointerPlayTest, BackspaceAndCtrlZEachUndoTheLastMove) {
    drag(VK_LBUTTON, 1, 3, 3);
    drag(VK_LBUTTON, 0, 0, 0);  // an empty cell: an error
    ASSERT_EQ(opened(), 4);
    EXPECT_EQ(scene->counters().errors, 1);
    press(VK_BACK);
    release(VK_BACK);
    run(1);
    EXPECT_EQ(opened(), 3);
    EXPECT_EQ(scene->counters().errors, 0) << "an undone error is given back";
    press(VK_CONTROL);
    press('Z');
    release('Z');
    release(VK_CONTROL);
    run(1);
    EXPECT_EQ(opened(), 0);
}

TEST_F(PointerPlayTest, APictureSolvedByDragsWinsAndSweepsOnlyItsPictureCells) {
    drag(VK_RBUTTON, 0, 0, 0);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            if (HEART[row][col] == '#') drag(VK_LBUTTON, col, col, row);
        }
    }
    ASSERT_LT(scene->progress(), 1.0f);
    EXPECT_FALSE(scene->inputLocked());
    pointAt(2, 4);  // the last picture cell: the sweep is watched from its start
    press(VK_LBUTTON);
    release(VK_LBUTTON);
    bool pictureCellSwept = false;
    bool emptyCellSwept = false;
    for (int frame = 0; frame < 600; ++frame) {
        run(1, 1.0f / 60.0f);
        pictureCellSwept |= scene->process().cellAt(1, 0)->effectAnimation.playing;
        emptyCellSwept |= scene->process().cellAt(0, 0)->effectAnimation.playing;  // crossed
    }
    ASSERT_EQ(scene->progress(), 1.0f);
    EXPECT_TRUE(scene->inputLocked()) << "a won level takes no more moves";
    EXPECT_EQ(level(1).property(gcLevelKey::STARS).asInt, 3);
    EXPECT_TRUE(pictureCellSwept);
    EXPECT_FALSE(emptyCellSwept);
}

}  // namespace
}  // namespace nonograms::playtest
