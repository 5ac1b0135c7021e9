#pragma once
// Where data lives: the program folder (the current folder at start-up), the
// resource root "Resources/" inside it, and the per-user folder. Also the
// engine's last-error text, which start-up failures leave for the game.

#include <string>
#include <string_view>

namespace KAD {

struct KS_DATA_PATHS {
    std::string programFolder;  // ends with "/"
    std::string resourceRoot;   // programFolder + "Resources/"
    bool rootCreated = false;   // the root was missing and had to be made
    bool rootMissing = false;   // the root was missing and could not be made
};

// Paths below currentFolder, making the resource root when it is missing.
KS_DATA_PATHS makeDataPaths(std::string_view currentFolder);

// The first call sets the paths up from the process's current folder, makes
// the root when it is missing (then calls CB_REPOSITORY, also when making it
// failed) and changes the current folder to it; later calls return them.
const KS_DATA_PATHS& dataPaths();

// $XDG_DATA_HOME (else ~/.local/share) + "/" + company + "/" + product + "/".
std::string userFolder(std::string_view company, std::string_view product);

const std::string& lastErrorText();
void setLastErrorText(std::string text);

}  // namespace KAD
