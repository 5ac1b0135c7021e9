#pragma once
// Everything the play scene draws around the puzzle cells: the paper under
// the field (an optional "paper" frame, sized as the border), the block tiles,
// the two clue strips with their separator sticks, the highlight bars that
// follow the cursor, the frame around the field, the error panel and the
// money counter. Rebuilt from the gameplay ambient file at every level load;
// it listens to the process's events for the error panel and the bars.

#include "engine/core/gListener.h"
#include "engine/graphics/G_FRAME9.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/graphics/KCFontRegistry.h"
#include "game/gameplay/gcClueStrip.h"
#include "game/gameplay/gcErrorPanel.h"
#include "game/puzzle/gcElement.h"
#include "game/puzzle/gcFieldGeometry.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

namespace nonograms {

class gcDataValues;
struct gcFieldLayout;

class gcFieldView : public KAD::gListener {
public:
    gcFieldView();

    // Reads the ambient element for this layout; false, with problem(), when a
    // required part is missing or holds numbers that cannot be drawn.
    bool load(const pugi::xml_node& ambient, const gcFieldLayout& layout);
    const std::string& problem() const { return problem_; }
    void prepareVisuals();
    void releaseVisuals();

    void setErrorLimit(int limit) { errorPanel_.setLimit(limit); }
    void resetErrors() { errorPanel_.reset(); }
    void setMoney(int money) { money_ = money; }
    // The parts after "ambient": "errors", "is_visible", bool.
    void receiveMessage(const std::vector<std::string>& parts);
    void update(float seconds);
    // The paper, block tiles, the clue strips (left, then top) and the highlight bars.
    void drawBase() const;
    // The border, the error panel and the money counter.
    void drawOverlay() const;

    const gcErrorPanel& errorPanel() const { return errorPanel_; }
    bool highlightVisible() const { return highlightVisible_; }

private:
    std::string loadParts(const pugi::xml_node& ambient);
    void loadHighlight(const pugi::xml_node& element, gcDataValues& values);
    void loadMoney(const pugi::xml_node& element, gcDataValues& values);
    void placeParts();
    void prepareHighlight();
    void fitFrame(KAD::G_FRAME9& frame) const;
    void drawBlocks() const;
    void cellOpenedWrong(gcElement* cell);
    void moveUndone(gcCellList cells);
    void selectionChanged(gcElement* cell, GEElement::Type tool);
    void hideHighlight() { highlightVisible_ = false; }

    std::string problem_;
    gcFieldGeometry geometry_;
    KAD::G_SPRITE blockTile_;
    std::optional<KAD::G_FRAME9> paper_;  // under the cells, sized as the border
    std::optional<KAD::G_FRAME9> border_;
    gcClueStrip leftStrip_;
    gcClueStrip topStrip_;
    KAD::G_SPRITE rowBar_;     // across the field, at the cursor's row
    KAD::G_SPRITE columnBar_;  // down the field, at the cursor's column
    glm::ivec2 highlightShift_{0, 0};
    bool highlightVisible_ = false;
    gcErrorPanel errorPanel_;
    KAD::KS_TEXT_STYLE moneyFont_;
    glm::ivec2 moneyPosition_{0, 0};
    int money_ = 0;
};

}  // namespace nonograms
