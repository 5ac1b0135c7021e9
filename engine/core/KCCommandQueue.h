#pragma once
// The executed commands of one session, oldest first, with no fixed depth.
// Undo takes the newest command that has finished; commands still running
// are passed over and stay.

#include "engine/core/KICommandBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace KAD {

class KCCommandQueue {
public:
    // Told of every command pushed (undone = false) and undone (true).
    using Observer = std::function<void(const KICommandBase& command, bool undone)>;

    KCCommandQueue() = default;
    KCCommandQueue(const KCCommandQueue&) = delete;
    KCCommandQueue& operator=(const KCCommandQueue&) = delete;

    // Executes the command; keeps it when it had something to do.
    bool pushCommand(std::unique_ptr<KICommandBase> command);
    // Reverts the newest finished command and hands it over; null when none
    // could be undone. The caller chooses when it dies, since an undo may be
    // asked for from inside that command's own report.
    std::unique_ptr<KICommandBase> undoCommand();
    // Empties the history and hands its commands over, oldest first.
    std::vector<std::unique_ptr<KICommandBase>> clearCommands();

    std::size_t size() const { return commands_.size(); }
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    std::vector<std::unique_ptr<KICommandBase>> commands_;
    Observer observer_;
};

}  // namespace KAD
