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
    } else if ((command == "effect_start" || command == "effect_end") && effectCommand_) {
        effectCommand_(parts);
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
    gcCellList cells;
    for (const std::string& item : KAD::splitText(part(parts, 1), "|")) {
        glm::ivec2 position{-1};
        if (!KAD::textToIntPair(item, position.x, position.y)) continue;
        if (gcElement* cell = process_.cellAt(position.x, position.y)) cells.push_back(cell);
    }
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
    if (!animation.empty() && !cells.empty() && cellEffect_) cellEffect_(animation, cells);
}

}  // namespace nonograms
