#include "engine/resources/KAtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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

constexpr std::string_view TEMP_MARK = ".tmp";

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The writer's process id in a temporary name "NAME.tmpPID-N" of the target
// NAME, or 0 when the entry is not one of them.
pid_t writerOf(std::string_view entry, std::string_view target) {
    if (entry.size() <= target.size() + TEMP_MARK.size() || entry.substr(0, target.size()) != target) return 0;
    std::string_view rest = entry.substr(target.size());
    if (rest.substr(0, TEMP_MARK.size()) != TEMP_MARK) return 0;
    rest.remove_prefix(TEMP_MARK.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || dash + 1 == rest.size()) return 0;
    if (rest.find_first_not_of("0123456789-") != std::string_view::npos || rest.find('-', dash + 1) != rest.npos)
        return 0;
    return static_cast<pid_t>(std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10));
}

// A writer killed between creating its temporary file and the rename leaves
// that file behind; once its process is gone nobody will finish it.
void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string target = baseName(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t writer = writerOf(entry->d_name, target);
        if (writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH)
            std::remove((folder + "/" + entry->d_name).c_str());
    }
    ::closedir(dir);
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
    const std::string temp =
        path + std::string(TEMP_MARK) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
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
    removeStaleTemporaries(path);
    if (!options.backupSuffix.empty()) removeStaleTemporaries(path + options.backupSuffix);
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
