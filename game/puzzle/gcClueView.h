#pragma once
// The clue numbers of one strip: the row clues left of the field
// ("numbersLeft", orientation 1) or the column clues above it ("numbersUp",
// orientation 0). The last clue of a line sits nearest the grid; lines step
// like the cells, block gaps included. A crossed clue changes colour and
// shows its cross mark, a copy of the view's own animation.

#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/KCFontRegistry.h"
#include "game/puzzle/gcClueTable.h"

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace nonograms {

class gcClueView {
public:
    enum Orientation : int { COLUMNS = 0, ROWS = 1 };

    explicit gcClueView(Orientation orientation) : orientation_(orientation) {}

    // Reads "font", "font_color" and "font_cross" (hexadecimal), "interval"
    // and "shift_first", and the element as the cross-mark animation; false
    // when the element or one of the five attributes is missing. With
    // "center_lines" true the numbers are centred on their lines whatever
    // the cell size, and "shift_first" across the lines is an offset from
    // the centre.
    bool load(const pugi::xml_node& element, int lineGap, int lineStep, int lineCount, int lineBlock);
    void setAnchor(glm::vec2 anchor) { anchor_ = anchor; }
    // Positions of the numbers, one list per line in clue order, and the
    // clues' cross marks over them. The lines must outlive the view's use.
    void layoutClues(const std::vector<gcClueList>& lines);
    // Forgets the clues of a closed level.
    void clear();

    // Looks the font up by name and takes the cross marks' textures.
    void prepareVisuals(const KAD::KCFontRegistry& fonts);
    void releaseVisuals();
    // Advances the marks of crossed clues.
    void update();
    void drawClueNumbers() const;
    void drawCrossMarks() const;

    const std::vector<std::vector<glm::ivec2>>& positions() const { return positions_; }
    const std::string& fontName() const { return fontName_; }
    std::uint32_t colorOf(const gcClue& clue) const { return clue.crossed ? crossColor_ : fontColor_; }

private:
    template <typename Visit>
    void forEachClue(Visit visit) const;

    Orientation orientation_;
    KAD::KC_FONT* font_ = nullptr;
    const std::vector<gcClueList>* lines_ = nullptr;
    std::uint32_t crossColor_ = 0xFFFFFFFF;
    std::uint32_t fontColor_ = 0xFFFFFFFF;
    std::string fontName_;
    KAD::G_ANIMATION crossTemplate_;
    glm::vec2 shiftFirst_{0.0f};
    int interval_ = 0;
    bool centerLines_ = false;
    glm::vec2 anchor_{0.0f};
    int lineGap_ = 0;
    int lineStep_ = 0;
    int lineCount_ = 0;
    int lineBlock_ = 0;
    std::vector<std::vector<glm::ivec2>> positions_;
};

}  // namespace nonograms
