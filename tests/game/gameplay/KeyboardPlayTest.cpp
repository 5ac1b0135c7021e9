/*
 * Drives keyboard play on an 8 by 8 field through the input fixture and checks it against the
 * mouse. Arrows move a highlight that stops at the edges, and a held tool key turns arrow moves
 * into a drag that makes the same single move a mouse drag makes. The tests also cover the undo
 * and drop keys, keys refused while input is not allowed, the mouse and keys handing the focus
 * back and forth, and the highlight drawn as a frame. The fixture's constructor loads FIELD for
 * every test. Tests that loop reload it before each drag, while the wrong-opening count carries
 * over and is compared as differences.
 */
#include "PlayInputFixture.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KVirtualKeyCodes.h"

#include <algorithm>

using namespace nonograms;
using namespace KAD;
using Kind = KS_INPUT_EVENT::Kind;

namespace {

// Eight rows of "##..##..": picture cells sit in columns 0, 1, 4 and 5 of every row, so a line
// from column 1 to 4 holds two picture cells and two empty ones.
const gcPicture FIELD(8, "##..##..");

// Adds helpers that place the keyboard focus by arrow keys alone, the way a player would.
class KeyboardPlayTest : public PlayInputTest {
protected:
    KeyboardPlayTest() { load(FIELD); }
    // The first arrow shows the highlight where it starts; then `steps` moves.
    void arrows(int code, int steps) {
        for (int i = 0; i < steps; ++i) tap(code);
    }
    void focusOn(gcCell cell) {
        // A hidden highlight needs one arrow just to appear, so that press is spent before any
        // moves are counted.
        if (!keyboard.highlightShown()) tap(VK_LEFT);
        // Ten presses exceed the eight-cell side and the edges stop the focus, so these reach (0,
        // 0) from anywhere; the next two calls then count out the column and the row.
        arrows(VK_LEFT, 10);
        arrows(VK_UP, 10);
        arrows(VK_RIGHT, cell.first);
        arrows(VK_DOWN, cell.second);
    }
    gcCell focus() const { return {keyboard.focus().x, keyboard.focus().y}; }
};

// Cells of one row from column `from` to `to`, both included, in rising column order.
std::vector<gcCell> rowCells(int row, int from, int to) {
    std::vector<gcCell> cells;
    for (int c = from; c <= to; ++c) cells.emplace_back(c, row);
    return cells;
}

}  // namespace

TEST_F(KeyboardPlayTest, FirstArrowShowsTheTopLeftCellAndArrowsStopAtTheEdges) {
    EXPECT_FALSE(keyboard.highlightShown());
    // The first arrow only makes the highlight appear at (0, 0); it does not move it right.
    tap(VK_RIGHT);
    EXPECT_TRUE(keyboard.highlightShown());
    EXPECT_EQ(focus(), gcCell(0, 0));
    const struct {
        int code, steps;
        gcCell expected;
    } moves[] = {
        {VK_LEFT, 1, {0, 0}},  {VK_UP, 3, {0, 0}},   {VK_RIGHT, 3, {3, 0}}, {VK_RIGHT, 20, {7, 0}},
        {VK_DOWN, 20, {7, 7}}, {VK_LEFT, 2, {5, 7}}, {VK_UP, 1, {5, 6}},
    };
    // Each move continues from the last: left and up at (0, 0) stay put, twenty rights stop at
    // column 7 and twenty downs at row 7.
    for (const auto& m : moves) {
        arrows(m.code, m.steps);
        EXPECT_EQ(focus(), m.expected) << "after " << m.steps << " of key " << m.code;
    }
    // Arrows alone only move the focus; they neither select nor open.
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(selected().empty());
}

// The same line by keys and by mouse: the same cells, one move, the same tool.
TEST_F(KeyboardPlayTest, HoldingAToolKeyWhileMovingMakesTheMoveAMouseDragMakes) {
    const struct {
        int key, button;
        GEElement::Type tool;
    } tools[] = {{gcKeyboardPlay::FILL_KEY, VK_LBUTTON, GEElement::FILL},
                 {gcKeyboardPlay::FILL_KEY_ALT, VK_LBUTTON, GEElement::FILL},
                 {gcKeyboardPlay::CROSS_KEY, VK_RBUTTON, GEElement::CROSS}};
    // For each tool, the key drag and the mouse drag each run on a fresh load of FIELD.
    for (const auto& t : tools) {
        load(FIELD);
        const int before = wrongOpenings();
        focusOn({1, 2});
        // Pressing the tool key starts a selection at the focus with its tool, before any arrow.
        key(t.key, true);
        EXPECT_EQ(process.currentTool(), t.tool);
        arrows(VK_RIGHT, 3);
        key(t.key, true);  // an auto-repeat of the held key changes nothing
        EXPECT_EQ(selected(), rowCells(2, 1, 4));
        key(t.key, false);
        settle();
        const std::vector<gcCell> byKeys = opened();
        // load never resets wrong_, so each drag's errors are differences: FILL counts the empty
        // cells (2, 2) and (3, 2), CROSS counts the picture cells (1, 2) and (4, 2), which is two
        // either way.
        const int keyErrors = wrongOpenings() - before;
        EXPECT_EQ(byKeys, rowCells(2, 1, 4));
        // One history entry: the whole line is a single undoable move, not four.
        EXPECT_EQ(process.historySize(), 1u);

        load(FIELD);
        pointAt({1, 2});
        // Button down at (1, 2), a move to (4, 2), then button up: the mouse version of the same
        // line.
        step({{Kind::ButtonDown, t.button, 0, 0, {}}});
        pointAt({4, 2});
        step({{Kind::ButtonUp, t.button, 0, 0, {}}});
        settle();
        EXPECT_EQ(opened(), byKeys);
        EXPECT_EQ(process.historySize(), 1u);
        EXPECT_EQ(wrongOpenings() - before - keyErrors, keyErrors) << "the same cells wrong either way";
    }
}

