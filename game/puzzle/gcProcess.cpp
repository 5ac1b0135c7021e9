#include "game/puzzle/gcProcess.h"

#include "engine/core/KRandom.h"
#include "game/app/gcGameEvents.h"
#include "game/puzzle/gcCommand_Open.h"

#include <algorithm>
#include <iterator>

namespace nonograms {

namespace {

template <class T>
void moveAllInto(std::vector<T>& from, std::vector<T>& to) {
    std::move(from.begin(), from.end(), std::back_inserter(to));
    from.clear();
}

}  // namespace

class gcProcess::Pass {
public:
    explicit Pass(gcProcess& process) : process_(process) { ++process_.passDepth_; }
    ~Pass() {
        if (--process_.passDepth_ == 0) process_.retired_.clear();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    gcProcess& process_;
};

void gcProcess::Retired::clear() {
    moves.clear();
    scriptedMoves.clear();
    cells.clear();
}

gcProcess::gcProcess() : random_(KAD::randomNext()) {
    registerHandler(gcGameEvent::CELL_OPENED_RIGHT, KAD::Closure<void(gcElement*)>(this, &gcProcess::cellOpened));
    registerHandler(gcGameEvent::CELL_OPENED_WRONG, KAD::Closure<void(gcElement*)>(this, &gcProcess::cellOpened));
    registerHandler(gcGameEvent::MOVE_UNDONE, KAD::Closure<void(gcCellList)>(this, &gcProcess::moveUndone));
    registerHandler(gcGameEvent::LEVEL_STARTED, KAD::Closure<void()>(this, &gcProcess::levelStarted));
    events_.add(this);
    events_.add(&clues_);
}

gcProcess::~gcProcess() { resetField(); }

// Cell centres step like the running sums of the level format: the first row
// starts half a cell in (as a float), later rows at the integer half.
void gcProcess::loadCells(const gcLevelFile& level) {
    resetField();
    layout_.assign(level);
    const glm::vec2 origin = layout_.gridOrigin;
    glm::vec2 centre = origin + glm::vec2(layout_.elSize) * 0.5f;
    int n = 0;
    int r = 0;
    for (int type : level.cellTypes) {
        auto cell = std::make_unique<gcElement>();
        cell->col = n;
        cell->row = r;
        cell->type = static_cast<GEElement::Type>(type);
        cell->cellSize = layout_.elSize;
        cell->transform.position = {centre, 0.0f};
        cell->topLeft = centre - glm::vec2(layout_.elSize) / 2.0f;
        sets_[CELLS_ALL].push_back(cell.get());
        if (type == GEElement::FILL) sets_[CELLS_FILLED].push_back(cell.get());
        storage_.push_back(std::move(cell));
        ++n;
        if (layout_.block.x != 0 && n % layout_.block.x == 0) centre.x -= static_cast<float>(layout_.shiftBlock.x);
        centre.x += static_cast<float>(layout_.elSize.x);
        if (n == layout_.grid.x) {
            ++r;
            n = 0;
            centre.x = origin.x + static_cast<float>(layout_.elSize.x / 2);
            if (layout_.block.y != 0 && r % layout_.block.y == 0) centre.y -= static_cast<float>(layout_.shiftBlock.y);
            centre.y += static_cast<float>(layout_.elSize.y);
        }
    }
    clues_.buildClues(sets_[CELLS_ALL], layout_.grid.x, layout_.grid.y);
}

void gcProcess::chooseBonuses() {
    gcCellList shuffled = sets_[CELLS_FILLED];
    std::shuffle(shuffled.begin(), shuffled.end(), random_);
    const std::size_t count = std::min<std::size_t>(layout_.bonuses, shuffled.size());
    for (std::size_t i = 0; i < count; ++i) shuffled[i]->bonus = true;
}

void gcProcess::resetField() {
    ++fieldGeneration_;
    for (gcElement* cell : sets_[CELLS_ALL]) cell->detach();
    std::vector<std::unique_ptr<KAD::KICommandBase>> moves = history_.clearCommands();
    moveAllInto(moves, retired_.moves);
    moveAllInto(scriptedMoves_, retired_.scriptedMoves);
    behaviours_.clear();
    moveAllInto(storage_, retired_.cells);
    rowView_.clear();
    columnView_.clear();
    clues_.clear();
    for (gcCellList& set : sets_) set.clear();
    selecting_ = false;
    if (passDepth_ == 0) retired_.clear();
}

gcElement* gcProcess::cellAt(int col, int row) const {
    const gcCellList& all = sets_[CELLS_ALL];
    if (all.empty() || col < 0 || col >= layout_.grid.x || row < 0 || row >= layout_.grid.y) return nullptr;
    return all[static_cast<std::size_t>(col) + static_cast<std::size_t>(row) * layout_.grid.x];
}

// Ignores the block gaps and truncates toward zero, so points up to one cell
// left of or above the grid origin still find column or row 0.
gcElement* gcProcess::cellUnderPoint(int x, int y) const {
    if (layout_.elSize.x <= 0 || layout_.elSize.y <= 0) return nullptr;
    const int col = static_cast<int>(static_cast<float>(x) - layout_.gridOrigin.x) / layout_.elSize.x;
    const int row = static_cast<int>(static_cast<float>(y) - layout_.gridOrigin.y) / layout_.elSize.y;
    return cellAt(col, row);
}

// A level without picture cells is refused at load; before any level the progress is 0.
float gcProcess::progress() const {
    if (sets_[CELLS_FILLED].empty()) return 0.0f;
    return static_cast<float>(sets_[CELLS_FILLED_AND_OPENED].size()) / static_cast<float>(sets_[CELLS_FILLED].size());
}

void gcProcess::setBonus(int col, int row) {
    if (gcElement* cell = cellAt(col, row)) cell->bonus = true;
}

void gcProcess::setBlocked(bool blocked, const gcCellList& cells) {
    for (gcElement* cell : cells) cell->blocked = blocked;
}

// An opening's report may reset the field or load a level; the old cells
// are then out of play, and the walk over them ends.
void gcProcess::update(float frameDelta) {
    const Pass pass(*this);
    rowView_.update();
    columnView_.update();
    const unsigned generation = fieldGeneration_;
    updateScriptedMoves(frameDelta);
    if (generation == fieldGeneration_) behaviours_.update();
    const gcCellList& all = sets_[CELLS_ALL];
    for (std::size_t i = 0; i < all.size() && generation == fieldGeneration_; ++i) all[i]->update(frameDelta);
}

// A finishing move may start another (its completion callback), so the walk
// goes by index; a completion that resets the field, or ends every move,
// takes the list with it.
void gcProcess::updateScriptedMoves(float frameDelta) {
    const unsigned generation = fieldGeneration_;
    for (std::size_t i = 0; i < scriptedMoves_.size();) {
        const gcScriptedMove* move = scriptedMoves_[i].get();
        const bool finished = scriptedMoves_[i]->update(frameDelta);
        if (generation != fieldGeneration_ || i >= scriptedMoves_.size() || scriptedMoves_[i].get() != move) return;
        if (finished)
            scriptedMoves_.erase(scriptedMoves_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

bool gcProcess::undoCommand() {
    const Pass pass(*this);
    std::unique_ptr<KAD::KICommandBase> undone = history_.undoCommand();
    if (!undone) return false;
    retired_.moves.push_back(std::move(undone));
    return true;
}

bool gcProcess::openByHint(int col, int row) {
    gcElement* cell = cellAt(col, row);
    if (cell == nullptr) return false;
    pushMove({cell}, GEElement::FILL, 0.0f);
    return true;
}

void gcProcess::startScriptedMove(std::unique_ptr<gcScriptedMove> move) { scriptedMoves_.push_back(std::move(move)); }

void gcProcess::endEffects() {
    const Pass pass(*this);
    // The moves leave the list before they finish: their completions may
    // start new moves or reset the field, and the one whose completion asked
    // for this may still be returning; they live until the outermost pass ends.
    std::vector<gcScriptedMove*> finishing;
    for (const auto& move : scriptedMoves_) finishing.push_back(move.get());
    moveAllInto(scriptedMoves_, retired_.scriptedMoves);
    for (gcScriptedMove* move : finishing) move->finish();
    behaviours_.broadcast(KAD::MSG::FINISH);
    behaviours_.clear();
}

void gcProcess::pushMove(gcCellList cells, GEElement::Type tool, float delay) {
    history_.pushCommand(std::make_unique<gcCommand_Open>(events_, std::move(cells), tool, delay));
}

void gcProcess::cellOpened(gcElement* cell) {
    if (cell->type == GEElement::FILL) sets_[CELLS_FILLED_AND_OPENED].push_back(cell);
}

void gcProcess::moveUndone(gcCellList cells) {
    gcCellList& opened = sets_[CELLS_FILLED_AND_OPENED];
    for (gcElement* cell : cells) {
        auto found = std::find(opened.begin(), opened.end(), cell);
        if (found != opened.end()) opened.erase(found);
    }
}

void gcProcess::levelStarted() { setBlocked(false, sets_[CELLS_ALL]); }

}  // namespace nonograms
