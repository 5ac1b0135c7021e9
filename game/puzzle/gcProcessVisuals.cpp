// The drawing side of the process: clue strips, cell visuals and the draw.
#include "game/puzzle/gcProcess.h"

namespace nonograms {

bool gcProcess::loadClueViews(const pugi::xml_node& numbers) {
    const gcFieldLayout& l = layout_;
    if (!rowView_.load(numbers.child("numbersLeft"), l.shiftBlock.y, l.elSize.y, l.grid.y, l.block.y) ||
        !columnView_.load(numbers.child("numbersUp"), l.shiftBlock.x, l.elSize.x, l.grid.x, l.block.x))
        return false;
    rowView_.setAnchor(l.fieldOrigin);
    columnView_.setAnchor(l.fieldOrigin);
    rowView_.layoutClues(clues_.rowClues());
    columnView_.layoutClues(clues_.columnClues());
    return true;
}

void gcProcess::prepareVisuals(const gcEffectResources& effects, const KAD::KCFontRegistry& fonts) {
    const gcCellLooks looks{&layout_.selectionYesSprite, &layout_.selectionNoSprite, effects.animation("square"),
                            effects.animation("cross")};
    for (gcElement* cell : sets_[CELLS_ALL]) cell->prepareVisuals(looks);
    rowView_.prepareVisuals(fonts);
    columnView_.prepareVisuals(fonts);
    selectionFont_ = effects.selectionFont;
    effects_ = &effects;
}

void gcProcess::releaseVisuals() {
    for (gcElement* cell : sets_[CELLS_ALL]) cell->releaseVisuals();
    rowView_.releaseVisuals();
    columnView_.releaseVisuals();
    selectionFont_ = {};
}

// Layer by layer, so every effect lies over every content.
void gcProcess::draw() const {
    const gcCellList& all = sets_[CELLS_ALL];
    for (const gcElement* cell : all) {
        if (cell->opened && cell->type == GEElement::FILL) cell->squareAnimation.draw();
    }
    // A cell of an unknown type shows the cross without having played it.
    for (const gcElement* cell : all) {
        if (cell->opened && cell->type != GEElement::FILL) cell->crossAnimation.draw();
    }
    for (const gcElement* cell : all) {
        if (cell->effectAnimation.playing) cell->effectAnimation.draw();
    }
    drawSelection();
    rowView_.drawClueNumbers();
    columnView_.drawClueNumbers();
    rowView_.drawCrossMarks();
    columnView_.drawCrossMarks();
}

// A single cell is the hover mark and gets no count.
void gcProcess::drawSelection() const {
    const gcCellList& selected = sets_[CELLS_SELECTED];
    for (const gcElement* cell : selected) cell->drawSelection(currentTool_);
    KAD::KC_FONT* font = selected.size() >= 2 ? selectionFont_.apply() : nullptr;
    if (font == nullptr) return;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const glm::vec3& at = selected[i]->center();
        font->drawFormat(static_cast<int>(at.x), static_cast<int>(at.y), u"%i", {static_cast<int>(i + 1)});
    }
}

}  // namespace nonograms
