#pragma once
// The shop's items, read once from the store file and never written.

#include "game/progression/KCStoreItem.h"

#include <memory>
#include <string>
#include <vector>

namespace nonograms {

class gcStore {
public:
    // The document's first element holds the top-level "item" elements.
    // Empty on success; otherwise why the file cannot be used, and the store
    // is left empty.
    std::string load(const pugi::xml_node& document);

    // The first item, top-level items in file order each searched depth
    // first, named name that is endless or sets a count above count.
    const KCStoreItem* findStoreItem(const std::string& name, std::int32_t count) const;

    const std::vector<std::unique_ptr<KCStoreItem>>& items() const { return items_; }

private:
    std::vector<std::unique_ptr<KCStoreItem>> items_;
};

}  // namespace nonograms
