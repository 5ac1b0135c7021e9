#pragma once
// One cell of the field. It is either a picture cell (FILL) or an empty cell
// (CROSS); a level may also hold other type numbers, which no tool matches.
// A cell is closed, pending (its opening is scheduled) or open; `blocked` and
// `bonus` are independent flags on top of that. Its visuals hang under its
// own transform, so they move and scale with the cell.

#include "engine/core/Closure.h"
#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "game/puzzle/gcLevelFile.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace nonograms {

// The shared pictures a cell copies when the level's visuals are prepared.
struct gcCellLooks {
    const KAD::G_SPRITE* selectYes = nullptr;
    const KAD::G_SPRITE* selectNo = nullptr;
    const KAD::G_ANIMATION* square = nullptr;
    const KAD::G_ANIMATION* cross = nullptr;
};

struct gcElement {
    int col = 0;
    int row = 0;
    GEElement::Type type = GEElement::FILL;
    // Rotation, scale and the centre on screen (z = 0) as its position.
    KAD::KS_TRANSFORM3_AUTO transform;
    // Called when an opening finishes, with the cell and whether the tool matched.
    KAD::Closure<void(gcElement*, bool)> onOpened;
    bool blocked = false;
    bool bonus = false;
    bool opened = false;
    bool correct = false;
    glm::vec2 topLeft{0.0f};
    glm::ivec2 cellSize{0};
    KAD::G_SPRITE selectYes;
    KAD::G_SPRITE selectNo;
    KAD::G_ANIMATION squareAnimation;
    KAD::G_ANIMATION crossAnimation;
    KAD::G_ANIMATION effectAnimation;

    const glm::vec3& center() const { return transform.position; }

    bool isPending() const { return waitLeft_ >= 0.0f; }
    // Opens the cell once `delay` seconds of updates have passed; a delay of 0
    // opens it on the next update.
    void scheduleOpening(float delay) { waitLeft_ = delay > 0.0f ? delay : 0.0f; }
    void cancelOpening() { waitLeft_ = -1.0f; }
    // The cell leaves play: no opening is pending and nobody is told of one.
    void detach() {
        onOpened = {};
        cancelOpening();
    }
    void update(float frameDelta);
    // Shows the content, plays its animation once and reports through onOpened.
    void open();

    // Copies the shared pictures under the cell's transform.
    void prepareVisuals(const gcCellLooks& looks);
    void releaseVisuals();
    // Takes every setting of the animation and plays it at the cell; the
    // cell shows it while it plays.
    void playEffect(const KAD::G_ANIMATION& animation);
    // The mark of the tool: selectYes for the fill tool, selectNo for the cross tool.
    void drawSelection(GEElement::Type tool) const;

private:
    // Typed, so that an animation is copied whole and not as a sprite.
    template <typename Look>
    void adopt(Look& copy, const Look* look, bool fitCell);

    float waitLeft_ = -1.0f;
};

using gcCellList = std::vector<gcElement*>;

}  // namespace nonograms
