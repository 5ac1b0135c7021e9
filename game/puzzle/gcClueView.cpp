/*
 * Places and draws one strip of clue numbers over the clue lists that the clue table keeps. load
 * reads the style and takes the line spacing from the caller. layoutClues then gives each clue a
 * pixel position and its own copy of the cross-mark template. The visual, update and draw methods
 * walk the same clues through forEachClue. The view holds only a pointer to the lists, which clear
 * drops.
 */
#include "game/puzzle/gcClueView.h"

#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>
#include <cstdlib>

namespace nonograms {

namespace {

// strtoul in base 16 also accepts a leading 0x, and text with no hexadecimal digits gives 0.
std::uint32_t hexColor(const pugi::xml_attribute& attribute) {
    return static_cast<std::uint32_t>(std::strtoul(attribute.value(), nullptr, 16));
}

}  // namespace

bool gcClueView::load(const pugi::xml_node& element, int lineGap, int lineStep, int lineCount, int lineBlock) {
    if (!element) return false;
    // All five attributes are checked before any member is written, so a failed load keeps the
    // previous style.
    for (const char* name : {"font", "font_color", "font_cross", "interval", "shift_first"}) {
        if (!element.attribute(name)) return false;
    }
    fontName_ = element.attribute("font").value();
    fontColor_ = hexColor(element.attribute("font_color"));
    crossColor_ = hexColor(element.attribute("font_cross"));
    // Checked: the layout sums these in integers over every clue of a line.
    interval_ = KAD::attrIntIn(element, "interval", KAD::kPixelOffsets);
    KAD::textToVector2In(element.attribute("shift_first").value(), shiftFirst_.x, shiftFirst_.y, KAD::kPixelReals);
    centerLines_ = KAD::attrBool(element, "center_lines");
    crossTemplate_ = KAD::G_ANIMATION();
    crossTemplate_.load(element);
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
    const glm::ivec2 anchor(KAD::truncToInt(anchor_.x), KAD::truncToInt(anchor_.y));
    const glm::ivec2 shift(KAD::truncToInt(shiftFirst_.x), KAD::truncToInt(shiftFirst_.y));
    int across = (rows ? anchor.y + shift.y : anchor.x + shift.x) + (centerLines_ ? lineStep_ / 2 : 0);
    lines_ = &lines;
    positions_.assign(lines.size(), {});
    // Lines past lineCount_ keep empty position lists, so their clues get no mark and are never
    // drawn.
    for (int i = 0; i < lineCount_ && i < static_cast<int>(lines.size()); ++i) {
        if (lineBlock_ != 0 && i % lineBlock_ == 0) across -= lineGap_;
        int along = rows ? anchor.x - shift.x : anchor.y - shift.y;
        std::vector<glm::ivec2>& line = positions_[i];
        line.resize(lines[i].size());
        for (std::size_t k = line.size(); k-- > 0;) {
            line[k] = rows ? glm::ivec2(along, across) : glm::ivec2(across, along);
            along -= interval_;
        }
        across += lineStep_;
    }
    // The template's own position is the mark's offset from its number.
    forEachClue([&](gcClue& clue, glm::ivec2 at) {
        // Taking a fresh copy each time keeps a second layout from adding the offset twice.
        clue.crossMark = crossTemplate_;
        clue.crossMark.loop = false;
        clue.crossMark.transform->position += glm::vec3(glm::vec2(at), 0.0f);
    });
}

void gcClueView::clear() {
    lines_ = nullptr;
    positions_.clear();
}

template <typename Visit>
void gcClueView::forEachClue(Visit visit) const {
    // Before the first layout and after clear, every walk does nothing.
    if (lines_ == nullptr) return;
    for (std::size_t i = 0; i < positions_.size() && i < lines_->size(); ++i) {
        const gcClueList& line = (*lines_)[i];
        for (std::size_t k = 0; k < positions_[i].size() && k < line.size(); ++k) visit(*line[k], positions_[i][k]);
    }
}

void gcClueView::prepareVisuals(const KAD::KCFontRegistry& fonts) {
    font_ = fonts.find(fontName_);
    forEachClue([](gcClue& clue, glm::ivec2) { clue.crossMark.acquireTexture(); });
}

void gcClueView::releaseVisuals() {
    font_ = nullptr;
    forEachClue([](gcClue& clue, glm::ivec2) { clue.crossMark.releaseTexture(); });
}

void gcClueView::update() {
    forEachClue([](gcClue& clue, glm::ivec2) {
        if (clue.crossed) clue.crossMark.update();
    });
}

// The font is shared, so its alignment and colour are put back afterwards.
void gcClueView::drawClueNumbers() const {
    // Without a font found by name, the numbers are not drawn.
    if (font_ == nullptr) return;
    KAD::KC_QUAD& quad = font_->quad();
    const int alignment = font_->alignment;
    // The first vertex's colour stands for the quad's colour when it is put back.
    const std::uint32_t color = quad.vertices[0].diffuse;
    font_->alignment = KAD::HS_MID;
    forEachClue([&](const gcClue& clue, glm::ivec2 at) {
        quad.setColor(colorOf(clue));
        font_->drawFormat(at.x, at.y, u"%i", {clue.value});
    });
    font_->alignment = alignment;
    quad.setColor(color);
}

void gcClueView::drawCrossMarks() const {
    forEachClue([](const gcClue& clue, glm::ivec2) {
        if (clue.crossed) clue.crossMark.draw();
    });
}

}  // namespace nonograms
