#pragma once
// The few file-system services data loading needs: folder listings in a
// fixed order, making folders, and telling folders, files and zip archives
// apart. Paths use "/" only; normalizePath turns every "\" into "/".

#include <string>
#include <string_view>
#include <vector>

namespace KAD {

enum class KE_PATH_KIND { MISSING, FILE, FOLDER };
enum class KE_LIST_MODE { FILES = 0, FOLDERS = 1 };

std::string normalizePath(std::string_view path);

KE_PATH_KIND pathKind(const std::string& path);

// Names inside a folder, files only or folders only, without "." and "..".
// Sorted by name ignoring ASCII case, then bytewise, so that mount order and
// which of two same-named files wins do not depend on the file system.
std::vector<std::string> listFolder(const std::string& folder, KE_LIST_MODE mode);

// Creates every missing folder along a "/"-separated path, top down. True
// when the whole path exists as a folder afterwards.
bool makeFolders(const std::string& path);

// True when the file starts with "PK" and the byte 3, a zip local header.
bool isZipArchive(const std::string& path);

}  // namespace KAD
