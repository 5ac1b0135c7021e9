/*
 * Builds and draws the scenery around the puzzle cells from the ambient element. load() reads
 * every part and places it by the level's geometry. prepareVisuals() then takes the textures and
 * sizes the highlight bars and frames, and releaseVisuals() gives the textures back. Drawing is
 * split into drawBase() and drawOverlay() so the caller can draw the cells between them. The
 * constructor subscribes to game events: some feed the error panel, others move or hide the
 * highlight bars.
 */
#include "game/gameplay/gcFieldView.h"

#include "engine/core/Closure.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/resources/KXmlValue.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcDataValues.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/puzzle/gcFieldLayout.h"

#include <algorithm>
#include <numbers>

namespace nonograms {

namespace {

// The range handed to intPair for the highlight shift and the money position.
constexpr int kMaxPlace = 4096;  // positions and offsets on the logical screen, pixels

}  // namespace

// Two different events, a reset selection and the cursor leaving the field, both hide the bars.
gcFieldView::gcFieldView() {
    using KAD::Closure;
    registerHandler(gcGameEvent::CELL_OPENED_WRONG, Closure<void(gcElement*)>(this, &gcFieldView::cellOpenedWrong));
    registerHandler(gcGameEvent::MOVE_UNDONE, Closure<void(gcCellList)>(this, &gcFieldView::moveUndone));
    registerHandler(gcGameEvent::SELECTION_CHANGED,
                    Closure<void(gcElement*, GEElement::Type)>(this, &gcFieldView::selectionChanged));
    registerHandler(gcGameEvent::SELECTION_RESETTING, Closure<void()>(this, &gcFieldView::hideHighlight));
    registerHandler(gcGameEvent::CURSOR_LEFT_FIELD, Closure<void()>(this, &gcFieldView::hideHighlight));
}

// Textures are released first because the geometry and sprites are about to be replaced, so
// prepareVisuals() must run again after a successful load. highlightVisible_ is cleared so bars
// from the previous level stay hidden until the first selection. Parts are placed only when every
// read succeeded.
bool gcFieldView::load(const pugi::xml_node& ambient, const gcFieldLayout& layout) {
    releaseVisuals();
    geometry_ = layout;
    blockTile_ = layout.blockSprite;
    blockTile_.setHotSpot(KAD::HS_UL);
    highlightVisible_ = false;
    problem_ = loadParts(ambient);
    if (!problem_.empty()) return false;
    placeParts();
    return true;
}

// Returns the first problem found, or an empty string. Paper and border are optional and reset
// first, so a file without them keeps none from an earlier level.
std::string gcFieldView::loadParts(const pugi::xml_node& ambient) {
    if (!ambient) return "gameplay.ambient: the file has no document element";
    gcDataValues values("gameplay.ambient");
    for (auto [frame, name] : {std::pair{&paper_, "paper"}, std::pair{&border_, "border"}}) {
        frame->reset();
        if (const pugi::xml_node element = ambient.child(name)) frame->emplace().load(element);
    }
    std::string problem;
    // Once the left strip reports a problem, the top strip is not loaded, so the reported problem
    // is the first one.
    for (auto [strip, name] : {std::pair{&leftStrip_, "left_ear"}, std::pair{&topStrip_, "up_ear"}}) {
        const pugi::xml_node element = values.child(ambient, name);
        if (element && problem.empty()) problem = strip->load(element);
    }
    // The three required children are looked up together, so values holds any lookup failure
    // before the strip's problem is returned.
    const pugi::xml_node highlight = values.child(ambient, "highlight");
    const pugi::xml_node panel = values.child(ambient, "error_panel");
    const pugi::xml_node money = values.child(ambient, "sunime");
    if (!values.ok()) return values.problem();
    if (!problem.empty()) return problem;
    // Highlight problems are checked before the error panel loads, and the panel's own problem is
    // returned before the money is read.
    loadHighlight(highlight, values);
    if (!values.ok()) return values.problem();
    problem = errorPanel_.load(panel);
    if (!problem.empty()) return problem;
    loadMoney(money, values);
    return values.problem();
}

// A missing name only marks values failed; the sprites are still assigned, and loadParts checks
// values.ok() right after.
void gcFieldView::loadHighlight(const pugi::xml_node& element, gcDataValues& values) {
    const std::string vertical = KAD::attrText(element, "vertical");
    const std::string horizontal = KAD::attrText(element, "horisontal");
    if (vertical.empty() || horizontal.empty()) values.fail("<highlight> needs \"vertical\" and \"horisontal\"");
    highlightShift_ = values.intPair(element, "shift", -kMaxPlace, kMaxPlace);
    columnBar_ = KAD::G_SPRITE(vertical);
    rowBar_ = KAD::G_SPRITE(horizontal);
}

// Without an installed game no font can be read, so the load fails with the same message as an
// unknown font.
void gcFieldView::loadMoney(const pugi::xml_node& element, gcDataValues& values) {
    moneyPosition_ = values.intPair(element, "pos", -kMaxPlace, kMaxPlace);
    gcGameAccess* game = gameAccess();
    if (game == nullptr || !moneyFont_.read(element, game->fonts()))
        values.fail("<sunime> names no known font (\"fntName\")");
}

// Everything that follows the field's size and place; the textures come later.
void gcFieldView::placeParts() {
    // The top strip runs along x from the field's origin. The left strip starts at the bottom-left
    // corner, turned by -π/2, so it runs up the left edge. For example, origin (100,50) and field
    // (300,200) start the left strip at (100,250).
    const gcFieldGeometry& g = geometry_;
    const glm::vec2 size(g.fieldSize);
    topStrip_.place({g.grid.x, static_cast<float>(g.elSize.x), g.block.x, static_cast<float>(g.shiftBlock.x)}, size.x,
                    g.fieldOrigin, 0.0f);
    leftStrip_.place({g.grid.y, static_cast<float>(g.elSize.y), g.block.y, static_cast<float>(g.shiftBlock.y)}, size.y,
                     g.fieldOrigin + glm::vec2(0.0f, size.y), -std::numbers::pi_v<float> / 2.0f);
    // Frames are centred on the field. The half size is taken before conversion, so with an
    // integer size it truncates: a field (301,200) at (100,50) puts the centre at (250,150).
    for (auto* frame : {&paper_, &border_}) {
        if (*frame) (*frame)->transform.position = glm::vec3(g.fieldOrigin + glm::vec2(g.fieldSize / 2), 0.0f);
    }
}

// Depends on geometry_ from load(), because the bars and frames are sized from it here rather than
// at placing time.
void gcFieldView::prepareVisuals() {
    blockTile_.acquireTexture();
    leftStrip_.prepareVisuals();
    topStrip_.prepareVisuals();
    prepareHighlight();
    errorPanel_.prepareVisuals();
    for (auto* frame : {&paper_, &border_}) {
        if (*frame) fitFrame(**frame);
    }
}

// load() also calls this, so it runs on views that were never prepared and on frames that are
// absent.
void gcFieldView::releaseVisuals() {
    blockTile_.releaseTexture();
    leftStrip_.releaseVisuals();
    topStrip_.releaseVisuals();
    rowBar_.releaseTexture();
    columnBar_.releaseTexture();
    errorPanel_.releaseVisuals();
    for (auto* frame : {&paper_, &border_}) {
        if (*frame) (*frame)->releaseTextures();
    }
}

// The bars run the whole field, one cell thick, their pictures repeated.
void gcFieldView::prepareHighlight() {
    // The hot spots match selectionChanged: the row bar is anchored at its middle-left, at the
    // field's left edge, and the column bar at its top-middle, at the field's top. A 300x200 field
    // with 20x20 cells gives a 300x20 row bar and a 20x200 column bar.
    const gcFieldGeometry& g = geometry_;
    rowBar_.acquireTexture();
    rowBar_.setSize(static_cast<float>(g.fieldSize.x), static_cast<float>(g.elSize.y));
    rowBar_.setHotSpot(KAD::HS_ML);
    rowBar_.tile();
    columnBar_.acquireTexture();
    columnBar_.setSize(static_cast<float>(g.elSize.x), static_cast<float>(g.fieldSize.y));
    columnBar_.setHotSpot(KAD::HS_MU);
    columnBar_.tile();
}

// A frame grows to the field with half its edge over the field's outer
// gap; a frame larger than that keeps its own size.
void gcFieldView::fitFrame(KAD::G_FRAME9& frame) const {
    // A first layout gives the frame's border sizes. For example, field (300,200) with edges
    // (31,40) wants (300+15, 200+20) = (315,220); an edge larger than that value is kept as the
    // size.
    frame.setTotalSize(-1.0f, 0.0f);
    frame.layout();
    const glm::vec2 edge(frame.borderWidth(), frame.borderHeight());
    const glm::vec2 wanted = glm::vec2(geometry_.fieldSize) + glm::trunc(edge / 2.0f);
    frame.setTotalSize(std::max(edge.x, wanted.x), std::max(edge.y, wanted.y));
    frame.layout();
}

// Only the first three words are read; any other message is ignored.
void gcFieldView::receiveMessage(const std::vector<std::string>& parts) {
    if (parts.size() >= 3 && parts[0] == "errors" && parts[1] == "is_visible")
        errorPanel_.setVisible(KAD::textToBool(parts[2]));
}

void gcFieldView::update(float seconds) { errorPanel_.update(seconds); }

// The paper goes under the block tiles, and the bars go over the clue strips.
void gcFieldView::drawBase() const {
    if (paper_) paper_->draw();
    drawBlocks();
    leftStrip_.draw();
    topStrip_.draw();
    if (highlightVisible_) {
        rowBar_.draw();
        columnBar_.draw();
    }
}

// A single shared tile is moved before each draw; transform is reached through ->, which is why a
// const method can move it. The step is the tile size plus shiftBlock: 64x64 tiles with a shift of
// (2,2) put block (1,0) at origin + (66,0).
void gcFieldView::drawBlocks() const {
    const gcFieldGeometry& g = geometry_;
    const glm::vec2 step(blockTile_.width() + static_cast<float>(g.shiftBlock.x),
                         blockTile_.height() + static_cast<float>(g.shiftBlock.y));
    for (int i = 0; i < g.blockCount.x; ++i) {
        for (int j = 0; j < g.blockCount.y; ++j) {
            blockTile_.transform->position = glm::vec3(g.fieldOrigin + step * glm::vec2(i, j), 0.0f);
            blockTile_.draw();
        }
    }
}

// The money is drawn only when the text style yields a font.
void gcFieldView::drawOverlay() const {
    if (border_) border_->draw();
    errorPanel_.draw();
    if (KAD::KC_FONT* font = moneyFont_.apply()) font->drawFormat(moneyPosition_.x, moneyPosition_.y, u"%i", {money_});
}

void gcFieldView::cellOpenedWrong(gcElement* cell) { errorPanel_.cellOpenedWrong(cell); }

void gcFieldView::moveUndone(gcCellList cells) { errorPanel_.moveUndone(cells); }

// A null cell leaves the bars where they were, and the tool is ignored. For example, with origin
// (100,50), a cell centre at (170,130) and a shift of (0,-2), the row bar is placed at (100,128)
// and the column bar at (170,50).
void gcFieldView::selectionChanged(gcElement* cell, GEElement::Type /*tool*/) {
    if (cell == nullptr) return;
    highlightVisible_ = true;
    const glm::vec3& centre = cell->center();
    rowBar_.transform->position = glm::vec3(geometry_.fieldOrigin.x, centre.y + highlightShift_.y, 0.0f);
    columnBar_.transform->position = glm::vec3(centre.x + highlightShift_.x, geometry_.fieldOrigin.y, 0.0f);
}

}  // namespace nonograms
