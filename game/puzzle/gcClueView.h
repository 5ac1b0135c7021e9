#pragma once
// Where the clue numbers of one strip are drawn: the row clues left of the
// field ("numbersLeft", orientation 1) or the column clues above it
// ("numbersUp", orientation 0). The last clue of a line sits nearest the grid;
// lines step like the cells, block gaps included.

#include "game/puzzle/gcClueTable.h"

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

class gcClueView {
public:
    enum Orientation : int { COLUMNS = 0, ROWS = 1 };

    explicit gcClueView(Orientation orientation) : orientation_(orientation) {}

    // Reads "font", "font_color" and "font_cross" (hexadecimal), "interval"
    // and "shift_first"; false when the element or an attribute is missing.
    bool load(const pugi::xml_node& element, int lineGap, int lineStep, int lineCount, int lineBlock);
    void setAnchor(glm::vec2 anchor) { anchor_ = anchor; }
    // Positions of the numbers, one list per line in clue order.
    void layoutClues(const std::vector<gcClueList>& lines);

    const std::vector<std::vector<glm::ivec2>>& positions() const { return positions_; }
    const std::string& fontName() const { return fontName_; }
    std::uint32_t colorOf(const gcClue& clue) const { return clue.crossed ? crossColor_ : fontColor_; }

private:
    Orientation orientation_;
    std::uint32_t crossColor_ = 0xFFFFFFFF;
    std::uint32_t fontColor_ = 0xFFFFFFFF;
    std::string fontName_;
    glm::vec2 shiftFirst_{0.0F};
    int interval_ = 0;
    glm::vec2 anchor_{0.0F};
    int lineGap_ = 0;
    int lineStep_ = 0;
    int lineCount_ = 0;
    int lineBlock_ = 0;
    std::vector<std::vector<glm::ivec2>> positions_;
};
