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

std::string& lastError() {
    static std::string text = "Created with Kadrin2";
    return text;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

KS_DATA_PATHS setUpProcessPaths() {
    KS_DATA_PATHS paths = makeDataPaths(executableFolder());
    if (paths.rootMissing) setLastErrorText("No \"Resources\" directory beside the program");
    return paths;
}

}  // namespace

KS_DATA_PATHS makeDataPaths(std::string_view programFolder) {
    KS_DATA_PATHS paths;
    if (programFolder.empty()) {
        paths.rootMissing = true;
        return paths;
    }
    paths.programFolder = normalizePath(programFolder);
    if (paths.programFolder.back() != '/') paths.programFolder += '/';
    paths.resourceRoot = paths.programFolder + "Resources/";
    paths.rootMissing = pathKind(paths.resourceRoot) != KE_PATH_KIND::FOLDER;
    return paths;
}

std::string folderOf(std::string_view filePath) {
    const std::string path = normalizePath(filePath);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string executableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(SELF_EXECUTABLE, error);
    return error ? std::string() : folderOf(self.string());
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
