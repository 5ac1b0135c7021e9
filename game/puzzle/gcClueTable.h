#pragma once
// The clue numbers of every row and column, computed from the cells, and
// their crossing out: a clue is crossed once its run is open and the clues
// around it tell which run it is; undo uncrosses the clues whose run lost a
// cell. Listens to the cell and move events of the process.

#include "engine/core/gListener.h"
#include "engine/graphics/G_ANIMATION.h"
#include "game/puzzle/gcElement.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace nonograms {

struct gcClue {
    gcClue(glm::ivec2 first, glm::ivec2 last, int length) : start(first), end(last), value(length) {}

    glm::ivec2 start{0};         // first cell of the run (col, row)
    glm::ivec2 end{0};           // last cell of the run
    int value = 0;               // run length; 0 for the clue of an empty line
    KAD::G_ANIMATION crossMark;  // drawn over the number while crossed
    bool crossed = false;

    // Crossing starts the mark from its first frame; a crossed clue stays as it is.
    void cross();
    void uncross();
};

using gcClueList = std::vector<gcClue*>;

class gcClueTable : public KAD::gListener {
public:
    gcClueTable();

    // `all` is the row-major cell set; it must outlive the clues.
    void buildClues(const gcCellList& all, int cols, int rows);
    void clear();
    void crossCheck(int row, int col);
    void uncrossOnUndo(const gcCellList& cells);

    const std::vector<gcClueList>& rowClues() const { return rowClues_; }
    const std::vector<gcClueList>& columnClues() const { return columnClues_; }

private:
    class Line;

    void buildLine(const Line& line, gcClueList& clues);
    bool crossByRules(const Line& line, gcClueList& clues);
    void cellOpened(gcElement* cell) { crossCheck(cell->row, cell->col); }
    void moveUndone(gcCellList cells) { uncrossOnUndo(cells); }

    std::vector<std::unique_ptr<gcClue>> owned_;
    std::vector<gcClueList> rowClues_;
    std::vector<gcClueList> columnClues_;
    const gcCellList* all_ = nullptr;
    int cols_ = 0;
    int rows_ = 0;
};

}  // namespace nonograms
