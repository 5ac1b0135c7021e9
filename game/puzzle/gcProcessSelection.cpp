// The selection of gcProcess: a straight run of cells from the cell first
// pressed toward the cursor, along its row or its column.

#include "game/app/gcGameEvents.h"
#include "game/puzzle/gcProcess.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KS_INPUT.h"

#include <cstdlib>

namespace nonograms {

namespace {

// Gives -1, 0 or 1, so lineCells steps one cell at a time along the chosen axis.
int sign(int v) { return (v > 0) - (v < 0); }

// Null both when there is no input state and when the cursor lies outside the grid.
gcElement* cellUnderCursor(const gcProcess& process) {
    const KAD::KS_INPUT* input = KAD::inputState();
    return input != nullptr ? process.cellUnderPoint(input->mouseX, input->mouseY) : nullptr;
}

}  // namespace

bool gcProcess::beginSelection(GEElement::Type tool) {
    gcElement* cell = cellUnderCursor(*this);
    return cell != nullptr && beginSelectionAt(tool, cell->col, cell->row, false);
}

// A blocked cell is refused unless `force`. The set is emptied before SELECTION_BEGINS and the
// cell is added before SELECTION_FIRST_CELL, so listeners see the selection before and after it
// starts.
bool gcProcess::beginSelectionAt(GEElement::Type tool, int col, int row, bool force) {
    gcElement* cell = cellAt(col, row);
    if (cell == nullptr || (cell->blocked && !force)) return false;
    sets_[CELLS_SELECTED].clear();
    notifySelection(gcGameEvent::SELECTION_BEGINS, cell, tool);
    selecting_ = true;
    currentTool_ = tool;
    sets_[CELLS_SELECTED].push_back(cell);
    notifySelection(gcGameEvent::SELECTION_FIRST_CELL, cell, tool);
    return true;
}

// Off the grid while not dragging, the lone hover cell is dropped; during a drag the selection
// stays as it was.
void gcProcess::extendSelection(GEElement::Type tool) {
    if (gcElement* cell = cellUnderCursor(*this))
        extendSelectionTo(tool, cell->col, cell->row, false);
    else if (!selecting_)
        sets_[CELLS_SELECTED].clear();
}

bool gcProcess::extendSelectionTo(GEElement::Type tool, int col, int row, bool force) {
    gcCellList& selected = sets_[CELLS_SELECTED];
    // Staying on the cell that already ends the selection raises no events.
    if (!selected.empty() && selected.back()->col == col && selected.back()->row == row) return false;
    gcElement* cell = cellAt(col, row);
    if (cell == nullptr || (cell->blocked && !force)) return false;
    if (!selecting_) selected.clear();
    // While dragging, the run is rebuilt from the first cell. Otherwise the selection becomes the
    // single hovered cell.
    gcCellList line = selecting_ && !selected.empty()
                          ? lineCells({selected.front()->col, selected.front()->row}, {col, row})
                          : gcCellList{cell};
    if (line.empty()) return false;
    // CHANGING is raised before the set is replaced and CHANGED after, both with the run's end
    // cell.
    notifySelection(gcGameEvent::SELECTION_CHANGING, line.back(), tool);
    currentTool_ = tool;
    selected = std::move(line);
    notifySelection(gcGameEvent::SELECTION_CHANGED, selected.back(), tool);
    return true;
}

// The larger axis wins, and ties go to the row. From (2,3) to (5,4): delta (3,1) gives step (1,0)
// and `to` (5,3), so the run is (2,3),(3,3),(4,3),(5,3). When from equals to, the step is zero and
// the loop runs once.
gcCellList gcProcess::lineCells(glm::ivec2 from, glm::ivec2 to) const {
    const glm::ivec2 delta = to - from;
    glm::ivec2 step{0};
    if (delta != glm::ivec2(0)) {
        if (std::abs(delta.x) >= std::abs(delta.y)) {
            step = {sign(delta.x), 0};
            to.y = from.y;
        } else {
            step = {0, sign(delta.y)};
            to.x = from.x;
        }
    }
    gcCellList cells;
    for (glm::ivec2 p = from;; p += step) {
        if (gcElement* cell = cellAt(p.x, p.y)) cells.push_back(cell);
        if (p == to) break;
    }
    return cells;
}

bool gcProcess::applySelection(GEElement::Type tool, bool force) {
    gcCellList& selected = sets_[CELLS_SELECTED];
    // Only the first cell's block is checked. The move opens after openDelay_.
    if (!selecting_ || selected.empty() || (selected.front()->blocked && !force)) return false;
    pushMove(selected, tool, openDelay_);
    selected.clear();
    selecting_ = false;
    return true;
}

bool gcProcess::resetSelection(bool loud) {
    gcCellList& selected = sets_[CELLS_SELECTED];
    if (selected.empty()) return false;
    // Only a loud reset is refused on a blocked first cell and raises events. The quiet one clears
    // silently.
    if (loud) {
        if (selected.front()->blocked) return false;
        events_.notifyAll(gcGameEvent::SELECTION_RESETTING);
    }
    selected.clear();
    selecting_ = false;
    if (loud) events_.notifyAll(gcGameEvent::SELECTION_RESET_CLEARED);
    return true;
}

bool gcProcess::trackPointer(int x, int y) {
    const glm::vec2 low = layout_.gridOrigin;
    const glm::vec2 high = low + glm::vec2(layout_.fieldSize);
    // Both edges count as over the field. The events are raised only when the state flips.
    const bool over = static_cast<float>(x) >= low.x && static_cast<float>(x) <= high.x &&
                      static_cast<float>(y) >= low.y && static_cast<float>(y) <= high.y;
    if (over != pointerOverField_) {
        pointerOverField_ = over;
        events_.notifyAll(over ? gcGameEvent::CURSOR_ENTERED_FIELD : gcGameEvent::CURSOR_LEFT_FIELD);
    }
    return over;
}

}  // namespace nonograms
