#pragma once
// Builds widget trees from layout elements: the element name picks the
// class, the class reads its own keys, then the keys every widget shares
// ("ENABLE", "VISIBLE", "TRANSFORM", "SIZE", "POSITION", "CONTEXT") are read
// in that order. Elements that cannot be used are skipped with their subtree.

#include "engine/gui/KC_GUI_OBJECT.h"

#include <pugixml.hpp>

#include <memory>

namespace KAD {

class KCGuiFactory {
public:
    // Deeper nesting is skipped: no real layout comes near it, and a damaged
    // file must not exhaust the stack.
    static constexpr int kMaxDepth = 32;
    // Sizes beyond this are damage, not design; such a "SIZE" is ignored.
    static constexpr int kMaxSize = 16384;

    // Null for an unknown name, a missing "ID" or a missing required key.
    static std::unique_ptr<KC_GUI_OBJECT> build(const pugi::xml_node& element, int depth = 0);
    // Builds each child element of the container and attaches it to the parent.
    static void buildChildren(KC_GUI_OBJECT& parent, const pugi::xml_node& container, int depth = 0);

private:
    static void readCommonKeys(KC_GUI_OBJECT& widget, const pugi::xml_node& element, int depth);
};

}  // namespace KAD
