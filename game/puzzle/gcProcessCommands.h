#pragma once
// The "gameplay::process::..." messages: the parts after "process" drive the
// puzzle from scripts (scripted moves, bonus cells, undo, blocking, selection
// reset). Cell effects belong to the effects of the play scene and are handed
// on. Bad coordinates and unknown cells do nothing.

#include "game/puzzle/gcElement.h"

#include <functional>
#include <string>
#include <vector>

namespace nonograms {

class gcProcess;

class gcProcessCommands {
public:
    // Runs the effect `animation` on cells (the blocking commands' optional effect).
    using CellEffect = std::function<void(const std::string& animation, const gcCellList& cells)>;
    // Receives "effect_start" and "effect_end" messages, all parts included.
    using EffectCommand = std::function<void(const std::vector<std::string>& parts)>;

    explicit gcProcessCommands(gcProcess& process) : process_(process) {}

    void setCellEffect(CellEffect effect) { cellEffect_ = std::move(effect); }
    void setEffectCommand(EffectCommand command) { effectCommand_ = std::move(command); }

    void run(const std::vector<std::string>& parts);

private:
    void startMove(const std::vector<std::string>& parts, bool apply);
    void block(const std::vector<std::string>& parts);
    void blockAll(const std::vector<std::string>& parts);
    void runEffect(const std::vector<std::string>& parts, std::size_t animationPart, const gcCellList& cells);

    gcProcess& process_;
    CellEffect cellEffect_;
    EffectCommand effectCommand_;
};

}  // namespace nonograms
