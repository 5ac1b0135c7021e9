#pragma once
// One move: opens its cells one after another, `delay` seconds apart, with
// one tool, and reports each opening and the end of the move as game events
// to the process's listeners. Undo closes the cells again.

#include "engine/core/KCListenerList.h"
#include "engine/core/KICommandBase.h"
#include "game/puzzle/gcElement.h"

namespace nonograms {

class gcCommand_Open : public KAD::KICommandBase {
public:
    gcCommand_Open(KAD::KCListenerList& events, gcCellList cells, GEElement::Type tool, float delay);
    ~gcCommand_Open() override;

    // Schedules the closed cells that are not pending; skipped cells leave no gap.
    bool execute() override;
    void revert() override;
    bool isComplete() const override { return openedCount_ == static_cast<int>(cells_.size()); }

    const gcCellList& cells() const { return cells_; }

private:
    void cellOpened(gcElement* cell, bool correct);

    KAD::KCListenerList& events_;
    gcCellList cells_;
    GEElement::Type tool_;
    float delay_;
    bool allCorrect_ = true;
    int openedCount_ = 0;
};

}  // namespace nonograms
