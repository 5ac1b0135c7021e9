#pragma once
// A window's paged grid, described by the "pages" element of its window
// file: "file" names the grid's file and "gui" the GUI id of the page-number
// widget that turns it. The grid hangs under the window and belongs to it.

#include <pugixml.hpp>

namespace KAD {
class KCPages;
class KCWindow;
class KIPagesDelegate;
}  // namespace KAD

namespace nonograms {

// From the window element, while the window reads its attributes.
KAD::KCPages* gcAddPagedGrid(KAD::KCWindow& window, KAD::KIPagesDelegate& delegate, const pugi::xml_node& element);
// Once the window's GUI is loaded; nothing when the element names no widget.
void gcBindPageNumber(KAD::KCWindow& window, KAD::KCPages& grid, const pugi::xml_node& gui);

}  // namespace nonograms
