/*
 * Helpers that find an item's layout elements through ids stored in its properties, then set their
 * visibility, label text and star frames. itemElement resolves a property key to an element. The
 * show and label helpers act only when that resolves, and the label helper also checks the element
 * type. showOpenStates walks a whole row of items in order, and showStars reads consecutive ids
 * from the first star's id.
 */
#include "game/screens/gcSelectionItems.h"

#include "engine/gui/KCGuiLayout.h"
#include "engine/gui/KC_GUI_IMAGE.h"
#include "engine/gui/KC_GUI_WLABEL.h"

namespace nonograms {

namespace {

constexpr int STAR_IMAGES = 3;
// The star image is a strip of two (its ANIMATION grid "2 1"): the empty
// star left, the full star right.
constexpr int EMPTY_STAR_FRAME = 0, FULL_STAR_FRAME = 1;

KAD::KC_GUI_OBJECT* elementById(KAD::KCPagesItem& item, int id) {
    return item.layout() != nullptr ? item.layout()->find(id) : nullptr;
}

}  // namespace

KAD::KC_GUI_OBJECT* itemElement(KAD::KCPagesItem& item, const char* key) {
    const KAD::KCProperty* id = item.properties.find(key);
    // The property's integer value is the layout id.
    return id != nullptr ? elementById(item, id->asInt) : nullptr;
}

void showItemElement(KAD::KCPagesItem& item, const char* key, bool visible) {
    if (KAD::KC_GUI_OBJECT* element = itemElement(item, key)) element->setVisibleTree(visible);
}

void setItemLabel(KAD::KCPagesItem& item, const char* key, std::u16string text) {
    KAD::KC_GUI_OBJECT* element = itemElement(item, key);
    // The type check keeps any element that is not a label from being cast to one.
    if (element != nullptr && element->type == KAD::GUI_TYPE::WLABEL) {
        static_cast<KAD::KC_GUI_WLABEL*>(element)->setText(std::move(text));
    }
}

void showOpenStates(const std::vector<KAD::KCPagesItem*>& items,
                    const std::function<bool(const KAD::KCPagesItem&)>& isOpen) {
    bool markerShown = false;
    bool previousOpen = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        KAD::KCPagesItem& item = *items[i];
        const bool open = isOpen(item);
        showItemElement(item, gcItemKey::GUI_OPEN, open);
        showItemElement(item, gcItemKey::GUI_CLOSE, !open);
        // Every item's marker is hidden as the walk reaches it, so at most one stays shown.
        showItemElement(item, gcItemKey::GUI_ACTIVE, false);
        // For example, open, open, closed, open, closed marks only the second item. A leading
        // closed item marks nothing, because previousOpen starts false; previousOpen also
        // guarantees that i - 1 is valid.
        if (!open && previousOpen && !markerShown) {
            showItemElement(*items[i - 1], gcItemKey::GUI_ACTIVE, true);
            markerShown = true;
        }
        previousOpen = open;
    }
}

void showStars(KAD::KCPagesItem& item, int stars) {
    const KAD::KCProperty* first = item.properties.find(gcItemKey::GUI_STAR);
    if (first == nullptr) return;
    for (int i = 0; i < STAR_IMAGES; ++i) {
        // Star ids are consecutive from the first. A missing or non-image id is skipped without
        // stopping the others.
        KAD::KC_GUI_OBJECT* element = elementById(item, first->asInt + i);
        if (element == nullptr || element->type != KAD::GUI_TYPE::IMAGE) continue;
        KAD::G_ANIMATION& star = static_cast<KAD::KC_GUI_IMAGE*>(element)->animation();
        // A value of 2 gives full, full, empty; a value of 0 or less gives all empty, and 3 or
        // more gives all full.
        star.setFrame(i < stars ? FULL_STAR_FRAME : EMPTY_STAR_FRAME);
    }
}

}  // namespace nonograms
