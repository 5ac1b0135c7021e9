#include "engine/resources/KDataPaths.h"

#include "engine/frame/KCallbacks.h"
#include "engine/resources/KFileSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace KAD {

namespace {

std::string& lastError() {
    static std::string text = "Created with Kadrin2";
    return text;
}

std::string currentFolder() {
    std::unique_ptr<char, void (*)(void*)> cwd(::getcwd(nullptr, 0), std::free);
    return cwd ? std::string(cwd.get()) : std::string(".");
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

KS_DATA_PATHS setUpProcessPaths() {
    KS_DATA_PATHS paths = makeDataPaths(currentFolder());
    if (paths.rootMissing) setLastErrorText("Cant create \"Resources\"directory");
    if (paths.rootCreated || paths.rootMissing) callCallback(CB_REPOSITORY);
    // Relative paths in settings files are resolved against the root from here on.
    if (!paths.rootMissing && ::chdir(paths.resourceRoot.c_str()) != 0)
        setLastErrorText("Cant enter \"Resources\" directory");
    return paths;
}

}  // namespace

KS_DATA_PATHS makeDataPaths(std::string_view folder) {
    KS_DATA_PATHS paths;
    paths.programFolder = normalizePath(folder);
    if (paths.programFolder.empty() || paths.programFolder.back() != '/') paths.programFolder += '/';
    paths.resourceRoot = paths.programFolder + "Resources/";
    if (pathKind(paths.resourceRoot) != KE_PATH_KIND::FOLDER) {
        paths.rootMissing = !makeFolders(paths.resourceRoot.substr(0, paths.resourceRoot.size() - 1));
        paths.rootCreated = !paths.rootMissing;
    }
    return paths;
}

const KS_DATA_PATHS& dataPaths() {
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
