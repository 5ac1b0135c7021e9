#pragma once
// Plays bytes as a small level and a run of player actions, checking after
// every action what must always hold of the cells, their sets and the
// clues. Shared by the fuzz target and a seeded test; header-only so the
// fuzz build can take it without the test programs.
//
// Bytes: width and height (1..12 each), one bit per cell (set: picture cell),
// then actions of four bytes: a move from one cell towards another with the
// fill or the cross tool, an undo, an update of up to 0.14 s, or a hint.

#include "game/puzzle/gcProcess.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace nonograms;

namespace gcPlayScript {

// True when the clue's stretch, start..end, is resolved: its picture cells
// are open, or without any, all its cells. Written apart from the clue
// table's own rule, so that each checks the other.
inline bool resolved(const gcProcess& process, const gcClue& clue) {
    bool anyPicture = false, picturesOpen = true, allOpen = true;
    for (int row = clue.start.y; row <= clue.end.y; ++row) {
        for (int col = clue.start.x; col <= clue.end.x; ++col) {
            const gcElement* c = process.cellAt(col, row);
            anyPicture = anyPicture || c->type == GEElement::FILL;
            picturesOpen = picturesOpen && (c->type != GEElement::FILL || c->opened);
            allOpen = allOpen && c->opened;
        }
    }
    return anyPicture ? picturesOpen : allOpen;
}

// Empty while everything holds, otherwise the rule that broke.
inline std::string check(const gcProcess& process) {
    for (const auto* lines : {&process.clues().rowClues(), &process.clues().columnClues()}) {
        for (const gcClueList& line : *lines) {
            for (const gcClue* clue : line) {
                if (clue->crossed && !resolved(process, *clue)) return "a crossed clue's run is not open";
            }
        }
    }
    const gcCellList& opened = process.cells(CELLS_FILLED_AND_OPENED);
    const gcCellList& filled = process.cells(CELLS_FILLED);
    const auto openPictures = std::count_if(filled.begin(), filled.end(), [](const gcElement* c) { return c->opened; });
    if (static_cast<std::size_t>(openPictures) != opened.size())
        return "\"filled_and_opened\" does not match the open picture cells";
    for (const gcElement* c : opened) {
        if (!c->opened || c->type != GEElement::FILL || std::count(opened.begin(), opened.end(), c) != 1)
            return "\"filled_and_opened\" holds a closed, empty or repeated cell";
    }
    const float progress = process.progress();
    if (progress < 0.0f || progress > 1.0f) return "progress outside 0..1";
    return {};
}

// Once every cell is open, every clue is crossed and the progress is 1.
inline std::string checkSolved(const gcProcess& process) {
    for (const auto* lines : {&process.clues().rowClues(), &process.clues().columnClues()}) {
        for (const gcClueList& line : *lines) {
            for (const gcClue* clue : line) {
                if (!clue->crossed) return "a clue stays uncrossed on a finished field";
            }
        }
    }
    return process.progress() == 1.0f ? std::string() : "progress is not 1 on a finished field";
}

inline void settle(gcProcess& process) {
    for (int i = 0; i < 400; ++i) process.update(0.05f);
}

inline std::string play(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return {};
    const int width = 1 + data[0] % 12, height = 1 + data[1] % 12;
    const std::size_t cellBytes = static_cast<std::size_t>(width * height + 7) / 8;
    gcLevelFile level;
    level.layout.elSize = {20, 20};
    level.layout.grid = {width, height};
    level.layout.block = {5, 5};
    level.layout.shiftBlock = {-2, -2};
    level.layout.position = {512, 384};
    level.layout.bonuses = 1;
    level.layout.computeGeometry();
    for (int i = 0; i < width * height; ++i) {
        const std::size_t at = 2 + static_cast<std::size_t>(i / 8);
        const bool picture = at < size && (data[at] >> (i % 8) & 1) != 0;
        level.cellTypes.push_back(picture || i == 0 ? GEElement::FILL : GEElement::CROSS);
    }
    gcProcess process;
    process.setRandomSeed(1);
    process.setOpenDelay(0.05f);
    process.loadCells(level);
    process.chooseBonuses();
    for (std::size_t at = 2 + cellBytes; at + 4 <= size; at += 4) {
        const std::uint8_t* a = data + at;
        const auto tool = (a[0] >> 2 & 1) != 0 ? GEElement::CROSS : GEElement::FILL;
        const int col = a[1] % width, row = a[2] % height;
        switch (a[0] & 3) {
            case 0:
                process.beginSelectionAt(tool, col, row, false);
                process.extendSelectionTo(tool, a[3] % width, a[3] / 16 % height, false);
                process.applySelection(tool, false);
                break;
            case 1:
                process.undoCommand();
                break;
            case 2:
                process.update(0.02f * static_cast<float>(a[1] % 8));
                break;
            default:
                process.openByHint(col, row);
                break;
        }
        if (std::string broken = check(process); !broken.empty()) return broken;
    }
    settle(process);
    for (gcElement* cell : process.cells(CELLS_ALL)) {
        process.beginSelectionAt(cell->type, cell->col, cell->row, true);
        process.applySelection(cell->type, true);
    }
    settle(process);
    if (std::string broken = check(process); !broken.empty()) return broken;
    return checkSolved(process);
}

}  // namespace gcPlayScript
