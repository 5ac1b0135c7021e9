// The three settings documents from untrusted bytes: a game.xml, an
// editions.xml and a per-user game.xml, separated by zero bytes (which no
// XML text holds). They go through the reading start-up uses; the per-user
// copy written from the result must read back to the same values.

#include "engine/core/KCPropertyMap.h"
#include "game/app/gcLocale.h"
#include "game/app/gcSettingsFiles.h"
#include "game/app/gcUrlOpener.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::string_view nextPart(std::string_view& rest) {
    const std::size_t end = rest.find('\0');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return part;
}

bool parse(std::string_view bytes, pugi::xml_document& document) {
    return static_cast<bool>(document.load_buffer(bytes.data(), bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view gameBytes = nextPart(rest), editionsBytes = nextPart(rest), userBytes = nextPart(rest);

    KAD::KCPropertyMap game, edition;
    pugi::xml_document document;
    if (parse(gameBytes, document)) nonograms::readParameters(document, game);
    if (parse(editionsBytes, document)) {
        nonograms::selectEdition(document, game.value("edition").asString, edition);
        nonograms::platformOf(edition.value("platform").asString);
        nonograms::isWebAddress(edition.value("url_file").asString);
        nonograms::isWebAddress(edition.value("exe_file").asString);
    }
    if (parse(userBytes, document)) nonograms::readUserFullscreen(document, game);
    nonograms::isFolderName(game.value("company").asString);
    nonograms::wantedLanguage(game.value("lang").asString, nonograms::gePlatform::DESKTOP,
                              {game.value("lang").asString, "", ""});

    pugi::xml_document saved;
    if (!parse(nonograms::writeUserSettings(game), saved)) std::abort();
    KAD::KCPropertyMap again;
    nonograms::readParameters(saved, again);
    for (const auto& [key, property] : game.entries()) {
        if (again.value(key).asString != property.asString) std::abort();
    }
    return 0;
}
