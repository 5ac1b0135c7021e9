/*
 * Builds the clue numbers of each row and column from the cells' types and crosses them out as
 * cells open. buildClues keeps only the address of the caller's cell list, so that list must
 * outlive the table until the next build or clear. Line views one row or column of that list by
 * index. crossCheck applies the rules to one cell's row and column until nothing more is crossed;
 * uncrossOnUndo clears the crosses on clues that span an undone cell.
 */
#include "game/puzzle/gcClueTable.h"

#include "game/app/gcGameEvents.h"

#include <algorithm>

namespace nonograms {

// One row or column seen as a line of cells, with positions along it.
class gcClueTable::Line {
public:
    Line(const gcClueTable& table, bool isRow, int index) : table_(table), isRow_(isRow), index_(index) {}

    int length() const { return isRow_ ? table_.cols_ : table_.rows_; }
    gcElement* cell(int i) const {
        // Cells are stored row by row: with 5 columns, cell 3 of row 2 is index 13, and cell 3 of
        // column 2 is index 17.
        return (*table_.all_)[isRow_ ? i + index_ * table_.cols_ : index_ + i * table_.cols_];
    }
    // Positions are (x, y) = (column, row), so along picks the coordinate that runs down the line.
    glm::ivec2 position(int i) const { return isRow_ ? glm::ivec2(i, index_) : glm::ivec2(index_, i); }
    int along(glm::ivec2 p) const { return isRow_ ? p.x : p.y; }

    // With picture cells in the stretch, true when all of them are open;
    // without, true when every cell is open.
    bool resolved(int from, int to) const {
        bool anyPicture = false;
        bool picturesOpen = true;
        bool allOpen = true;
        for (int i = from; i <= to; ++i) {
            const gcElement* c = cell(i);
            anyPicture = anyPicture || c->type == GEElement::FILL;
            picturesOpen = picturesOpen && (c->type != GEElement::FILL || c->opened);
            allOpen = allOpen && c->opened;
        }
        // FILL cells are the picture cells. A stretch holding a closed non-picture cell is still
        // resolved once its pictures are open.
        return anyPicture ? picturesOpen : allOpen;
    }

    // The longest run that could still be placed in the stretch, keeping one
    // cell of distance from open picture cells.
    int freeRun(int from, int to) const {
        int k = 0;
        int m = 0;
        for (int i = from; i <= to; ++i) {
            const gcElement* c = cell(i);
            if (!c->opened) {
                // A closed cell lengthens the current run. An open picture cell ends the run one
                // short, for the gap the run must keep from it, and restarts it at -1 for the gap
                // on its other side. Any other open cell ends the run with no gap. For example,
                // closed×3, open FILL, closed×2 gives m = 2 and k = 1, so 2.
                ++k;
            } else if (c->type == GEElement::FILL) {
                m = std::max(m, k - 1);
                k = -1;
            } else {
                m = std::max(m, k);
                k = 0;
            }
        }
        return std::max(m, k);
    }

