#pragma once
// The "gameplay::process::..." messages: the parts after "process" drive the
// puzzle from scripts (scripted moves, bonus cells, undo, blocking, selection
// reset, cell effects). Bad coordinates and unknown cells do nothing.

#include "game/puzzle/gcElement.h"

#include <string>
#include <vector>

namespace nonograms {

class gcProcess;

class gcProcessCommands {
public:
    explicit gcProcessCommands(gcProcess& process) : process_(process) {}

    void run(const std::vector<std::string>& parts);

private:
    void startMove(const std::vector<std::string>& parts, bool apply);
    void block(const std::vector<std::string>& parts);
    void blockAll(const std::vector<std::string>& parts);
    void runEffect(const std::vector<std::string>& parts, std::size_t animationPart, const gcCellList& cells);
    void startEffect(const std::vector<std::string>& parts);

    gcProcess& process_;
};

}  // namespace nonograms
