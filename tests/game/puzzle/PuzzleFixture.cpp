/*
 * Implements the puzzle test fixture: a recorder that turns each game event it hears into a
 * comparable record, and helpers that build a level from a text picture, advance frames and play
 * moves on the process. The fixture constructor adds the recorder to the process's events, so
 * everything played through these helpers is recorded in arrival order.
 */
#include "PuzzleFixture.h"

using namespace nonograms;

// Each handler is a template instance bound to its event number, so one record shape serves every
// event. Each closure type matches the arguments its event is raised with: one cell, a cell list,
// a cell with a tool, or nothing.
gcEventRecorder::gcEventRecorder() {
    using namespace gcGameEvent;
    registerHandler(CELL_OPENED_RIGHT,
                    KAD::Closure<void(gcElement*)>(this, &gcEventRecorder::onCell<CELL_OPENED_RIGHT>));
    registerHandler(CELL_OPENED_WRONG,
                    KAD::Closure<void(gcElement*)>(this, &gcEventRecorder::onCell<CELL_OPENED_WRONG>));
    registerHandler(MOVE_FINISHED_RIGHT,
                    KAD::Closure<void(gcCellList)>(this, &gcEventRecorder::onCells<MOVE_FINISHED_RIGHT>));
    registerHandler(MOVE_FINISHED_WRONG,
                    KAD::Closure<void(gcCellList)>(this, &gcEventRecorder::onCells<MOVE_FINISHED_WRONG>));
    registerHandler(MOVE_UNDONE, KAD::Closure<void(gcCellList)>(this, &gcEventRecorder::onCells<MOVE_UNDONE>));
    using CellTool = KAD::Closure<void(gcElement*, GEElement::Type)>;
    registerHandler(SELECTION_BEGINS, CellTool(this, &gcEventRecorder::onCellTool<SELECTION_BEGINS>));
    registerHandler(SELECTION_FIRST_CELL, CellTool(this, &gcEventRecorder::onCellTool<SELECTION_FIRST_CELL>));
    registerHandler(SELECTION_CHANGING, CellTool(this, &gcEventRecorder::onCellTool<SELECTION_CHANGING>));
    registerHandler(SELECTION_CHANGED, CellTool(this, &gcEventRecorder::onCellTool<SELECTION_CHANGED>));
    using Nothing = KAD::Closure<void()>;
    registerHandler(SELECTION_RESETTING, Nothing(this, &gcEventRecorder::onNothing<SELECTION_RESETTING>));
    registerHandler(SELECTION_RESET_CLEARED, Nothing(this, &gcEventRecorder::onNothing<SELECTION_RESET_CLEARED>));
    registerHandler(CURSOR_ENTERED_FIELD, Nothing(this, &gcEventRecorder::onNothing<CURSOR_ENTERED_FIELD>));
    registerHandler(CURSOR_LEFT_FIELD, Nothing(this, &gcEventRecorder::onNothing<CURSOR_LEFT_FIELD>));
}

// Keeps only the event numbers, in arrival order, for tests that check the sequence and not the
// cells.
std::vector<int> gcEventRecorder::numbers() const {
    std::vector<int> result;
    for (const gcEventRecord& r : records) result.push_back(r.event);
    return result;
}

void PuzzleTest::load(const gcPicture& picture, unsigned bonuses) {
    gcLevelFile level;
    level.layout.elSize = {20, 20};
    // Width is the length of the first row and height the number of rows; cell types are pushed
    // row by row, so every row is expected to be as long as the first.
    level.layout.grid = {static_cast<int>(picture[0].size()), static_cast<int>(picture.size())};
    level.layout.block = {5, 5};
    level.layout.shiftBlock = {-2, -2};
    level.layout.position = {512, 384};
    level.layout.bonuses = bonuses;
    level.layout.computeGeometry();
    for (const std::string& row : picture)
        for (char c : row) level.cellTypes.push_back(c == '#' ? GEElement::FILL : GEElement::CROSS);
    process.loadCells(level);
}

void PuzzleTest::run(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) process.update(seconds);
}

bool PuzzleTest::move(gcCell from, gcCell to, GEElement::Type tool) {
    process.beginSelectionAt(tool, from.first, from.second, false);
    process.extendSelectionTo(tool, to.first, to.second, false);
    return process.applySelection(tool, false);
}

void PuzzleTest::open(const std::vector<gcCell>& cells) {
    for (gcCell c : cells) {
        const gcElement* cell = process.cellAt(c.first, c.second);
        // Each cell gets its own type as the tool, which is the matching one, and its own one-cell
        // move.
        move(c, c, cell->type);
    }
    // One frame is enough when the process has a zero open delay, since a move's first cell opens
    // on the next update.
    run(1);
}

std::vector<gcCell> PuzzleTest::cellsOf(gcCellSet set) const {
    std::vector<gcCell> result;
    // Pairs come out in the set's own order, so tests can compare selection order.
    for (const gcElement* c : process.cells(set)) result.emplace_back(c->col, c->row);
    return result;
}
