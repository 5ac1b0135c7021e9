#pragma once
// The localized texts: one table per language, read from a spreadsheet in
// the Excel 2003 XML format whose first column holds the string id and the
// second the UTF-8 text. Lookups give UTF-16; an unknown id shows as itself.

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KAD {

struct KS_STRING_ROW {
    std::int32_t number = 0;  // from 1, in file order
    std::string id = "Value not loaded";
    std::string text = "Value not loaded";
};

class KCStringTable {
public:
    // Replaces the table with the rows of Workbook/Worksheet/Table, from its
    // first Row on. Cells count by position: the spreadsheet's own column
    // index attribute is not read, so a skipped cell shifts the next one.
    void read(const pugi::xml_document& document);

    // The UTF-8 text of the first row whose id equals id bytewise, else id.
    std::string_view text(std::string_view id) const;
    std::u16string lookup(std::string_view id) const;

    const std::vector<KS_STRING_ROW>& rows() const { return rows_; }

private:
    std::vector<KS_STRING_ROW> rows_;
};

}  // namespace KAD
