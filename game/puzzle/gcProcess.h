#pragma once
// The puzzle of the play scene: the cells of the loaded level and their sets,
// lookup by grid position and by screen point, bonus cells, the clue table,
// the selection the player drags along a row or column, the moves that open
// cells and their undo history. It raises the game events of cells,
// selections and moves to the listeners registered with it, and listens to
// them itself. Its listeners may reset the field, load a level or undo from
// inside those events: what that removes is kept alive until the outermost
// update or undo returns, so the code still raising never runs on freed
// cells or moves.

#include "engine/bots/KCBot.h"
#include "engine/core/KCCommandQueue.h"
#include "engine/core/KCListenerList.h"
#include "engine/core/gListener.h"
#include "game/puzzle/gcClueTable.h"
#include "game/puzzle/gcClueView.h"
#include "game/puzzle/gcEffectResources.h"
#include "game/puzzle/gcElement.h"
#include "game/puzzle/gcFieldLayout.h"
#include "game/puzzle/gcScriptedMove.h"

#include <array>
#include <memory>
#include <random>

namespace nonograms {

enum gcCellSet : int { CELLS_ALL = 0, CELLS_FILLED = 1, CELLS_FILLED_AND_OPENED = 2, CELLS_SELECTED = 3 };
// How a cell effect reaches its cells: in a diagonal sweep, one by one in
// random order, or all at once.
enum class gcCellEffect { LINE, RANDOM, CELL };

class gcProcess : public KAD::gListener {
public:
    gcProcess();
    ~gcProcess() override;
    gcProcess(const gcProcess&) = delete;
    gcProcess& operator=(const gcProcess&) = delete;

    // Events raised here (and by the moves) go to these listeners; the
    // process and its clue table are the first two.
    KAD::KCListenerList& events() { return events_; }

    // Builds the cells of a level that was read and checked, and its clues.
    void loadCells(const gcLevelFile& level);
    void chooseBonuses();
    // After loadCells: reads the two clue strips, "numbersLeft" and
    // "numbersUp", from the numbers document element and places their
    // numbers; false when either is incomplete.
    bool loadClueViews(const pugi::xml_node& numbers);
    // The cells copy the level's selection marks and the shared content
    // animations; the strips find their font; textures are taken.
    void prepareVisuals(const gcEffectResources& effects, const KAD::KCFontRegistry& fonts);
    void releaseVisuals();
    // Contents of open cells, running cell effects, the selection with its
    // count, the clue numbers and the cross marks of crossed clues.
    void draw() const;
    void setRandomSeed(unsigned seed) { random_.seed(seed); }
    void resetField();

    const gcFieldLayout& layout() const { return layout_; }
    const gcCellList& cells(gcCellSet set) const { return sets_[set]; }
    const gcClueTable& clues() const { return clues_; }
    const gcClueView& rowView() const { return rowView_; }
    const gcClueView& columnView() const { return columnView_; }
    gcElement* cellAt(int col, int row) const;
    gcElement* cellUnderPoint(int x, int y) const;
    float progress() const;
    void setBonus(int col, int row);
    void setBlocked(bool blocked, const gcCellList& cells);
    void setOpenDelay(float seconds) { openDelay_ = seconds; }

    // Advances the cross marks, the scripted moves, and the openings and
    // animations of the cells by one update.
    void update(float frameDelta);

    // Selection (tools are GEElement::Type values); the cursor comes from the input state.
    bool beginSelection(GEElement::Type tool);
    bool beginSelectionAt(GEElement::Type tool, int col, int row, bool force);
    void extendSelection(GEElement::Type tool);
    bool extendSelectionTo(GEElement::Type tool, int col, int row, bool force);
    bool applySelection(GEElement::Type tool, bool force);
    bool resetSelection(bool loud);
    bool isSelecting() const { return selecting_; }
    GEElement::Type currentTool() const { return currentTool_; }
    gcCellList lineCells(glm::ivec2 from, glm::ivec2 to) const;
    // Raises 9 or 10 when the cursor enters or leaves the field; true while over it.
    bool trackPointer(int x, int y);

    // Moves and their history.
    bool openByHint(int col, int row);
    bool undoCommand();
    std::size_t historySize() const { return history_.size(); }
    void startScriptedMove(std::unique_ptr<gcScriptedMove> move);

    // Cell effects: an animation of the effects prepared with the visuals,
    // played on cells. `first` is the sweep's duration (line), the run limit
    // (random) or the repeat switch (cell); `third` the interval (random) or
    // the pause between runs (cell). A random effect over a named set keeps
    // following that set as it changes. Nothing starts, and false comes back,
    // for an unknown animation, no cells, or numbers that are no finite times.
    bool startCellEffect(gcCellEffect kind, gcCellSet set, float first, float delay, float third,
                         const std::string& animation);
    bool startCellEffect(gcCellEffect kind, const gcCellList& cells, float first, float delay, float third,
                         const std::string& animation);
    // Finishes every scripted move and cell effect at once (a move completes
    // its selection and applies it, an effect clears its cells) and drops them.
    void endEffects();
    int cellEffectCount() const { return behaviours_.size(); }

private:
    // One update or undo; the outermost frees what was retired during it.
    class Pass;
    // Removed from play while events were being raised, freed after the pass.
    // Destroyed moves first: they look at their cells.
    struct Retired {
        std::vector<std::unique_ptr<KAD::KICommandBase>> moves;
        std::vector<std::unique_ptr<gcScriptedMove>> scriptedMoves;
        std::vector<std::unique_ptr<gcElement>> cells;
        void clear();
    };

    void updateScriptedMoves(float frameDelta);
    // `liveSet`: the set a random effect follows; null to give it a copy of `cells`.
    bool addCellEffect(gcCellEffect kind, const gcCellList* liveSet, const gcCellList& cells,
                       const std::array<float, 3>& numbers, const std::string& animation);
    void cellOpened(gcElement* cell);
    void moveUndone(gcCellList cells);
    void levelStarted();
    void pushMove(gcCellList cells, GEElement::Type tool, float delay);
    void notifySelection(int event, gcElement* cell, GEElement::Type tool) { events_.notifyAll(event, cell, tool); }
    void drawSelection() const;

    KAD::KCListenerList events_;
    gcFieldLayout layout_;
    std::vector<std::unique_ptr<gcElement>> storage_;  // outlives the history, whose moves point at cells
    std::array<gcCellList, 4> sets_;
    gcClueTable clues_;
    gcClueView rowView_{gcClueView::ROWS};
    gcClueView columnView_{gcClueView::COLUMNS};
    KAD::KS_TEXT_STYLE selectionFont_;
    KAD::KCCommandQueue history_;
    std::vector<std::unique_ptr<gcScriptedMove>> scriptedMoves_;
    // The running cell effects; they only point at cells, so a reset drops
    // them without finishing.
    KAD::KCObjectList behaviours_;
    const gcEffectResources* effects_ = nullptr;  // the animations cell effects play, from prepareVisuals
    Retired retired_;
    int passDepth_ = 0;
    unsigned fieldGeneration_ = 0;  // counts resets: a walk over the cells or moves of an old field stops
    std::mt19937 random_;           // seeded from the engine's random source, so "-seed" repeats bonus cells and hints
    float openDelay_ = 0.0f;
    bool selecting_ = false;
    bool pointerOverField_ = false;
    GEElement::Type currentTool_ = GEElement::FILL;
};

}  // namespace nonograms
