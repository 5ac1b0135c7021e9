/*
 * Builds a tree of shop items from nested "item" elements and searches it. load copies the five
 * text attributes and "endless" into the property map, then recurses into each child with depth +
 * 1; find checks a node before its children, depth first.
 */
#include "game/progression/KCStoreItem.h"

#include "engine/resources/KXmlValue.h"

namespace nonograms {

namespace {

constexpr const char* ITEM_ELEMENT = "item";
constexpr const char* TEXT_KEYS[] = {"name", "price", "annotation", "image", "value"};
constexpr const char* ENDLESS = "endless";

}  // namespace

bool KCStoreItem::load(const pugi::xml_node& element, int depth) {
    // The root is read at depth 0, so up to 33 levels load; a child that fails stops the load with
    // the children read so far kept.
    if (depth > MAX_DEPTH) return false;
    for (const char* key : TEXT_KEYS) setString(key, KAD::attrText(element, key));
    setBool(ENDLESS, KAD::attrBool(element, ENDLESS));
    for (const pugi::xml_node child : element.children(ITEM_ELEMENT)) {
        children_.push_back(std::make_unique<KCStoreItem>());
        if (!children_.back()->load(child, depth + 1)) return false;
    }
    return true;
}

const KCStoreItem* KCStoreItem::find(const std::string& name, std::int32_t count) const {
    // With a chain of values 1, 2, 3 and count 2, the first two are passed over and the item of
    // value 3 is returned: the next step above what the player owns.
    if (value("name").asString == name && (value(ENDLESS).asBool || value("value").asInt > count)) return this;
    for (const auto& child : children_) {
        if (const KCStoreItem* found = child->find(name, count)) return found;
    }
    return nullptr;
}

}  // namespace nonograms
