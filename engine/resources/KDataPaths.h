#pragma once
// Where data lives: the program folder (the folder of the running
// executable), the resource root "Resources/" beside the program (or, for a
// program installed in PREFIX/bin, PREFIX/share/PROGRAM/Resources/), and the
// per-user folder. Also the engine's last-error text, which start-up
// failures leave for the game. Nothing here depends on, or changes, the
// process's current folder, so the game runs from any folder.

#include <string>
#include <string_view>

namespace KAD {

struct KS_DATA_PATHS {
    std::string programFolder;  // ends with "/"
    std::string resourceRoot;   // ends with "Resources/"
    bool rootMissing = false;   // neither place holds a "Resources" folder
};

// Paths for the program `programName` in programFolder. The root beside the
// program comes first, so a build folder runs its own data; then the shared
// data folder of an installed program. The root is looked at, never made, so
// a missing data folder is reported instead of hidden behind an empty one;
// when neither exists, resourceRoot names the one beside the program.
KS_DATA_PATHS makeDataPaths(std::string_view programFolder, std::string_view programName = {});

// The folder part of a file path, ending with "/": "/opt/game/nonograms"
// gives "/opt/game/". Empty when the path names no folder.
std::string folderOf(std::string_view filePath);

// The running executable's path, read from /proc/self/exe, and its folder;
// empty when the system cannot tell.
std::string executablePath();
std::string executableFolder();

// The first call sets the paths up beside the executable (setting the
// last-error text when the root is missing); later calls return them.
const KS_DATA_PATHS& dataPaths();

// $XDG_DATA_HOME (else ~/.local/share) + "/" + company + "/" + product + "/".
std::string userFolder(std::string_view company, std::string_view product);

const std::string& lastErrorText();
void setLastErrorText(std::string text);

}  // namespace KAD
