#pragma once
// Reading the settings documents into parameter lists, apart from where the
// documents come from, so start-up and the fuzz target run the same code.

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace KAD {
class KCPropertyMap;
}

namespace nonograms {

// The parameters of "game.xml" and of the gameplay file: the children of the
// document's first element. False when there is no element.
bool readParameters(const pugi::xml_document& document, KAD::KCPropertyMap& map);

// Walks the editions (the children of the first element) in order, loading
// each one's parameters into `edition`, until its "type" is `name`. Keys of
// the editions walked before stay unless the match sets them too. False
// when `name` is empty or no edition carries it.
bool selectEdition(const pugi::xml_document& document, const std::string& name, KAD::KCPropertyMap& edition);

// Copies the per-user "fullscreen" (the last such parameter) into the game
// settings; every other per-user key is left out. False when there is none.
bool readUserFullscreen(const pugi::xml_document& document, KAD::KCPropertyMap& game);

// The "game" document of the game settings, as the per-user copy is written.
std::string writeUserSettings(const KAD::KCPropertyMap& game);

// A name that stays one folder level: not empty, not "." or "..", and free
// of "/", "\" and control characters.
bool isFolderName(std::string_view name);

// Every repository below `folder` (relative to `root`, which ends with "/"),
// in mount order: for each folder the paths found inside its sub-folders
// first, then its own files, then its own sub-folders, each group sorted.
// Only folders and zip archives are listed, since nothing else mounts.
std::vector<std::string> repositoriesBelow(const std::string& root, const std::string& folder);

}  // namespace nonograms
