#pragma once
// The row of error marks under the field: a wrong cell adds a mark to the
// next free slot after a short delay, an undone move takes back the marks of
// its own cells, and the slots beyond the level's error limit show locks.
// Every mark and pending mark remembers its cell, so an undo never removes a
// mark some other move earned, and a cell counted nowhere (the panel was
// already full) takes nothing back.

#include "engine/graphics/G_ANIMATION.h"
#include "game/puzzle/gcElement.h"

#include <pugixml.hpp>

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace nonograms {

class gcErrorPanel {
public:
    // The largest slot grid drawn; a bigger one is a damaged file.
    static constexpr int kMaxSlots = 64;

    // Attributes "pos", "grid", "interval", "ping" and the animations
    // "sprite", "sprite_lock" and (optional) "background"; an empty string,
    // or why the element is unusable.
    std::string load(const pugi::xml_node& element);
    void prepareVisuals();
    void releaseVisuals();

    void setLimit(int limit) { limit_ = limit; }
    void setVisible(bool visible) { visible_ = visible; }
    // No marks, no pending marks, a count of 0.
    void reset();
    void cellOpenedWrong(const gcElement* cell);
    void moveUndone(const gcCellList& cells);
    void update(float seconds);
    void draw() const;

    int count() const { return static_cast<int>(pending_.size() + marks_.size()); }
    int shownMarks() const { return static_cast<int>(marks_.size()); }
    int pendingMarks() const { return static_cast<int>(pending_.size()); }
    int slotCount() const { return grid_.x * grid_.y; }
    glm::vec2 slotPosition(int slot) const;

private:
    struct Pending {
        const gcElement* cell;
        float remaining;
    };
    struct Mark {
        const gcElement* cell;
        KAD::G_ANIMATION sprite;
    };

    bool takeBack(const gcElement* cell);
    void drawAt(const KAD::G_ANIMATION& sprite, int slot) const;

    glm::vec2 position_{0.0f};
    glm::ivec2 grid_{1, 1};
    glm::ivec2 interval_{0, 0};
    float ping_ = 0.0f;
    int limit_ = 0;
    bool visible_ = true;
    KAD::G_ANIMATION sprite_;
    KAD::G_ANIMATION lock_;
    std::optional<KAD::G_ANIMATION> background_;
    std::vector<Pending> pending_;
    std::vector<Mark> marks_;
};

}  // namespace nonograms