TEST_F(KeyboardPlayTest, ADragThatTurnsFollowsTheLineRuleOfTheMouse) {
    focusOn({2, 2});
    key(gcKeyboardPlay::FILL_KEY, true);
    // Offsets are measured from the start cell (2, 2). The selection keeps to the row while the
    // horizontal offset is larger, and it switches to the column once the vertical offset is.
    arrows(VK_RIGHT, 3);
    arrows(VK_DOWN, 2);  // (3, 2) away: still the row
    EXPECT_EQ(focus(), gcCell(5, 4));
    EXPECT_EQ(selected(), rowCells(2, 2, 5));
    arrows(VK_DOWN, 2);  // (3, 4) away: the column now
    EXPECT_EQ(selected(), (std::vector<gcCell>{{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}));
    // Going back shrinks the line, so only the start cell stays selected, and only that cell opens
    // at release.
    arrows(VK_UP, 4);
    arrows(VK_LEFT, 3);  // back on the first cell
    EXPECT_EQ(selected(), (std::vector<gcCell>{{2, 2}}));
    key(gcKeyboardPlay::FILL_KEY, false);
    settle();
    EXPECT_EQ(opened(), (std::vector<gcCell>{{2, 2}}));
}

TEST_F(KeyboardPlayTest, BackspaceAndCtrlZUndoTheLastMoveAndZAloneFills) {
    // A two-cell fill from (0, 0) to (1, 0), which leaves the focus on (1, 0).
    const auto play = [&] {
        focusOn({0, 0});
        key(gcKeyboardPlay::FILL_KEY, true);
        arrows(VK_RIGHT, 1);
        key(gcKeyboardPlay::FILL_KEY, false);
        settle();
        ASSERT_EQ(process.historySize(), 1u);
    };
    play();
    tap(gcKeyboardPlay::UNDO_KEY);
    EXPECT_EQ(process.historySize(), 0u);
    EXPECT_TRUE(opened().empty());

    play();
    key(VK_CONTROL, true);
    // The letter is tapped while VK_CONTROL is down, and in that combination it undoes instead of
    // filling.
    tap(gcKeyboardPlay::UNDO_LETTER);
    key(VK_CONTROL, false);
    EXPECT_EQ(process.historySize(), 0u);
    EXPECT_TRUE(opened().empty());

    tap(gcKeyboardPlay::UNDO_LETTER);  // without Ctrl: a one-cell fill where the frame is
    settle();
    EXPECT_EQ(process.historySize(), 1u);
    // The last drag left the focus on (1, 0) and undo did not move it, so that is the cell filled.
    EXPECT_EQ(opened(), (std::vector<gcCell>{{1, 0}}));
}

TEST_F(KeyboardPlayTest, EscapeDropsTheDragWithoutAMove) {
    focusOn({0, 1});
    key(gcKeyboardPlay::CROSS_KEY, true);
    arrows(VK_RIGHT, 2);
    // The drop key in the middle of a drag clears the selection and ends selecting at once, before
    // any key is released.
    key(gcKeyboardPlay::DROP_KEY, true);
    EXPECT_TRUE(selected().empty());
    EXPECT_FALSE(process.isSelecting());
    key(gcKeyboardPlay::DROP_KEY, false);
    // Releasing the tool key afterwards finds no drag to apply.
    key(gcKeyboardPlay::CROSS_KEY, false);
    settle();
    EXPECT_EQ(process.historySize(), 0u);
    // keyDown's return tells whether the keyboard play used the key; with no drag, the drop key
    // goes unused.
    EXPECT_FALSE(keyboard.keyDown(gcKeyboardPlay::DROP_KEY, true)) << "Escape without a drag is left to the game";
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhileTheLevelTakesNoInput) {
    focusOn({0, 0});
    key(gcKeyboardPlay::FILL_KEY, true);
    key(gcKeyboardPlay::FILL_KEY, false);
    settle();
    // A move made while input was allowed, as a baseline that the refused keys must not change.
    ASSERT_EQ(process.historySize(), 1u);

    inputAllowed = false;  // paused, input-locked or finished
    // These calls go to the keyboard play directly with input refused, so every key must be turned
    // down: no focus move, no drag and no undo.
    for (int code : {VK_RIGHT, gcKeyboardPlay::FILL_KEY, gcKeyboardPlay::CROSS_KEY, gcKeyboardPlay::UNDO_KEY})
        EXPECT_FALSE(keyboard.keyDown(code, false)) << code;
    EXPECT_EQ(focus(), gcCell(0, 0));
    EXPECT_FALSE(process.isSelecting());
    EXPECT_EQ(process.historySize(), 1u);

    // A drag the pause catches ends with the key's release, and opens nothing.
    inputAllowed = true;
    // This drag starts on (0, 0), which is already opened, and runs down column 0.
    key(gcKeyboardPlay::FILL_KEY, true);
    arrows(VK_DOWN, 3);
    inputAllowed = false;
    // The release arrives while input is refused, and apply then skips applySelection, so the
    // keyboard play alone must end the drag.
    key(gcKeyboardPlay::FILL_KEY, false);
    inputAllowed = true;
    settle();
    EXPECT_FALSE(process.isSelecting());
    EXPECT_EQ(process.historySize(), 1u);
    EXPECT_EQ(opened(), (std::vector<gcCell>{{0, 0}}));
}

TEST_F(KeyboardPlayTest, MouseAndKeysMix) {
    // Shows the highlight at (0, 0) without moving it.
    tap(VK_DOWN);
    ASSERT_TRUE(keyboard.highlightShown());
    pointAt({5, 3});
    EXPECT_FALSE(keyboard.highlightShown()) << "the mouse hides the highlight";
    // Once the mouse has hidden the highlight, the first arrow shows it on the pointer's cell
    // instead of moving down.
    tap(VK_DOWN);
    EXPECT_TRUE(keyboard.highlightShown());
    EXPECT_EQ(focus(), gcCell(5, 3)) << "it comes back under the pointer";
    EXPECT_TRUE(selected().empty()) << "no hover mark beside the frame";

    // A key drag the mouse carries on, and a mouse drag's release.
    key(gcKeyboardPlay::CROSS_KEY, true);
    // The key drag began at (5, 3); moving the pointer to (7, 3) extends that same selection along
    // the row.
    pointAt({7, 3});
    EXPECT_EQ(selected(), rowCells(3, 5, 7));
    key(gcKeyboardPlay::CROSS_KEY, false);
    settle();
    EXPECT_EQ(opened(), rowCells(3, 5, 7));
    EXPECT_EQ(wrongOpenings(), 1) << "(5, 3) is a picture cell, crossed";

    pointAt({0, 5});
    // A left-button drag from (0, 5); the arrow tapped during it must leave its selection alone.
    step({{Kind::ButtonDown, VK_LBUTTON, 0, 0, {}}});
    tap(VK_RIGHT);  // keys while the mouse drags do not take its selection over
    EXPECT_EQ(selected(), (std::vector<gcCell>{{0, 5}}));
    pointAt({1, 5});
    step({{Kind::ButtonUp, VK_LBUTTON, 0, 0, {}}});
    settle();
    // Two moves in all, and filling the picture cells (0, 5) and (1, 5) adds no wrong opening.
    EXPECT_EQ(process.historySize(), 2u);
    EXPECT_EQ(wrongOpenings(), 1);
}

TEST_F(KeyboardPlayTest, TheHighlightIsAFrameAroundTheFocusedCell) {
    // Draws go to a recording device so that the highlight's quads can be read back.
    KCRecordingDevice device;
    setGraphicsDevice(&device);
    keyboard.draw();
    device.flush();
    EXPECT_TRUE(device.batches().empty()) << "nothing before the keys are used";

    focusOn({3, 6});
    keyboard.draw();
    device.flush();
    ASSERT_FALSE(device.batches().empty());
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    bool coversCentre = false;
    const glm::vec3 centre = process.cellAt(3, 6)->center();
    for (const KS_RECORDED_BATCH& batch : device.batches()) {
        // Vertices are read as quads of four, with vertex 0 and vertex 2 taken as opposite
        // corners; the bounding box of all the quads is the frame's outline.
        for (std::size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
            const KS_VERTEX& a = batch.vertices[i];
            const KS_VERTEX& c = batch.vertices[i + 2];
            left = std::min(left, a.x), top = std::min(top, a.y);
            right = std::max(right, c.x), bottom = std::max(bottom, c.y);
            // A quad strictly containing the centre would be a filled mark over the cell.
            coversCentre = coversCentre || (a.x < centre.x && centre.x < c.x && a.y < centre.y && centre.y < c.y);
        }
    }
    // The device lives on the stack, so it is unset before it goes out of scope.
    setGraphicsDevice(nullptr);
    EXPECT_FALSE(coversCentre) << "a frame leaves the cell's content visible";
    EXPECT_NEAR((left + right) / 2.0f, centre.x, 0.5f);
    EXPECT_NEAR((top + bottom) / 2.0f, centre.y, 0.5f);
    // The fixture's cells are 20 pixels wide, so a width between 20 and 30 means a frame just
    // outside the cell.
    EXPECT_GT(right - left, 20.0f);
    EXPECT_LT(right - left, 30.0f);
}
