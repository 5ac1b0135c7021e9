/*
 * Reads a data file into memory. readDataFile decides by what lies at root plus path: a folder
 * gives a loose file, and a plain file is opened as a zip archive. readResource then moves the
 * bytes into a cache entry as raw data.
 */
#include "engine/resources/KDataFile.h"

#include "engine/resources/KCPackedFile.h"
#include "engine/resources/KCZipArchive.h"
#include "engine/resources/KFileSystem.h"
#include "engine/resources/KS_RESOURCE.h"

namespace KAD {

namespace {

int readLooseFile(const std::string& file, KS_FILE_BYTES& out) {
    KCPackedFile reader;
    if (!reader.open(file)) return KR_CANNOT_OPEN;
    if (!reader.sizeValid()) return KR_READ_ERROR;
    // One byte more than the file holds, for the trailing zero; a 10-byte file yields an 11-byte
    // buffer and size 11.
    auto bytes = std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(reader.size()) + 1);
    if (!reader.read(bytes.get())) return KR_READ_ERROR;
    bytes[static_cast<std::size_t>(reader.size())] = 0;
    out.size = reader.size() + 1;
    out.bytes = std::move(bytes);
    out.zeroAdded = true;
    return KR_OK;
}

int readArchiveEntry(const std::string& archivePath, const std::string& name, const std::string& password,
                     KS_FILE_BYTES& out) {
    KCZipArchive archive;
    if (!archive.openFile(archivePath)) return KR_NOT_FOUND;
    // An empty name only checks that the archive opens. The result is 1 with no bytes, which
    // readResource passes on while leaving the entry unchanged.
    if (name.empty()) return KR_OK;
    if (archive.entryCount() <= 0) return KR_NOT_FOUND;
    std::int64_t index = archive.find(name);
    if (index < 0) return KR_NOT_FOUND;
    std::int32_t size = 0;
    int result = archive.read(index, password, out.bytes, size);
    if (result == KR_OK) {
        out.size = size;
        out.zeroAdded = false;
    }
    return result;
}

}  // namespace

int readDataFile(const std::string& root, const std::string& path, const std::string& name, const std::string& password,
                 KS_FILE_BYTES& out) {
    std::string full = normalizePath(root + path);
    switch (pathKind(full)) {
        case KE_PATH_KIND::MISSING:
            return KR_NOT_FOUND;
        case KE_PATH_KIND::FOLDER: {
            // The slash is added only when missing, so a root "a/" with an empty path reads "a/"
            // followed by the name.
            std::string folder = full.empty() || full.back() == '/' ? full : full + "/";
            return readLooseFile(folder + name, out);
        }
        case KE_PATH_KIND::FILE:
            return readArchiveEntry(full, name, password, out);
    }
    return KR_NOT_FOUND;
}

int readResource(const std::string& root, KS_RESOURCE& entry) {
    KS_FILE_BYTES file;
    int result = readDataFile(root, entry.path, entry.name, entry.password, file);
    if (result != KR_OK || !file.bytes) return result;
    entry.bytes = std::move(file.bytes);
    entry.data = entry.bytes.get();
    entry.size = file.size;
    entry.kind = KIND_RAW;
    return result;
}

}  // namespace KAD
