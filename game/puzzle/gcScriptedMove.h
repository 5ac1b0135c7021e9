#pragma once
// A move played by a script (the tutorial): after a start delay it selects
// from a start cell toward an end cell on the same row or column, one cell per
// step, and a fill move then applies the selection. Blocked cells are no
// obstacle. A move whose start and end are the same cell selects that cell
// and ends after its duration.

#include "game/puzzle/gcLevelFile.h"

#include <glm/vec2.hpp>

#include <functional>

namespace nonograms {

class gcProcess;

class gcScriptedMove {
public:
    struct Path {
        glm::ivec2 start{0};
        glm::ivec2 end{0};
        float duration = 0.0f;
        float delay = 0.0f;
    };

    // `apply`: a fill move ("fill") rather than a selection only ("selection").
    gcScriptedMove(gcProcess& process, const Path& path, GEElement::Type tool, bool apply);

    void setOnFinished(std::function<void()> onFinished) { onFinished_ = std::move(onFinished); }
    // True once the move has ended.
    bool update(float frameDelta);
    // Ends the move at once: a started selection reaches the end cell, and a
    // fill move applies it. Later calls do nothing.
    void finish();

private:
    gcProcess& process_;
    Path path_;
    GEElement::Type tool_;
    bool apply_;
    glm::ivec2 step_{0};
    glm::ivec2 position_{0};
    float stepTime_ = 0.0f;
    float clock_ = 0.0f;
    bool started_ = false;
    bool finished_ = false;
    std::function<void()> onFinished_;
};

}  // namespace nonograms
