/*
 * Turns parsed settings documents into property maps and back, and lists what can be mounted below
 * a data folder. The three readers each load from an already parsed pugixml document, so they
 * share no state and can be called in any order. readUserFullscreen reuses readParameters and then
 * copies one key. writeUserSettings goes the other way, saving a map under a "game" element as
 * indented UTF-8 text. repositoriesBelow checks its start folder and then recurses through
 * collect.
 */
#include "game/app/gcSettingsFiles.h"

#include "engine/core/KCPropertyMap.h"
#include "engine/resources/KFileSystem.h"

#include <algorithm>
#include <sstream>

namespace nonograms {

namespace {

constexpr const char* TYPE_KEY = "type";
constexpr const char* FULLSCREEN_KEY = "fullscreen";

// Depth first, with paths kept relative to root. For "/a" holding sub-folder "b" and "x.zip", the
// result is whatever lies inside "/a/b", then "/a/x.zip", then "/a/b" itself.
void collect(const std::string& root, const std::string& folder, std::vector<std::string>& out) {
    const std::vector<std::string> folders = KAD::listFolder(root + folder, KAD::KE_LIST_MODE::FOLDERS);
    for (const std::string& name : folders) collect(root, folder + "/" + name, out);
    for (const std::string& name : KAD::listFolder(root + folder, KAD::KE_LIST_MODE::FILES)) {
        const std::string path = folder + "/" + name;
        if (KAD::isZipArchive(root + path)) out.push_back(path);
    }
    for (const std::string& name : folders) out.push_back(folder + "/" + name);
}

}  // namespace

bool readParameters(const pugi::xml_document& document, KAD::KCPropertyMap& map) {
    const pugi::xml_node first = document.document_element();
    if (!first) return false;
    map.load(first);
    return true;
}

bool selectEdition(const pugi::xml_document& document, const std::string& name, KAD::KCPropertyMap& edition) {
    if (name.empty()) return false;
    // Comments and text nodes are skipped so that only elements ever load into the map.
    for (const pugi::xml_node entry : document.document_element().children()) {
        if (entry.type() != pugi::node_element) continue;
        edition.load(entry);
        // The first match returns, so a later edition with the same type is never read.
        if (edition.value(TYPE_KEY).asString == name) return true;
    }
    return false;
}

bool readUserFullscreen(const pugi::xml_document& document, KAD::KCPropertyMap& game) {
    // Read as the game settings are, then only the one key is taken over.
    KAD::KCPropertyMap user;
    if (!readParameters(document, user)) return false;
    const KAD::KCProperty* fullscreen = user.find(FULLSCREEN_KEY);
    if (!fullscreen) return false;
    // find gives nothing for an absent key, so a placeholder is made first. The user's property
    // then overwrites it whatever its type.
    if (!game.find(FULLSCREEN_KEY)) game.setBool(FULLSCREEN_KEY, false);
    *game.find(FULLSCREEN_KEY) = *fullscreen;
    return true;
}

std::string writeUserSettings(const KAD::KCPropertyMap& game) {
    pugi::xml_document document;
    game.save(document.append_child("game"));
    std::ostringstream bytes;
    document.save(bytes, "  ", pugi::format_default, pugi::encoding_utf8);
    return bytes.str();
}

bool isFolderName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Bytes are compared as unsigned, so UTF-8 bytes above 0x7f pass while bytes below 0x20
        // and DEL do not.
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

std::vector<std::string> repositoriesBelow(const std::string& root, const std::string& folder) {
    std::vector<std::string> out;
    // A missing path or a plain file gives an empty list, not a failure.
    if (KAD::pathKind(root + folder) == KAD::KE_PATH_KIND::FOLDER) collect(root, folder, out);
    return out;
}

}  // namespace nonograms
