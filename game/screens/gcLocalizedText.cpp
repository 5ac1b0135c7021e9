/*
 * Looks a string id up in the engine's string table, or returns the id itself converted from UTF-8
 * when no table is installed.
 */
#include "game/screens/gcLocalizedText.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KUtf.h"

namespace nonograms {

std::u16string gcLocalizedText(const std::string& id) {
    const KAD::KCStringTable* strings = KAD::stringTable();
    return strings != nullptr ? strings->lookup(id) : KAD::utf8ToUtf16(id);
}

}  // namespace nonograms
