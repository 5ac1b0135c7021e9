// Listeners of the play scene and the tutorial reset the field, load another
// level or undo from inside the very reports of a move. The process must
// come out of that in a consistent state, with nothing freed under the code
// that is still raising.

#include "PlayScript.h"
#include "PuzzleFixture.h"

#include <functional>

using namespace nonograms;
using namespace nonograms::gcGameEvent;

namespace {

const gcPicture kFirst = {"###.#", "....."};
const gcPicture kSecond = {"#.#", ".#.", "#.#"};

// Runs an action from inside its handler of one event, at that event's
// first arrival after being armed.
class Interrupter : public KAD::gListener {
public:
    Interrupter() {
        using Cell = KAD::Closure<void(gcElement*)>;
        using Cells = KAD::Closure<void(gcCellList)>;
        registerHandler(CELL_OPENED_RIGHT, Cell(this, &Interrupter::onCell<CELL_OPENED_RIGHT>));
        registerHandler(CELL_OPENED_WRONG, Cell(this, &Interrupter::onCell<CELL_OPENED_WRONG>));
        registerHandler(MOVE_FINISHED_RIGHT, Cells(this, &Interrupter::onCells<MOVE_FINISHED_RIGHT>));
        registerHandler(MOVE_FINISHED_WRONG, Cells(this, &Interrupter::onCells<MOVE_FINISHED_WRONG>));
    }
    void arm(int event, std::function<void()> action) {
        event_ = event;
        action_ = std::move(action);
    }

private:
    template <int E>
    void onCell(gcElement*) {
        fire(E);
    }
    template <int E>
    void onCells(gcCellList) {
        fire(E);
    }
    void fire(int event) {
        if (event != event_ || !action_) return;
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        action();
    }

    int event_ = -1;
    std::function<void()> action_;
};

class ReentrancyTest : public PuzzleTest {
protected:
    ReentrancyTest() {
        load(kFirst);
        process.setOpenDelay(0.5f);
        // After the interrupter, so it sees what the rest of a notification hands on.
        process.events().add(&interrupter);
        process.events().add(&later);
    }

    void expectConsistent() const { EXPECT_EQ(gcPlayScript::check(process), ""); }
    void expectAllClosed() const {
        for (const gcElement* cell : process.cells(CELLS_ALL)) {
            EXPECT_FALSE(cell->opened) << cell->col << " " << cell->row;
            EXPECT_FALSE(cell->isPending()) << cell->col << " " << cell->row;
        }
    }
    // A whole move on the loaded level still opens and reports as it should.
    void expectPlayable(gcCell from, gcCell to) {
        recorder.records.clear();
        ASSERT_TRUE(move(from, to, GEElement::FILL));
        run(10);
        ASSERT_FALSE(recorder.records.empty());
        EXPECT_EQ(recorder.records.back().event, MOVE_FINISHED_RIGHT);
        expectConsistent();
    }

    Interrupter interrupter;
    gcEventRecorder later;
};

}  // namespace

