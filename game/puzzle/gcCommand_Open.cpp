#include "game/puzzle/gcCommand_Open.h"

#include "game/app/gcGameEvents.h"

#include <algorithm>

namespace nonograms {

gcCommand_Open::gcCommand_Open(KAD::KCListenerList& events, gcCellList cells, GEElement::Type tool, float delay)
    : KICommandBase("open"), events_(events), cells_(std::move(cells)), tool_(tool), delay_(delay) {}

// A move that is dropped while its cells still wait must not be called back.
gcCommand_Open::~gcCommand_Open() {
    for (gcElement* cell : cells_) {
        if (cell->onOpened.object() == this) cell->detach();
    }
}

bool gcCommand_Open::execute() {
    float wait = 0.0f;
    std::erase_if(cells_, [&](gcElement* cell) {
        if (cell->opened || cell->isPending()) return true;
        cell->onOpened = KAD::Closure<void(gcElement*, bool)>(this, &gcCommand_Open::cellOpened);
        cell->correct = cell->type == tool_;
        cell->scheduleOpening(wait);
        wait += delay_;
        return false;
    });
    return !cells_.empty();
}

void gcCommand_Open::cellOpened(gcElement* cell, bool correct) {
    if (correct) {
        events_.notifyAll(gcGameEvent::CELL_OPENED_RIGHT, cell);
    } else {
        allCorrect_ = false;
        events_.notifyAll(gcGameEvent::CELL_OPENED_WRONG, cell);
    }
    // A listener that reset the field or loaded a level detached the cells:
    // this move belongs to a level that is gone and reports nothing more.
    if (cell->onOpened.object() != this) return;
    ++openedCount_;
    if (isComplete())
        events_.notifyAll(allCorrect_ ? gcGameEvent::MOVE_FINISHED_RIGHT : gcGameEvent::MOVE_FINISHED_WRONG, cells_);
}

void gcCommand_Open::revert() {
    for (gcElement* cell : cells_) cell->opened = false;
    events_.notifyAll(gcGameEvent::MOVE_UNDONE, cells_);
}

}  // namespace nonograms