    // False when the run could also be another clue of its length on either side.
    bool placementClear(const gcClue& q) const {
        // The stretches on either side start two cells away from the run, leaving one gap cell
        // between.
        const int after = along(q.end) + 2;
        const int before = along(q.start) - 2;
        const bool fitsAfter = after <= length() - 1 && freeRun(after, length() - 1) >= q.value;
        const bool fitsBefore = before >= 0 && freeRun(0, before) >= q.value;
        // The placement is refused only when both sides have room; room on one side alone still
        // counts as clear.
        return !(fitsAfter && fitsBefore);
    }

private:
    const gcClueTable& table_;
    bool isRow_;
    int index_;
};

void gcClue::cross() {
    // A second cross does not restart the mark's animation.
    if (crossed) return;
    crossed = true;
    crossMark.start();
}

void gcClue::uncross() {
    crossed = false;
    crossMark.playing = false;
}

gcClueTable::gcClueTable() {
    // A right and a wrong opening both go to cellOpened.
    registerHandler(gcGameEvent::CELL_OPENED_RIGHT, KAD::Closure<void(gcElement*)>(this, &gcClueTable::cellOpened));
    registerHandler(gcGameEvent::CELL_OPENED_WRONG, KAD::Closure<void(gcElement*)>(this, &gcClueTable::cellOpened));
    registerHandler(gcGameEvent::MOVE_UNDONE, KAD::Closure<void(gcCellList)>(this, &gcClueTable::moveUndone));
}

void gcClueTable::clear() {
    // owned_ holds the clues; the row and column lists only point into it, so all three are
    // emptied together.
    owned_.clear();
    rowClues_.clear();
    columnClues_.clear();
    all_ = nullptr;
    cols_ = rows_ = 0;
}

void gcClueTable::buildClues(const gcCellList& all, int cols, int rows) {
    clear();
    all_ = &all;
    cols_ = cols;
    rows_ = rows;
    rowClues_.resize(rows);
    columnClues_.resize(cols);
    for (int r = 0; r < rows; ++r) buildLine(Line(*this, true, r), rowClues_[r]);
    for (int c = 0; c < cols; ++c) buildLine(Line(*this, false, c), columnClues_[c]);
}

void gcClueTable::buildLine(const Line& line, gcClueList& clues) {
    bool gap = true;
    for (int i = 0; i < line.length(); ++i) {
        if (line.cell(i)->type != GEElement::FILL) {
            gap = true;
        } else if (gap) {
            // Each run of FILL cells becomes one clue spanning its first to last position; e.g.
            // FILL FILL empty FILL in row 0 gives 2 at x 0..1 and 1 at x 3.
            owned_.push_back(std::make_unique<gcClue>(line.position(i), line.position(i), 1));
            clues.push_back(owned_.back().get());
            gap = false;
        } else {
            clues.back()->value += 1;
            clues.back()->end = line.position(i);
        }
    }
    if (clues.empty()) {
        // A line without picture cells gets one clue of 0 spanning the whole line, so every line
        // holds at least one clue.
        owned_.push_back(std::make_unique<gcClue>(line.position(0), line.position(line.length() - 1), 0));
        clues.push_back(owned_.back().get());
    }
}

void gcClueTable::crossCheck(int row, int col) {
    // It does nothing before a build or for a position outside the grid.
    if (all_ == nullptr || row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    bool crossedAny = true;
    // Crossing one clue can let a neighbouring clue pass the crossed-neighbour rule, so the rules
    // run again until a pass over both lines crosses nothing.
    while (crossedAny) {
        crossedAny = crossByRules(Line(*this, true, row), rowClues_[row]);
        // The column call comes first in the ||, so it runs even when the row already crossed
        // something.
        crossedAny = crossByRules(Line(*this, false, col), columnClues_[col]) || crossedAny;
    }
}

// Crosses the whole line when it is resolved; otherwise the clues the rules
// identify. True when a rule crossed a clue.
bool gcClueTable::crossByRules(const Line& line, gcClueList& clues) {
    if (line.resolved(0, line.length() - 1)) {
        for (gcClue* q : clues) q->cross();
        // Returning false means a resolved line by itself never keeps crossCheck's loop going.
        return false;
    }
    const int n = static_cast<int>(clues.size());
    int largest = 0;
    for (const gcClue* q : clues) largest = std::max(largest, q->value);
    const auto largestCount =
        std::count_if(clues.begin(), clues.end(), [&](const gcClue* q) { return q->value == largest; });
    bool crossedAny = false;
    for (int i = 0; i < n; ++i) {
        gcClue& q = *clues[i];
        // A clue is weighed only once the cells it spanned when built are resolved.
        if (q.crossed || !line.resolved(line.along(q.start), line.along(q.end))) continue;
        const bool b = line.placementClear(q);
        const gcClue* prev = i > 0 ? clues[i - 1] : nullptr;
        const gcClue* next = i < n - 1 ? clues[i + 1] : nullptr;
        const bool uniqueMaximum = n == 1 || (q.value == largest && largestCount == 1);
        // For clues 1 3 1 with the 3's cells open, the 3 is the unique maximum and is crossed. In
        // the same pass the last 1 sees a crossed neighbour before it and is crossed if resolved;
        // the first 1 is reached in the next pass.
        if (uniqueMaximum || (!prev && b) || (!next && b) || (prev && prev->crossed) || (next && next->crossed) ||
            (prev && prev->value < q.value && b) || (next && next->value < q.value && b)) {
            q.cross();
            crossedAny = true;
        }
    }
    return crossedAny;
}

void gcClueTable::uncrossOnUndo(const gcCellList& cells) {
    auto contains = [](const gcClue* q, const gcElement* cell) {
        // A clue lies on one row or column, so this box test means the cell lies on the clue's
        // line between its ends.
        return cell->col >= q->start.x && cell->col <= q->end.x && cell->row >= q->start.y && cell->row <= q->end.y;
    };
    for (const gcElement* cell : cells) {
        if (cell->row < 0 || cell->row >= rows_ || cell->col < 0 || cell->col >= cols_) continue;
        // Each undone cell is checked against the clues of both its row and its column.
        for (const gcClueList* lines : {&rowClues_[cell->row], &columnClues_[cell->col]}) {
            for (gcClue* q : *lines) {
                if (q->crossed && contains(q, cell)) q->uncross();
            }
        }
    }
}

}  // namespace nonograms
