#pragma once
// One thing the shop sells, as a property map ("name", "price",
// "annotation", "image", "value", "endless"), with the items nested in it:
// a chain of upgrades of one name is offered one step at a time.

#include "engine/core/KCPropertyMap.h"

#include <memory>
#include <vector>

namespace nonograms {

class KCStoreItem : public KAD::KCPropertyMap {
public:
    // Reads the attributes of an "item" element and its "item" children, to
    // a bounded depth. Absent texts are empty (number 0); "endless" is true
    // only when its first character says so. False when items nest deeper
    // than MAX_DEPTH.
    bool load(const pugi::xml_node& element, int depth = 0);
    static constexpr int MAX_DEPTH = 32;

    // This item, then its children depth first: the first whose "name" is
    // name and that is endless or sets a count above count.
    const KCStoreItem* find(const std::string& name, std::int32_t count) const;

    const std::vector<std::unique_ptr<KCStoreItem>>& children() const { return children_; }

private:
    std::vector<std::unique_ptr<KCStoreItem>> children_;
};

}  // namespace nonograms
