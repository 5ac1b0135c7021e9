/*
 * Indexes resources by name across the root folder and mounted repositories, which are folders or
 * zip archives below the root. Mounting records entries but loads nothing. Entries are found by
 * plain name or by "repository name", and collect frees their data. Removing a repository whose
 * entries are still loaded is deferred: unmount marks it and removes it once none of its entries
 * is loaded. Pointers returned by find stay valid only while their repository stays mounted.
 */
#include "engine/resources/KCResourceCache.h"

#include "engine/frame/KCallbacks.h"
#include "engine/resources/KCZipArchive.h"
#include "engine/resources/KDataPaths.h"
#include "engine/resources/KFileSystem.h"
#include "engine/resources/KXmlValue.h"

#include <algorithm>

namespace KAD {

namespace {

// A folder lists its files and a zip archive lists its entry names. Any other file, or a zip that
// fails to open, lists nothing, and the caller treats that as not found.
std::vector<std::string> listRepository(const std::string& full) {
    switch (pathKind(full)) {
        case KE_PATH_KIND::FOLDER:
            return listFolder(full, KE_LIST_MODE::FILES);
        case KE_PATH_KIND::FILE: {
            KCZipArchive archive;
            if (isZipArchive(full) && archive.openFile(full)) return archive.names();
            return {};
        }
        case KE_PATH_KIND::MISSING:
            break;
    }
    return {};
}

}  // namespace

KCResourceCache::KCResourceCache(std::string root, KIGraphicsDevice* device, KISoundFactory* sounds)
    : root_(normalizePath(root)), device_(device), sounds_(sounds) {
    // The trailing slash lets root_ + path form a full path directly.
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

KCResourceCache::~KCResourceCache() {
    // Every entry's object is freed, loaded or not, along with the repositories that were pending
    // removal.
    for (auto& [name, entry] : rootEntries_) freeObject(entry);
    for (KS_REPOSITORY& repo : repositories_) {
        for (auto& [name, entry] : repo.entries) freeObject(entry);
    }
}

int KCResourceCache::mount(const std::string& path, const std::string& password) {
    std::string normal = normalizePath(path);
    // An empty normalized path means the root folder.
    return normal.empty() ? mountRoot() : mountRepository(normal, password);
}

int KCResourceCache::mountRoot() {
    std::vector<std::string> names = listFolder(root_, KE_LIST_MODE::FILES);
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // A name already known, in the root or in any repository, keeps its existing entry.
        if (findPlain(*it)) continue;
        KS_RESOURCE& entry = rootEntries_[*it];
        entry.name = *it;
    }
    // An empty root folder returns 0 and fires no callback.
    if (names.empty()) return 0;
    // This holds only when every file name was already known from a repository.
    if (rootEntries_.empty()) setLastErrorText("Main repository is empty");
    callCallback(CB_REPOSITORY);
    return 1;
}

int KCResourceCache::mountRepository(const std::string& path, const std::string& password) {
    std::vector<std::string> names = listRepository(root_ + path);
    if (names.empty()) return KR_NOT_FOUND;
    KS_REPOSITORY* repo = repository(path);
    // The repository counts as already mounted when its entry count equals the listing, for
    // example 10 entries and 10 names.
    if (repo && repo->entries.size() == names.size()) return KR_ALREADY_MOUNTED;
    if (!repo) {
        // The password is stored only on the first mount; a remount keeps the original.
        repo = &repositories_.emplace_back();
        repo->path = path;
        repo->password = password;
    }
    // Backwards, so that of two same-named archive entries the first wins.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // operator[] either finds the entry or creates it.
        KS_RESOURCE& entry = repo->entries[*it];
        // A loaded entry stays: replacing it would lose its object while
        // users still hold it.
        if (entry.loaded) continue;
        // An unloaded entry is rebuilt with this mount's path and password.
        entry = KS_RESOURCE{};
        entry.name = *it;
        entry.path = path;
        entry.password = password;
    }
    return 1;
}

int KCResourceCache::unmount(const std::string& path) {
    std::string normal = normalizePath(path);
    if (normal.empty()) {
        // Root entries are only marked here, and collect erases them later. The result is 1 only
        // when the root held nothing.
        for (auto& [name, entry] : rootEntries_) entry.releasePending = true;
        return rootEntries_.empty() ? 1 : 0;
    }
    KS_REPOSITORY* repo = repository(normal);
    // An unknown path counts as done.
    if (!repo) return 1;
    repo->removePending = true;
    bool anyLoaded =
        std::any_of(repo->entries.begin(), repo->entries.end(), [](const auto& e) { return e.second.loaded; });
    // With nothing loaded, the repository goes at once; otherwise removePending keeps it until a
    // later unmount.
    if (!anyLoaded) removeRepository(repo);
    return 1;
}

void KCResourceCache::removeRepository(KS_REPOSITORY* repo) {
    for (auto& [name, entry] : repo->entries) freeObject(entry);
    // Matched by address, so only this one repository is dropped.
    repositories_.remove_if([repo](const KS_REPOSITORY& r) { return &r == repo; });
}

KS_REPOSITORY* KCResourceCache::repository(const std::string& path) {
    for (KS_REPOSITORY& repo : repositories_) {
        if (repo.path == path) return &repo;
    }
    return nullptr;
}

KS_RESOURCE* KCResourceCache::findPlain(const std::string& name) {
    if (auto it = rootEntries_.find(name); it != rootEntries_.end()) return &it->second;
    for (KS_REPOSITORY& repo : repositories_) {
        if (auto it = repo.entries.find(name); it != repo.entries.end()) return &it->second;
    }
    return nullptr;
}

KS_RESOURCE* KCResourceCache::find(const std::string& reference) {
    std::vector<std::string> words = splitText(reference, " ");
    // A single word, for example "strings.xml", searches the root and then each repository in
    // mount order.
    if (words.size() == 1) return findPlain(words[0]);
    // Three or more words never match.
    if (words.size() != 2) return nullptr;
    KS_REPOSITORY* repo = repository(normalizePath(words[0]));
    // A first word that names no mounted repository means the whole reference is a name containing
    // a space.
    if (!repo) return findPlain(reference);
    auto it = repo->entries.find(words[1]);
    return it == repo->entries.end() ? nullptr : &it->second;
}

KS_RESOURCE* KCResourceCache::findByData(const void* data) {
    // A null pointer would match every entry that holds no data, so it is rejected here.
    if (!data) return nullptr;
    for (auto& [name, entry] : rootEntries_) {
        if (entry.data == data) return &entry;
    }
    for (KS_REPOSITORY& repo : repositories_) {
        for (auto& [name, entry] : repo.entries) {
            if (entry.data == data) return &entry;
        }
    }
    return nullptr;
}

void KCResourceCache::collect() {
    // Entries stay known after their data is freed; a repository unmounted
    // while in use goes when it is unmounted again after this.
    for (KS_REPOSITORY& repo : repositories_) {
        // Repository entries are never erased here, only their data is freed.
        for (auto& [name, entry] : repo.entries) freeEntry(entry);
    }
    for (auto it = rootEntries_.begin(); it != rootEntries_.end();) {
        // A root entry is erased only when freeEntry reports true and an unmount of the root had
        // marked it.
        if (freeEntry(it->second) && it->second.releasePending) {
            it = rootEntries_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::string> KCResourceCache::references() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : rootEntries_) out.push_back(name);
    for (const KS_REPOSITORY& repo : repositories_) {
        // Written as "path name", the two-word form that find accepts.
        for (const auto& [name, entry] : repo.entries) out.push_back(repo.path + " " + name);
    }
    return out;
}

}  // namespace KAD