// Row 0 of the first level is "###.#": filling (0, 0)..(3, 0) reports three
// right cells, one wrong cell and a wrong move.
TEST_F(ReentrancyTest, AResetFromACellReportEndsTheMoveWithoutAnotherReport) {
    const struct {
        int event;
        std::vector<int> heard;  // by the listener registered before the interrupter
    } cases[] = {
        {CELL_OPENED_RIGHT, {CELL_OPENED_RIGHT}},
        {CELL_OPENED_WRONG, {CELL_OPENED_RIGHT, CELL_OPENED_RIGHT, CELL_OPENED_RIGHT, CELL_OPENED_WRONG}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        load(kFirst);
        interrupter.arm(c.event, [this] { process.resetField(); });
        ASSERT_TRUE(move({0, 0}, {3, 0}, GEElement::FILL));
        recorder.records.clear();
        run(10);
        EXPECT_EQ(recorder.numbers(), c.heard);
        EXPECT_TRUE(process.cells(CELLS_ALL).empty());
        EXPECT_EQ(process.historySize(), 0U);
        EXPECT_EQ(process.progress(), 0.0f);
    }
}

TEST_F(ReentrancyTest, AReloadFromACellReportLeavesTheNewLevelClosedAndPlayable) {
    for (int event : {CELL_OPENED_RIGHT, CELL_OPENED_WRONG}) {
        SCOPED_TRACE(event);
        load(kFirst);
        interrupter.arm(event, [this] { load(kSecond); });
        ASSERT_TRUE(move({0, 0}, {3, 0}, GEElement::FILL));
        run(10);
        ASSERT_EQ(process.cells(CELLS_ALL).size(), 9U);
        expectAllClosed();
        EXPECT_EQ(process.historySize(), 0U);
        expectConsistent();
        expectPlayable({0, 0}, {0, 0});
    }
}

// The listeners after the one that reloads still get the finished move's
// cells, and the move of the old level leaves nothing behind.
TEST_F(ReentrancyTest, AReloadFromTheEndOfAMoveStillHandsTheMoveOnAndStartsClean) {
    const struct {
        int event;
        gcCell last;
    } cases[] = {{MOVE_FINISHED_RIGHT, {2, 0}}, {MOVE_FINISHED_WRONG, {3, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        load(kFirst);
        later.records.clear();
        interrupter.arm(c.event, [this] { load(kSecond); });
        ASSERT_TRUE(move({0, 0}, c.last, GEElement::FILL));
        run(10);
        ASSERT_FALSE(later.records.empty());
        EXPECT_EQ(later.records.back().event, c.event);
        EXPECT_EQ(later.records.back().cells.back(), c.last);
        EXPECT_EQ(later.records.back().cells.size(), static_cast<std::size_t>(c.last.first + 1));
        ASSERT_EQ(process.cells(CELLS_ALL).size(), 9U);
        expectAllClosed();
        expectConsistent();
        expectPlayable({1, 1}, {1, 1});
    }
}

// The undo runs inside the report, so a listener after the one that undoes
// hears the undo first and the finished move after it, with its cells intact.
TEST_F(ReentrancyTest, AnUndoFromTheEndOfAMoveUndoesThatMove) {
    for (int event : {MOVE_FINISHED_RIGHT, MOVE_FINISHED_WRONG}) {
        SCOPED_TRACE(event);
        load(kFirst);
        recorder.records.clear();
        later.records.clear();
        interrupter.arm(event, [this] { process.undoCommand(); });
        const gcCell last = event == MOVE_FINISHED_RIGHT ? gcCell{2, 0} : gcCell{3, 0};
        ASSERT_TRUE(move({0, 0}, last, GEElement::FILL));
        run(10);
        ASSERT_GE(recorder.records.size(), 2U);
        const gcEventRecord& finished = recorder.records[recorder.records.size() - 2];
        EXPECT_EQ(finished.event, event);
        EXPECT_EQ(finished.cells.back(), last);
        EXPECT_EQ(recorder.records.back(), (gcEventRecord{MOVE_UNDONE, finished.cells}));
        ASSERT_GE(later.records.size(), 2U);
        EXPECT_EQ(later.records.back(), finished);
        EXPECT_EQ(later.records[later.records.size() - 2], recorder.records.back());
        EXPECT_EQ(process.historySize(), 0U);
        expectAllClosed();
        expectConsistent();
    }
}

// The move still opening cannot be undone; the finished one before it is.
TEST_F(ReentrancyTest, AnUndoFromACellReportUndoesTheFinishedMoveBefore) {
    ASSERT_TRUE(move({0, 1}, {1, 1}, GEElement::CROSS));
    run(4);
    interrupter.arm(CELL_OPENED_RIGHT, [this] { process.undoCommand(); });
    ASSERT_TRUE(move({0, 0}, {2, 0}, GEElement::FILL));
    recorder.records.clear();
    run(10);
    EXPECT_EQ(recorder.numbers(), (std::vector<int>{CELL_OPENED_RIGHT, MOVE_UNDONE, CELL_OPENED_RIGHT,
                                                    CELL_OPENED_RIGHT, MOVE_FINISHED_RIGHT}));
    EXPECT_FALSE(process.cellAt(0, 1)->opened);
    EXPECT_TRUE(process.cellAt(2, 0)->opened);
    EXPECT_EQ(process.historySize(), 1U);
    expectConsistent();
}

// The tutorial resets or reloads when its scripted move is done, and may
// start the next one on the new level.
TEST_F(ReentrancyTest, AScriptedMoveWhoseCompletionResetsOrReloads) {
    enum class Then { RESET, RELOAD, RELOAD_AND_PLAY_ON };
    for (Then then : {Then::RESET, Then::RELOAD, Then::RELOAD_AND_PLAY_ON}) {
        SCOPED_TRACE(static_cast<int>(then));
        load(kFirst);
        auto scripted = std::make_unique<gcScriptedMove>(process, gcScriptedMove::Path{{0, 0}, {2, 0}, 0.5f, 0.0f},
                                                         GEElement::FILL, true);
        scripted->setOnFinished([this, then] {
            if (then == Then::RESET) {
                process.resetField();
                return;
            }
            load(kSecond);
            if (then == Then::RELOAD_AND_PLAY_ON)
                process.startScriptedMove(std::make_unique<gcScriptedMove>(
                    process, gcScriptedMove::Path{{0, 0}, {0, 2}, 0.5f, 0.0f}, GEElement::FILL, true));
        });
        process.startScriptedMove(std::move(scripted));
        run(6);
        EXPECT_EQ(process.historySize(), 0U);
        expectConsistent();
        run(20);
        if (then == Then::RESET) {
            EXPECT_TRUE(process.cells(CELLS_ALL).empty());
            continue;
        }
        EXPECT_EQ(process.cellAt(0, 0)->opened, then == Then::RELOAD_AND_PLAY_ON);
        EXPECT_EQ(process.cellAt(0, 2)->opened, then == Then::RELOAD_AND_PLAY_ON);
        EXPECT_FALSE(process.cellAt(2, 0)->opened);
        expectConsistent();
    }
}
