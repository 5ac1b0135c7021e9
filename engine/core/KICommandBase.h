#pragma once
// An undoable command: executed once when it enters a command queue, reverted
// when undone. A command may take several frames to finish; only finished
// commands can be undone.

#include <string>
#include <utility>

namespace KAD {

class KICommandBase {
public:
    explicit KICommandBase(std::string name) : name_(std::move(name)) {}
    virtual ~KICommandBase() = default;
    KICommandBase(const KICommandBase&) = delete;
    KICommandBase& operator=(const KICommandBase&) = delete;

    // False: nothing to do, and the queue discards the command.
    virtual bool execute() = 0;
    virtual void revert() = 0;
    virtual bool isComplete() const = 0;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace KAD
