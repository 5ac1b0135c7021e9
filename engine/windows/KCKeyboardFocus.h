#pragma once
// Menus by keyboard: a focus that Tab, Shift+Tab and the arrows move between
// the buttons, boxes, lists and page items of the windows that take input
// (the front-most ones down to the first modal window), in reading order by
// position. Enter or Space activates the focused target as a click would,
// Page Up and Page Down turn the pages of a paged grid, and Escape asks the
// windows from the front whether one of them goes back.
//
// Targets are found afresh at every key and every draw: windows rebuild
// their layouts and grids turn pages, so the focus is remembered only by
// identity and simply lapses when its target is gone.

#include "engine/graphics/KC_MESH.h"

#include <glm/vec2.hpp>

#include <vector>

namespace KAD {

class KC_GUI_OBJECT;
class KCPages;
class KCPagesItem;
class KCWindow;

struct KS_FOCUS_TARGET {
    KCWindow* window = nullptr;
    KC_GUI_OBJECT* widget = nullptr;  // or a page item of a grid:
    KCPages* pages = nullptr;
    KCPagesItem* item = nullptr;
    glm::vec2 topLeft{0.0f}, size{0.0f};  // on the screen

    glm::vec2 centre() const { return topLeft + size * 0.5f; }
    const void* identity() const;
};

class KCKeyboardFocus {
public:
    // The calm accent of the menus; the ring lies this far outside the target.
    static constexpr std::uint32_t kRingColor = 0xFF5E81ACu;
    static constexpr float kRingWidth = 3.0f;
    static constexpr float kRingGap = 2.0f;

    KCKeyboardFocus();

    // The targets of the windows (front to back) in reading order: rows by
    // position from the top, each row from the left.
    static std::vector<KS_FOCUS_TARGET> collect(const std::vector<KCWindow*>& windows);

    // A key for the windows (front to back); true when it was used.
    bool key(int code, bool shift, const std::vector<KCWindow*>& windows);
    // The focused target among these, or null.
    const KS_FOCUS_TARGET* focused(const std::vector<KS_FOCUS_TARGET>& targets) const;
    // Draws the ring when the focused target belongs to the window.
    void drawRing(const KCWindow* window, const std::vector<KCWindow*>& windows);
    void clear() { focus_ = nullptr; }
    bool active() const { return focus_ != nullptr; }

private:
    bool move(int code, bool shift, const std::vector<KS_FOCUS_TARGET>& targets);
    // The nearest target in the arrow's direction; null when there is none.
    const KS_FOCUS_TARGET* nearestToward(glm::vec2 direction, const KS_FOCUS_TARGET& from,
                                         const std::vector<KS_FOCUS_TARGET>& targets) const;
    bool activate(const KS_FOCUS_TARGET& target);
    static bool turnPage(int code, const std::vector<KCWindow*>& windows);
    static bool escape(const std::vector<KCWindow*>& windows);

    const void* focus_ = nullptr;
    KC_MESH ring_;
    KS_VERTEX ringVertices_[16];
    std::uint16_t ringIndices_[24];
};

}  // namespace KAD
