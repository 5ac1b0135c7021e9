#pragma once
// One cell of the field. It is either a picture cell (FILL) or an empty cell
// (CROSS); a level may also hold other type numbers, which no tool matches.
// A cell is closed, pending (its opening is scheduled) or open; `blocked` and
// `bonus` are independent flags on top of that.

#include "engine/core/Closure.h"
#include "game/puzzle/gcLevelFile.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

struct gcElement {
    int col = 0;
    int row = 0;
    GEElement::Type type = GEElement::FILL;
    glm::vec3 rotation{0.0F};
    glm::vec3 scale{1.0F};
    glm::vec3 center{0.0F};  // on screen, z = 0
    // Called when an opening finishes, with the cell and whether the tool matched.
    KAD::Closure<void(gcElement*, bool)> onOpened;
    bool blocked = false;
    bool bonus = false;
    bool opened = false;
    bool correct = false;
    glm::vec2 topLeft{0.0F};
    glm::ivec2 cellSize{0};

    bool isPending() const { return waitLeft_ >= 0.0F; }
    // Opens the cell once `delay` seconds of updates have passed; a delay of 0
    // opens it on the next update.
    void scheduleOpening(float delay) { waitLeft_ = delay > 0.0F ? delay : 0.0F; }
    void cancelOpening() { waitLeft_ = -1.0F; }
    void update(float frameDelta);
    // Shows the content and reports through onOpened.
    void open();

private:
    float waitLeft_ = -1.0F;
};

using gcCellList = std::vector<gcElement*>;
