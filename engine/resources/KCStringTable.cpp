/*
 * Parses a spreadsheet XML document into rows of id and text, then answers lookups by a linear
 * scan. read must run before text or lookup finds anything, and the views that text returns point
 * into the rows, so they go stale at the next read.
 */
#include "engine/resources/KCStringTable.h"

#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

namespace {

// The text of the cell's first child element (its Data), or empty.
std::string cellText(const pugi::xml_node& cell) {
    pugi::xml_node data = cell.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    return elementText(data);
}

KS_STRING_ROW readRow(const pugi::xml_node& row, std::int32_t number) {
    KS_STRING_ROW out;
    out.number = number;
    int position = 1;
    // Only the first two child nodes count, so a row with one cell keeps the default text and any
    // further cells are dropped.
    for (pugi::xml_node cell = row.first_child(); cell && position <= 2; cell = cell.next_sibling(), ++position) {
        (position == 1 ? out.id : out.text) = cellText(cell);
    }
    return out;
}

}  // namespace

void KCStringTable::read(const pugi::xml_document& document) {
    rows_.clear();
    pugi::xml_node first = document.child("Workbook").child("Worksheet").child("Table").child("Row");
    std::int32_t number = 1;
    for (pugi::xml_node row = first; row; row = row.next_sibling()) rows_.push_back(readRow(row, number++));
}

std::string_view KCStringTable::text(std::string_view id) const {
    for (const KS_STRING_ROW& row : rows_) {
        if (row.id == id) return row.text;
    }
    return id;
}

std::u16string KCStringTable::lookup(std::string_view id) const { return utf8ToUtf16(text(id)); }

}  // namespace KAD
