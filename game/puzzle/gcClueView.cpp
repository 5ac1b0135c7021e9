#include "game/puzzle/gcClueView.h"

#include "engine/resources/KXmlValue.h"

#include <cstdlib>

namespace {

std::uint32_t hexColor(const pugi::xml_attribute& attribute) {
    return static_cast<std::uint32_t>(std::strtoul(attribute.value(), nullptr, 16));
}

}  // namespace

bool gcClueView::load(const pugi::xml_node& element, int lineGap, int lineStep, int lineCount, int lineBlock) {
    if (!element)
        return false;
    for (const char* name : {"font", "font_color", "font_cross", "interval", "shift_first"}) {
        if (!element.attribute(name))
            return false;
    }
    fontName_ = element.attribute("font").value();
    fontColor_ = hexColor(element.attribute("font_color"));
    crossColor_ = hexColor(element.attribute("font_cross"));
    interval_ = KAD::attrInt(element, "interval");
    KAD::textToVector2(element.attribute("shift_first").value(), shiftFirst_.x, shiftFirst_.y);
    lineGap_ = lineGap;
    lineStep_ = lineStep;
    lineCount_ = lineCount;
    lineBlock_ = lineBlock;
    return true;
}

// Float terms are truncated first; the sums are integers. The coordinate
// across the lines steps like the cell centres.
void gcClueView::layoutClues(const std::vector<gcClueList>& lines) {
    const bool rows = orientation_ == ROWS;
    const glm::ivec2 anchor(anchor_);
    const glm::ivec2 shift(shiftFirst_);
    int across = rows ? anchor.y + shift.y : anchor.x + shift.x;
    positions_.assign(lines.size(), {});
    for (int i = 0; i < lineCount_ && i < static_cast<int>(lines.size()); ++i) {
        if (lineBlock_ != 0 && i % lineBlock_ == 0)
            across -= lineGap_;
        int along = rows ? anchor.x - shift.x : anchor.y - shift.y;
        std::vector<glm::ivec2>& line = positions_[i];
        line.resize(lines[i].size());
        for (std::size_t k = line.size(); k-- > 0;) {
            line[k] = rows ? glm::ivec2(along, across) : glm::ivec2(across, along);
            along -= interval_;
        }
        across += lineStep_;
    }
}
