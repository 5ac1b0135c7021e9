/*
 * Reads the shop's items from an XML document into items it owns, and answers lookups by name and
 * count. load replaces the items only when every item reads; findStoreItem asks each top-level
 * item in turn to search itself.
 */
#include "game/progression/gcStore.h"

namespace nonograms {

std::string gcStore::load(const pugi::xml_node& document) {
    items_.clear();
    const pugi::xml_node list = document.first_child();
    if (!list || list.type() != pugi::node_element) return "the store file has no element";
    // Items are read into a local list and moved in only when all of them succeed, so a failing
    // item leaves the store empty rather than half filled.
    std::vector<std::unique_ptr<KCStoreItem>> read;
    for (const pugi::xml_node element : list.children("item")) {
        read.push_back(std::make_unique<KCStoreItem>());
        if (!read.back()->load(element)) return "the store nests its items too deeply";
    }
    items_ = std::move(read);
    return {};
}

const KCStoreItem* gcStore::findStoreItem(const std::string& name, std::int32_t count) const {
    for (const auto& item : items_) {
        // The first match wins, so file order decides between two items of the same name.
        if (const KCStoreItem* found = item->find(name, count)) return found;
    }
    return nullptr;
}

}  // namespace nonograms
