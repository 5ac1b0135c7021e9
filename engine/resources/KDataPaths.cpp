/*
 * Works out the program folder, resource root and per-user folder for the running process, and
 * holds the engine's last-error text. dataPaths computes the process paths once from
 * /proc/self/exe through makeDataPaths, which probes the folder beside the program before the
 * installed share folder.
 */
#include "engine/resources/KDataPaths.h"

#include "engine/resources/KFileSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace KAD {

namespace {

constexpr const char* SELF_EXECUTABLE = "/proc/self/exe";

// A function-local static, so the text exists on first use whatever order other statics are set up
// in.
std::string& lastError() {
    static std::string text = "Created with Kadrin2";
    return text;
}

std::string homeFolder() {
    // Falls back from HOME, when set and non-empty, to the user's password database entry, then to
    // the current folder.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

bool isFolder(const std::string& path) { return pathKind(path) == KE_PATH_KIND::FOLDER; }

KS_DATA_PATHS setUpProcessPaths() {
    const std::string self = executablePath();
    // The name is what follows the folder: "/opt/game/bin/nonograms" splits into "/opt/game/bin/"
    // and "nonograms". An empty executable path gives an empty folder, hence a missing root.
    KS_DATA_PATHS paths = makeDataPaths(folderOf(self), self.substr(folderOf(self).size()));
    if (paths.rootMissing) setLastErrorText("No \"Resources\" directory beside the program");
    return paths;
}

}  // namespace

KS_DATA_PATHS makeDataPaths(std::string_view programFolder, std::string_view programName) {
    KS_DATA_PATHS paths;
    if (programFolder.empty()) {
        paths.rootMissing = true;
        return paths;
    }
    paths.programFolder = normalizePath(programFolder);
    if (paths.programFolder.back() != '/') paths.programFolder += '/';
    paths.resourceRoot = paths.programFolder + "Resources/";
    if (isFolder(paths.resourceRoot)) return paths;
    if (!programName.empty()) {
        const std::string installed = paths.programFolder + "../share/" + std::string(programName) + "/Resources";
        if (isFolder(installed)) {
            std::error_code error;
            // weakly_canonical folds the "..": "/opt/game/bin/../share/nonograms/Resources"
            // becomes "/opt/game/share/nonograms/Resources". On error the unresolved path is kept.
            const std::filesystem::path resolved = std::filesystem::weakly_canonical(installed, error);
            paths.resourceRoot = normalizePath(error ? installed : resolved.string()) + "/";
            return paths;
        }
    }
    paths.rootMissing = true;
    return paths;
}

std::string folderOf(std::string_view filePath) {
    const std::string path = normalizePath(filePath);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string executablePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(SELF_EXECUTABLE, error);
    return error ? std::string() : normalizePath(self.string());
}

std::string executableFolder() { return folderOf(executablePath()); }

const KS_DATA_PATHS& dataPaths() {
    // A function-local static, so the set-up runs once, even when the first calls are concurrent.
    static const KS_DATA_PATHS paths = setUpProcessPaths();
    return paths;
}

std::string userFolder(std::string_view company, std::string_view product) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : homeFolder() + "/.local/share";
    if (base.back() != '/') base += '/';
    return base + std::string(company) + "/" + std::string(product) + "/";
}

const std::string& lastErrorText() { return lastError(); }
void setLastErrorText(std::string text) { lastError() = std::move(text); }

}  // namespace KAD
