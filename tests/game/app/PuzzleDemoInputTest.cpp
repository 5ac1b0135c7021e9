// The demo's mouse and keys, as the window delivers them, reach the puzzle:
// a left drag fills a line, a right drag crosses it, both buttons drop the
// selection, Backspace undoes, Page Down changes the level, and a solved
// picture sparkles.

#include "game/app/gcPuzzleDemo.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KKeyStates.h"
#include "engine/platform/KS_INPUT.h"
#include "engine/resources/KCResourceCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace nonograms;

namespace {

using namespace KAD;

// The heart: .#.#. / ##### / ##### / .###. / ..#..
class PuzzleDemoInputTest : public ::testing::Test {
protected:
    // The recording device, the resource cache and the input state are installed as globals before
    // the demo is built. The destructor drops the demo first and then clears the globals in
    // reverse order, so the demo never outlives them.
    PuzzleDemoInputTest() {
        setGraphicsDevice(&device);
        setResourceCache(&cache);
        setInputState(&input);
        demo = std::make_unique<gcPuzzleDemo>("data/share/levels/demo 1-heart.xml");
    }
    ~PuzzleDemoInputTest() override {
        demo.reset();
        setInputState(nullptr);
        setResourceCache(nullptr);
        setGraphicsDevice(nullptr);
        // gFrameDelta is global and frames() sets it to 0.1, so it is put back to zero for the
        // next test.
        gFrameDelta = 0.0f;
    }
    // The mouse is moved to the centre of the cell in screen pixels, truncated to int, and then
    // the demo is told the mouse moved.
    void pointAt(int col, int row) {
        const glm::vec3 centre = demo->process().cellAt(col, row)->center();
        moveMouse(input, static_cast<int>(centre.x), static_cast<int>(centre.y));
        demo->mouseMove();
    }
    // The input state changes before the demo's handler runs, so the handler sees the key already
    // down or up.
    void press(int code) {
        pressKey(input, code);
        demo->keyDown(code);
    }
    void release(int code) {
        releaseKey(input, code);
        demo->keyUp(code);
    }
    // A drag stays on one row, from the first cell to the last. No frames run during it; judging
    // the move needs frames() afterwards.
    void drag(int button, int fromCol, int toCol, int row) {
        pointAt(fromCol, row);
        press(button);
        pointAt(toCol, row);
        release(button);
    }
    // Each frame advances 0.1 s. The key states are aged after every update.
    void frames(int count) {
        gFrameDelta = 0.1f;
        for (int i = 0; i < count; ++i) {
            demo->update();
            ageKeyStates(input);
        }
    }
    int opened() const {
        const gcCellList& all = demo->process().cells(CELLS_ALL);
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](const gcElement* c) { return c->opened; }));
    }
    bool openedRight(int col, int row) const {
        const gcElement* cell = demo->process().cellAt(col, row);
        return cell->opened && cell->correct;
    }

    KCRecordingDevice device;
    KCResourceCache cache{KAD_BIN_DIR "/Resources/", &device, nullptr};
    KS_INPUT input;
    std::unique_ptr<gcPuzzleDemo> demo;
};

TEST_F(PuzzleDemoInputTest, LeftDragFillsAndRightDragCrosses) {
    ASSERT_EQ(demo->process().layout().grid, glm::ivec2(5, 5)) << "the heart level and its data are built";
    // Row 1 is "#####", so all five filled cells are right. In row 4 ("..#.."), columns 0 and 1
    // are empty, so crossing them is right too. That gives 5 + 2 = 7 opened cells.
    drag(VK_LBUTTON, 0, 4, 1);
    drag(VK_RBUTTON, 0, 1, 4);
    frames(10);
    EXPECT_EQ(opened(), 7);
    for (int col = 0; col < 5; ++col) EXPECT_TRUE(openedRight(col, 1)) << col;
    EXPECT_TRUE(openedRight(0, 4));
    EXPECT_TRUE(openedRight(1, 4));
}

TEST_F(PuzzleDemoInputTest, BothButtonsDropTheSelection) {
    pointAt(0, 2);
    press(VK_LBUTTON);
    pointAt(3, 2);
    // Dragging from column 0 to column 3 selects both ends, so 4 cells.
    EXPECT_EQ(demo->process().cells(CELLS_SELECTED).size(), 4U);
    press(VK_RBUTTON);
    EXPECT_TRUE(demo->process().cells(CELLS_SELECTED).empty());
    release(VK_RBUTTON);
    release(VK_LBUTTON);
    frames(10);
    EXPECT_EQ(opened(), 0);
}

TEST_F(PuzzleDemoInputTest, BackspaceUndoesAndPageDownMovesOn) {
    drag(VK_LBUTTON, 1, 3, 3);
    // Cell (0, 0) is "." in ".#.#.", so filling it is wrong. Row 3 gives 3 cells, and this one
    // makes 4.
    drag(VK_LBUTTON, 0, 0, 0);  // an empty cell: an error
    frames(10);
    ASSERT_EQ(opened(), 4);
    EXPECT_FALSE(demo->process().cellAt(0, 0)->correct);
    press(VK_BACK);
    frames(1);
    // Undoing the wrong cell leaves the three filled in row 3.
    EXPECT_EQ(opened(), 3);
    press(VK_NEXT);
    EXPECT_EQ(opened(), 0);
    // Page Down loads a level whose grid is not 5 by 5, and that level starts with nothing opened.
    EXPECT_NE(demo->process().layout().grid, glm::ivec2(5, 5));
}

TEST_F(PuzzleDemoInputTest, TheSolvedPictureSparklesOnce) {
    // Every FILL cell is filled and every other cell crossed, one single-cell drag each, so the
    // puzzle is fully solved.
    for (const gcElement* cell : demo->process().cells(CELLS_ALL))
        drag(cell->type == GEElement::FILL ? VK_LBUTTON : VK_RBUTTON, cell->col, cell->col, cell->row);
    frames(2);
    ASSERT_EQ(demo->process().progress(), 1.0f);
    EXPECT_TRUE(demo->process().cellAt(1, 0)->effectAnimation.playing);
    // (1, 0) is a filled "#", so it sparkles. (0, 0) is empty, so it does not.
    EXPECT_FALSE(demo->process().cellAt(0, 0)->effectAnimation.playing) << "an empty cell";
    // Twenty more frames is 2 s, by which time the sparkle has ended and does not restart.
    frames(20);
    EXPECT_FALSE(demo->process().cellAt(1, 0)->effectAnimation.playing);
}

}  // namespace
