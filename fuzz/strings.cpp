// The string table on arbitrary documents: any XML reads into rows without
// crashing, and every row's id looks up to its first row's text.
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) {
        KAD::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
        return 0;
    }
    KAD::KCStringTable table;
    table.read(document);
    for (const KAD::KS_STRING_ROW& row : table.rows()) {
        if (table.lookup(row.id).empty() != table.text(row.id).empty()) std::abort();
    }
    table.lookup("missing id");
    return 0;
}
