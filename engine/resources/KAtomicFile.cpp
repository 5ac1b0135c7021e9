#include "engine/resources/KAtomicFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace KAD {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string describe(const char* what, const std::string& path) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename is only durable once the folder's entry is on the disk too.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes bytes to a fresh temporary file beside path and renames it over path.
bool replace(const std::string& path, std::string_view bytes, std::string& error) {
    // A fresh name each call, created exclusively, with the permissions any
    // new file gets (0666 less the umask).
    static std::atomic<unsigned> counter{0};
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = describe("cannot create a temporary file beside", path);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) error = describe("cannot write", temp);
    if (ok && ::fsync(fd) != 0) {
        error = describe("cannot flush", temp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = describe("cannot close", temp);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        error = describe("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const KS_ATOMIC_WRITE& options) {
    if (!options.backupSuffix.empty() && ::access(path.c_str(), F_OK) == 0) {
        std::string old;
        if (!readWhole(path, old)) {
            error = describe("cannot read", path);
            return false;
        }
        if (!replace(path + options.backupSuffix, old, error)) return false;
    }
    return replace(path, bytes, error);
}

}  // namespace KAD
