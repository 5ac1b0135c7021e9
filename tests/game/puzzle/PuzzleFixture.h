#pragma once
// A process loaded from a small picture, a recorder of the game events it
// raises, and helpers that let frames pass and play moves.

#include "game/app/gcGameEvents.h"
#include "game/puzzle/gcProcess.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace nonograms;

using gcCell = std::pair<int, int>;  // (col, row)

struct gcEventRecord {
    int event = 0;
    std::vector<gcCell> cells;  // the cell arguments
    int tool = 0;
    bool operator==(const gcEventRecord&) const = default;
};

class gcEventRecorder : public KAD::gListener {
public:
    gcEventRecorder();
    std::vector<gcEventRecord> records;
    std::vector<int> numbers() const;

private:
    template <int E>
    void onCell(gcElement* c) {
        records.push_back({E, {{c->col, c->row}}});
    }
    template <int E>
    void onCellTool(gcElement* c, GEElement::Type tool) {
        records.push_back({E, {{c->col, c->row}}, tool});
    }
    template <int E>
    void onCells(gcCellList list) {
        gcEventRecord record{E, {}};
        for (const gcElement* c : list) record.cells.emplace_back(c->col, c->row);
        records.push_back(record);
    }
    template <int E>
    void onNothing() {
        records.push_back({E, {}});
    }
};

class PuzzleTest : public ::testing::Test {
protected:
    PuzzleTest() { process.events().add(&recorder); }
    // 20-pixel cells in blocks of 5 with a 2-pixel gap, centred at (512, 384).
    void load(const gcPicture& picture, unsigned bonuses = 0);
    void run(int frames, float seconds = 0.25f);
    // Selects from one cell to another and applies with `tool`.
    bool move(gcCell from, gcCell to, GEElement::Type tool);
    // Opens each cell with its matching tool and lets the openings finish.
    void open(const std::vector<gcCell>& cells);
    std::vector<gcCell> cellsOf(gcCellSet set) const;

    gcProcess process;
    gcEventRecorder recorder;
};
