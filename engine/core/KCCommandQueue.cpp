#include "engine/core/KCCommandQueue.h"

namespace KAD {

bool KCCommandQueue::pushCommand(std::unique_ptr<KICommandBase> command) {
    if (!command || !command->execute()) return false;
    commands_.push_back(std::move(command));
    if (observer_) observer_(*commands_.back(), false);
    return true;
}

// Taken out of the history before it reverts, so whatever its report sets
// off finds the history already without it.
std::unique_ptr<KICommandBase> KCCommandQueue::undoCommand() {
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
        if (!(*it)->isComplete()) continue;
        std::unique_ptr<KICommandBase> command = std::move(*it);
        commands_.erase(std::next(it).base());
        command->revert();
        if (observer_) observer_(*command, true);
        return command;
    }
    return nullptr;
}

std::vector<std::unique_ptr<KICommandBase>> KCCommandQueue::clearCommands() {
    std::vector<std::unique_ptr<KICommandBase>> commands = std::move(commands_);
    commands_.clear();
    return commands;
}

}  // namespace KAD
