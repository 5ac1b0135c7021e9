/*
 * Reads the panel's placement, slot grid and animations, then tracks wrong cells in two ordered
 * lists: pending_ for marks still counting down their delay and marks_ for marks shown, one per
 * slot from slot 0. update moves expired pending entries in order into marks_ as one-shot copies
 * of the mark animation. takeBack removes a cell's latest entry, pending first. Drawing puts marks
 * in the first slots and locks in each slot from the limit to the end of the grid.
 */
#include "game/gameplay/gcErrorPanel.h"

#include "engine/frame/KEngineGlobals.h"
#include "game/gameplay/gcDataValues.h"

#include <algorithm>

namespace nonograms {

namespace {

constexpr float kMaxPlace = 4096.0f;  // positions and slot distances, pixels
constexpr float kMaxPing = 60.0f;     // seconds before a mark shows

// A missing child is reported through child() and an unloadable one through fail(); either way the
// first problem stays the one returned.
bool loadAnimation(KAD::G_ANIMATION& animation, const pugi::xml_node& element, const char* name, gcDataValues& values) {
    const pugi::xml_node child = values.child(element, name);
    if (!child) return false;
    if (animation.load(child)) return true;
    values.fail("<error_panel> <" + std::string(name) + "> is not an animation");
    return false;
}

}  // namespace

std::string gcErrorPanel::load(const pugi::xml_node& element) {
    gcDataValues values("gameplay.ambient");
    position_ = values.realPair(element, "pos", -kMaxPlace, kMaxPlace);
    grid_ = values.intPair(element, "grid", 1, kMaxSlots);
    interval_ = values.intPair(element, "interval", -static_cast<int>(kMaxPlace), static_cast<int>(kMaxPlace));
    ping_ = values.real(element, "ping", 0.0f, kMaxPing);
    // Each number of "grid" may be up to 64, so the product is checked too: "8 9" passes both
    // reads but gives 72 slots.
    if (values.ok() && grid_.x * grid_.y > kMaxSlots)
        values.fail("<error_panel> \"grid\" has more than " + std::to_string(kMaxSlots) + " slots");
    loadAnimation(sprite_, element, "sprite", values);
    loadAnimation(lock_, element, "sprite_lock", values);
    background_.reset();
    if (const pugi::xml_node child = element.child("background")) {
        background_.emplace();
        if (!background_->load(child)) values.fail("<error_panel> <background> is not an animation");
    }
    // Any failure, the 72-slot case included, leaves a single slot.
    if (!values.ok()) grid_ = {1, 1};
    // Marks and pending marks from before the load are dropped.
    reset();
    return values.problem();
}

void gcErrorPanel::prepareVisuals() {
    sprite_.acquireTexture();
    lock_.acquireTexture();
    if (background_) background_->acquireTexture();
    for (Mark& mark : marks_) mark.sprite.acquireTexture();
}

void gcErrorPanel::releaseVisuals() {
    sprite_.releaseTexture();
    lock_.releaseTexture();
    if (background_) background_->releaseTexture();
    for (Mark& mark : marks_) mark.sprite.releaseTexture();
}

void gcErrorPanel::reset() {
    pending_.clear();
    marks_.clear();
}

void gcErrorPanel::cellOpenedWrong(const gcElement* cell) {
    // A wrong cell past the limit is not recorded, so undoing it later takes nothing back: with a
    // limit of 3 and 3 marks counted, a fourth cell is ignored.
    if (count() + 1 > limit_) return;
    pending_.push_back(Pending{cell, ping_});
}

// Each cell takes back what it added: its pending mark first, else its shown
// mark; the marks after it close up so the slots stay filled from the first.
void gcErrorPanel::moveUndone(const gcCellList& cells) {
    for (const gcElement* cell : cells) takeBack(cell);
}

bool gcErrorPanel::takeBack(const gcElement* cell) {
    // Searches from the back so the cell's latest entry goes; std::next(...).base() turns the
    // reverse iterator into the forward iterator of the same element.
    const auto pending =
        std::find_if(pending_.rbegin(), pending_.rend(), [cell](const Pending& p) { return p.cell == cell; });
    if (pending != pending_.rend()) {
        pending_.erase(std::next(pending).base());
        return true;
    }
    const auto mark = std::find_if(marks_.rbegin(), marks_.rend(), [cell](const Mark& m) { return m.cell == cell; });
    if (mark == marks_.rend()) return false;
    marks_.erase(std::next(mark).base());
    return true;
}

// A mark whose delay ran out takes the next free slot and plays once.
void gcErrorPanel::update(float seconds) {
    for (Pending& pending : pending_) pending.remaining -= seconds;
    // Every pending entry starts at the same ping_ and is appended in order, so the front expires
    // first; the loop stops at the first one still waiting.
    while (!pending_.empty() && pending_.front().remaining <= 0.0f) {
        // Each mark takes its own copy of the mark animation, so it plays once from its own start.
        Mark mark{pending_.front().cell, sprite_};
        pending_.erase(pending_.begin());
        mark.sprite.loop = false;
        mark.sprite.start();
        marks_.push_back(std::move(mark));
    }
    for (Mark& mark : marks_) mark.sprite.update();
}

glm::vec2 gcErrorPanel::slotPosition(int slot) const {
    // Slots fill row by row: with a 4 by 2 grid and interval (30, 40), slot 5 is at column 1, row
    // 1, so at position_ + (30, 40).
    return position_ + glm::vec2((slot % grid_.x) * interval_.x, (slot / grid_.x) * interval_.y);
}

void gcErrorPanel::draw() const {
    if (!visible_) return;
    if (background_) background_->draw();
    // Mark k sits in slot k, so once an undo erases a mark the later ones close up by following
    // the vector order.
    for (std::size_t k = 0; k < marks_.size(); ++k) drawAt(marks_[k].sprite, static_cast<int>(k));
    // Locks cover slots limit_ to slotCount() - 1, drawn from the last; a negative limit counts as
    // 0 and locks every slot.
    for (int slot = slotCount() - 1; slot >= std::max(limit_, 0); --slot) drawAt(lock_, slot);
}

void gcErrorPanel::drawAt(const KAD::G_ANIMATION& sprite, int slot) const {
    sprite.transform->position = glm::vec3(slotPosition(slot), 0.0f);
    sprite.draw();
}

}  // namespace nonograms
