/*
 * Implements the kadres commands declared in KadresCommands.h. Commands that read references first
 * build a KCResourceCache over the resource root and then over each --mount repository in
 * command-line order (mountAll), look the reference up and read it with readDataFile. pack and
 * unpack work on plain files and mount nothing. Every command checks its operand count with
 * needOperands before touching any file, so a wrong count becomes a UsageError. Engine return
 * codes and stream errors become one-line Failure messages.
 */
#include "KadresCommands.h"

#include "engine/resources/KCLanguage.h"
#include "engine/resources/KCPackedFile.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KCStringTable.h"
#include "engine/resources/KDataFile.h"
#include "engine/resources/KFileSystem.h"
#include "engine/resources/KPackedFormat.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace KAD;

namespace kadres {

namespace {

// The count must match exactly, so extra operands are refused too; `what` finishes the message,
// e.g. "pack takes IN and OUT".
void needOperands(const Options& options, std::size_t count, const char* what) {
    if (options.operands.size() != count) throw UsageError(options.command + " takes " + what);
}

// The root must be a folder after normalizePath. It is mounted first, with an empty path, and then
// each --mount in order. A mount that returns -1 stops the command, and the message names only the
// path, never the password.
std::unique_ptr<KCResourceCache> mountAll(const Options& options) {
    std::string root = normalizePath(options.root);
    if (pathKind(root) != KE_PATH_KIND::FOLDER) throw Failure("resource root '" + options.root + "' is not a folder");
    auto cache = std::make_unique<KCResourceCache>(root + "/", nullptr, nullptr);
    cache->mount("");
    for (const Mount& mount : options.mounts) {
        if (cache->mount(mount.path, mount.password) == -1) {
            throw Failure("cannot mount '" + mount.path + "': missing, empty, or neither a folder nor a zip archive");
        }
    }
    return cache;
}

// Turns readDataFile's codes into one line: -108 is an open failure, -109 a read failure, and any
// other value that is not success falls through to "cannot find".
std::string readFailure(const std::string& reference, int result) {
    switch (result) {
        case -108:
            return "cannot open '" + reference + "' (missing file, or an archive entry whose password is wrong)";
        case -109:
            return "cannot read '" + reference + "': the file is damaged, truncated or too large";
        default:
            return "cannot find the file of '" + reference + "'";
    }
}

std::string readWholeFile(const std::string& path) {
    struct stat info {};
    // stat runs before any read, so folders and devices are refused as unopenable and an oversized
    // file is refused without being loaded.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) throw Failure("cannot open '" + path + "'");
    if (info.st_size > KCPackedFile::kMaxSize) throw Failure("'" + path + "' is larger than 256 MiB");
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses stop the declaration being parsed as a function. Reaching the end sets
    // eof and fail, which is expected, so only bad() counts as a read error.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Failure("cannot read '" + path + "'");
    return bytes;
}

void writeWholeFile(const std::string& path, const void* bytes, std::size_t size) {
    // trunc replaces any existing contents. The stream is closed before the check so that an error
    // raised while flushing at close is also reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    out.close();
    if (!out) throw Failure("cannot write '" + path + "'");
}

}  // namespace

void catReference(const Options& options, std::ostream& out) {
    needOperands(options, 1, "one reference");
    const std::string& reference = options.operands[0];
    std::unique_ptr<KCResourceCache> cache = mountAll(options);
    KS_RESOURCE* entry = cache->find(reference);
    if (!entry) throw Failure("unknown reference '" + reference + "'");
    KS_FILE_BYTES file;
    // 1 is the only success value; every other result goes through readFailure.
    int result = readDataFile(cache->root(), entry->path, entry->name, entry->password, file);
    if (result != 1) throw Failure(readFailure(reference, result));
    // The zero byte the reader adds after loose files is not part of the file.
    std::size_t size = static_cast<std::size_t>(file.size) - (file.zeroAdded ? 1 : 0);
    // For example, a 10-byte loose file arrives with size 11 and zeroAdded set, and exactly 10
    // bytes are written.
    out.write(reinterpret_cast<const char*>(file.bytes.get()), static_cast<std::streamsize>(size));
}

void listReferences(const Options& options, std::ostream& out) {
    needOperands(options, 0, "no operands");
    // References are printed in the order references() returns them; nothing is sorted here.
    for (const std::string& reference : mountAll(options)->references()) out << reference << '\n';
}

void packFile(const Options& options) {
    needOperands(options, 2, "IN and OUT");
    // readWholeFile refuses inputs above kMaxSize before packBytes sees them.
    std::vector<unsigned char> packed = packBytes(readWholeFile(options.operands[0]));
    writeWholeFile(options.operands[1], packed.data(), packed.size());
}

void unpackFile(const Options& options) {
    needOperands(options, 2, "IN and OUT");
    const std::string& in = options.operands[0];
    if (pathKind(in) != KE_PATH_KIND::FILE) throw Failure("cannot open '" + in + "'");
    KCPackedFile file;
    if (!file.open(in)) throw Failure("'" + in + "' has a damaged kadlzo header");
    if (!file.compressed()) throw Failure("'" + in + "' is not a kadlzo container");
    // Checked before allocating: a few damaged bytes may declare gigabytes.
    if (!file.sizeValid())
        throw Failure("'" + in + "' declares an impossible size of " + std::to_string(file.size()) +
                      " bytes (negative, above 256 MiB, or more than its compressed data can hold)");
    // The buffer holds one byte beyond the declared size, but only the declared size is written
    // out.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(file.size()) + 1);
    if (!file.read(bytes.data())) throw Failure("'" + in + "' is a damaged or truncated kadlzo container");
    writeWholeFile(options.operands[1], bytes.data(), static_cast<std::size_t>(file.size()));
}

void printString(const Options& options, std::ostream& out) {
    needOperands(options, 1, "one string id");
    std::unique_ptr<KCResourceCache> cache = mountAll(options);
    // The "data" repository is mounted after the root and all --mount repositories, and
    // strings.xml is looked up under "data/".
    cache->mount("data");
    KCLanguage language(*cache);
    language.setUp("data/", options.password, options.language);
    pugi::xml_document* document = language.selectAndLoad(options.language);
    if (!document) throw Failure("strings.xml is missing, cannot be opened or is not valid XML");
    KCStringTable table;
    table.read(*document);
    out << table.text(options.operands[0]) << '\n';
    language.clear();
}

}  // namespace kadres
