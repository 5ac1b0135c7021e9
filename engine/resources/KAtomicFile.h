#pragma once
// Replacing a file so that a crash or a full disk at any moment leaves either
// the old or the new bytes in place, never a mix or nothing: the bytes go to
// a temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over the target.

#include <string>
#include <string_view>

namespace KAD {

struct KS_ATOMIC_WRITE {
    // Before the rename, the old file (when there is one) is copied to
    // path + backupSuffix, itself replaced atomically; empty keeps no copy.
    std::string backupSuffix;
};

// True when path now holds exactly bytes. On false, error says why and the
// target (and its backup) are as they were; no temporary file is left.
// Temporary files that killed writers left beside path are removed first.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const KS_ATOMIC_WRITE& options = {});

}  // namespace KAD
