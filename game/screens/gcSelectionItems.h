#pragma once
// What the pack and level screens show on their items. Each item's own
// properties name the elements of its layout that show a state, so the data
// decides what an item looks like; an item without such a property simply
// has no such element.

#include "engine/gui/KCPagesItem.h"

#include <functional>
#include <string>
#include <vector>

namespace KAD {
class KC_GUI_OBJECT;
}

namespace nonograms {

namespace gcItemKey {
inline constexpr const char* GUI_OPEN = "gui_open";          // shown while the item is open
inline constexpr const char* GUI_CLOSE = "gui_close";        // shown while it is closed
inline constexpr const char* GUI_ACTIVE = "gui_active";      // on the last open item before a closed one
inline constexpr const char* GUI_SCORE = "gui_score";        // pack label: stars won "/" stars possible
inline constexpr const char* GUI_REQUIRED = "gui_required";  // pack label: stars that open it
inline constexpr const char* GUI_LOCK = "gui_lock";          // pack: shown while it must be bought
inline constexpr const char* GUI_PRICE = "gui_price";        // pack label: its price while locked
inline constexpr const char* GUI_NUMBER = "gui_number";      // level label: its number
inline constexpr const char* GUI_STAR = "gui_star";          // level: the first of three star images
inline constexpr const char* GUI_TIME = "gui_time";          // level label: the best time once won
inline constexpr const char* GUI_PICTURE = "gui_picture";    // level: where the solved picture sits
inline constexpr const char* GUI_NAME = "gui_name";          // level label: its shown name once won
}  // namespace gcItemKey

// The element of the item's layout that the property names; null when the
// item has no such property, no layout or no such element.
KAD::KC_GUI_OBJECT* itemElement(KAD::KCPagesItem& item, const char* key);
void showItemElement(KAD::KCPagesItem& item, const char* key, bool visible);
// Writes the text into the label the property names, when it is a label.
void setItemLabel(KAD::KCPagesItem& item, const char* key, std::u16string text);

// "gui_open" and "gui_close" by each item's openness; "gui_active" only on
// the open item just before the first closed item that follows an open one.
void showOpenStates(const std::vector<KAD::KCPagesItem*>& items,
                    const std::function<bool(const KAD::KCPagesItem&)>& isOpen);

// Star image i shows its full half (the right one) while i < stars.
void showStars(KAD::KCPagesItem& item, int stars);

}  // namespace nonograms
