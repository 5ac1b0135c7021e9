/*
 * Small POSIX file helpers: path normalization, classifying a path by stat, sorted folder
 * listings, recursive folder creation and a zip signature check.
 */
#include "engine/resources/KFileSystem.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace KAD {

namespace {

std::string lowered(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Case-insensitive for ASCII letters only, with ties broken bytewise so the order is total: "b",
// "a", "A" sort as "A", "a", "b".
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    int byCase = lowered(a).compare(lowered(b));
    return byCase != 0 ? byCase < 0 : a < b;
}

}  // namespace

std::string normalizePath(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

KE_PATH_KIND pathKind(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return KE_PATH_KIND::MISSING;
    return S_ISDIR(info.st_mode) ? KE_PATH_KIND::FOLDER : KE_PATH_KIND::FILE;
}

std::vector<std::string> listFolder(const std::string& folder, KE_LIST_MODE mode) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return names;
    std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // stat follows links, so a link to a folder lists as a folder, and an entry that stat
        // cannot reach lists with the files.
        bool isFolder = pathKind(base + name) == KE_PATH_KIND::FOLDER;
        if (isFolder == (mode == KE_LIST_MODE::FOLDERS)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

bool makeFolders(const std::string& path) {
    std::string normal = normalizePath(path);
    // Starting the search at 1 skips the leading slash of an absolute path, so each prefix, such
    // as "/a" and then "/a/b", is made in turn. EEXIST is tolerated.
    for (std::size_t slash = normal.find('/', 1); slash != std::string::npos; slash = normal.find('/', slash + 1)) {
        std::string part = normal.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (!normal.empty() && ::mkdir(normal.c_str(), 0755) != 0 && errno != EEXIST) return false;
    // mkdir reports EEXIST for a file too, so this check is what refuses a plain file standing at
    // the path.
    return pathKind(normal) == KE_PATH_KIND::FOLDER;
}

bool isZipArchive(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    unsigned char head[3] = {};
    return file && std::fread(head, 1, 3, file.get()) == 3 && head[0] == 'P' && head[1] == 'K' && head[2] == 3;
}

}  // namespace KAD
