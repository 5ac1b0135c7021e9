#pragma once
// What a paged grid asks of and tells its owner, usually a window.

#include <pugixml.hpp>

#include <memory>

namespace KAD {

class KCPagesItem;

class KIPagesDelegate {
public:
    virtual ~KIPagesDelegate() = default;
    // The item for one child element of the grid definition; null skips the
    // element without using up an index.
    virtual std::unique_ptr<KCPagesItem> createItem(const pugi::xml_node& element, int index) = 0;
    // A release on the item chose it.
    virtual void itemChosen(KCPagesItem* /*item*/) {}
    // The player began to drag the pages.
    virtual void slideStarted() {}
    // The grid came to rest on a page.
    virtual void pageChanged(int /*page*/) {}
};

}  // namespace KAD
