#include "game/puzzle/gcProcessCommands.h"

#include "engine/resources/KXmlValue.h"
#include "game/puzzle/gcProcess.h"

namespace nonograms {

namespace {

const std::string& part(const std::vector<std::string>& parts, std::size_t index) {
    static const std::string none;
    return index < parts.size() ? parts[index] : none;
}

// Column and row separated by a space; anything else reads as (0, 0).
glm::ivec2 cellPosition(const std::string& text) {
    glm::ivec2 position{0};
    KAD::textToIntPair(text, position.x, position.y);
    return position;
}

// "c r|c r|...": cells outside the grid and entries that are no pair are left out.
gcCellList cellList(const gcProcess& process, const std::string& text) {
    gcCellList cells;
    for (const std::string& item : KAD::splitText(text, "|")) {
        glm::ivec2 position{-1};
        if (!KAD::textToIntPair(item, position.x, position.y)) continue;
        if (gcElement* cell = process.cellAt(position.x, position.y)) cells.push_back(cell);
    }
    return cells;
}

gcCellEffect effectKind(const std::string& text) {
    if (text == "line") return gcCellEffect::LINE;
    if (text == "cell") return gcCellEffect::CELL;
    return gcCellEffect::RANDOM;
}

gcCellSet namedSet(const std::string& text) {
    if (text == "filled") return CELLS_FILLED;
    if (text == "filled_and_opened") return CELLS_FILLED_AND_OPENED;
    if (text == "selected") return CELLS_SELECTED;
    return CELLS_ALL;
}

}  // namespace

void gcProcessCommands::run(const std::vector<std::string>& parts) {
    const std::string& command = part(parts, 0);
    if ((command == "fill" || command == "selection") && parts.size() >= 5) {
        startMove(parts, command == "fill");
    } else if (command == "make_bonus" && parts.size() >= 2) {
        const glm::ivec2 cell = cellPosition(part(parts, 1));
        process_.setBonus(cell.x, cell.y);
    } else if (command == "undo") {
        process_.undoCommand();
    } else if (command == "block") {
        block(parts);
    } else if (command == "is_block") {
        blockAll(parts);
    } else if (command == "reset_selection") {
        process_.resetSelection(false);
    } else if (command == "effect_start") {
        startEffect(parts);
    } else if (command == "effect_end") {
        process_.endEffects();
    }
}

// fill|selection, start, end, duration, delay [, tool]: the tool is read only
// when the message has exactly these six parts.
void gcProcessCommands::startMove(const std::vector<std::string>& parts, bool apply) {
    gcScriptedMove::Path path;
    path.start = cellPosition(part(parts, 1));
    path.end = cellPosition(part(parts, 2));
    path.duration = KAD::textToFloat(part(parts, 3));
    path.delay = KAD::textToFloat(part(parts, 4));
    if (process_.cellAt(path.start.x, path.start.y) == nullptr || process_.cellAt(path.end.x, path.end.y) == nullptr)
        return;
    const GEElement::Type tool = parts.size() == 6 && parts[5] == "cross" ? GEElement::CROSS : GEElement::FILL;
    process_.startScriptedMove(std::make_unique<gcScriptedMove>(process_, path, tool, apply));
}

// block, "c r|c r|...", bool [, animation]
void gcProcessCommands::block(const std::vector<std::string>& parts) {
    const gcCellList cells = cellList(process_, part(parts, 1));
    if (cells.empty()) return;
    process_.setBlocked(KAD::textToBool(part(parts, 2)) || KAD::textToInt(part(parts, 2)) != 0, cells);
    runEffect(parts, 3, cells);
}

// is_block, bool [, animation]
void gcProcessCommands::blockAll(const std::vector<std::string>& parts) {
    const gcCellList& cells = process_.cells(CELLS_ALL);
    process_.setBlocked(KAD::textToBool(part(parts, 1)) || KAD::textToInt(part(parts, 1)) != 0, cells);
    runEffect(parts, 2, cells);
}

void gcProcessCommands::runEffect(const std::vector<std::string>& parts, std::size_t animationPart,
                                  const gcCellList& cells) {
    const std::string& animation = part(parts, animationPart);
    if (!animation.empty()) process_.startCellEffect(gcCellEffect::CELL, cells, 1.0f, 0.0f, 0.0f, animation);
}

// effect_start, kind, set [, "c r|c r|..." when the set is "cell"], first,
// delay [, third unless the kind is "line"], animation. Parameters that are
// no numbers read as 0; unknown animations and empty sets start nothing.
void gcProcessCommands::startEffect(const std::vector<std::string>& parts) {
    const gcCellEffect kind = effectKind(part(parts, 1));
    const bool explicitCells = part(parts, 2) == "cell";
    std::size_t next = explicitCells ? 4 : 3;
    const float first = KAD::textToFloat(part(parts, next++));
    const float delay = KAD::textToFloat(part(parts, next++));
    const float third = kind == gcCellEffect::LINE ? 0.0f : KAD::textToFloat(part(parts, next++));
    const std::string& animation = part(parts, next);
    if (explicitCells)
        process_.startCellEffect(kind, cellList(process_, part(parts, 3)), first, delay, third, animation);
    else
        process_.startCellEffect(kind, namedSet(part(parts, 2)), first, delay, third, animation);
}

}  // namespace nonograms
