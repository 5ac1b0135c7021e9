#pragma once
// The one routine that reads a data file into memory, whether it lies loose
// in a folder (through the kadlzo reader) or inside a zip archive.

#include <cstdint>
#include <memory>
#include <string>

namespace KAD {

struct KS_RESOURCE;

struct KS_FILE_BYTES {
    std::unique_ptr<unsigned char[]> bytes;
    // A loose file gets a zero byte after its data, which size counts, so
    // text parsers may treat it as a C string; a zip entry gets none.
    std::int32_t size = 0;
    bool zeroAdded = false;
};

// Reads entry `name` of the repository `path` (relative to root; empty for
// the root itself), trying `password` first for an archive entry.
// 1 read; -1 missing repository, archive or entry; -108 cannot open;
// -109 read error (including sizes above the cap). out is set only on 1.
int readDataFile(const std::string& root, const std::string& path, const std::string& name, const std::string& password,
                 KS_FILE_BYTES& out);

// Reads the entry's file into its raw bytes (kind raw); on failure the
// entry is left as it was.
int readResource(const std::string& root, KS_RESOURCE& entry);

}  // namespace KAD
