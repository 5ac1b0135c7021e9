#pragma once
// Every data file the game uses is reached through the resource cache. Files
// are known by name, grouped into repositories mounted from folders or zip
// archives below the resource root. A file is read and converted only when
// first asked for, is shared by everyone who asks by the same reference,
// counts its users, and is freed by a later collect once nobody uses it.
//
// A reference is a repository path, one space and a file name
// ("data/share/font fonts.xml"), or a plain file name searched in the root
// first, then in the repositories in mount order.
//
// Users: find the entry; if it is not loaded, get it as the wanted kind; if
// that worked, count a use (refCount + 1); release it when done. The
// acquire helpers do all of that in one call.

#include "engine/resources/KS_RESOURCE.h"

#include <pugixml.hpp>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KAD {

struct KS_TEXTURE;
class KCSound;
class KIGraphicsDevice;
class KISoundFactory;

// Results of mount and unmount besides 1 and -1.
inline constexpr int KR_ALREADY_MOUNTED = -110;

class KCResourceCache {
public:
    // root: the resource root, ending with "/". Either service may be null:
    // textures or sounds then cannot be made.
    KCResourceCache(std::string root, KIGraphicsDevice* device, KISoundFactory* sounds);
    KCResourceCache(const KCResourceCache&) = delete;
    KCResourceCache& operator=(const KCResourceCache&) = delete;
    // Frees every loaded object through the services, which must still exist.
    ~KCResourceCache();

    const std::string& root() const { return root_; }

    // Empty path: mount the files of the root and call CB_REPOSITORY; 1 when
    // its listing was not empty, else 0 (and no call). Otherwise a folder or
    // zip archive relative to the root: 1 mounted, -1 missing or empty,
    // -110 already mounted with the same number of files.
    int mount(const std::string& path, const std::string& password = {});
    // Empty path: mark the root entries for release; 1 when there are none,
    // else 0. Otherwise the repository goes now if nothing of it is loaded,
    // else after a collect freed its files and it is unmounted again; 1.
    int unmount(const std::string& path);

    KS_RESOURCE* find(const std::string& reference);
    KS_RESOURCE* findByData(const void* data);

    // Convert the entry if needed; an entry already loaded as another kind
    // is refused (null). getTexture never returns null while there is a
    // device: a file that cannot be read or decoded gives the default texture.
    pugi::xml_document* getXml(KS_RESOURCE* entry);
    KS_TEXTURE* getTexture(KS_RESOURCE* entry);
    KCSound* getSound(KS_RESOURCE* entry, bool whole, int bufferCount);

    // find + get + count one use. Null (for a texture: the default texture,
    // not counted) when the reference or the conversion fails.
    pugi::xml_document* acquireXml(const std::string& reference);
    KS_TEXTURE* acquireTexture(const std::string& reference);
    KCSound* acquireSound(const std::string& reference, bool whole, int bufferCount);

    // One use less of the entry holding object (a texture other than the
    // default one, an XML document or a sound). True when its count fell to
    // 0 or below. Nothing is freed here.
    bool release(const void* object);
    // One use less of the entry found by reference; 0.
    int releaseByName(const std::string& reference);

    // Frees the data of every entry nobody uses and drops root entries that
    // wait for release once they are free.
    void collect();

    // Every reference the cache knows: root files as plain names, then
    // "path name" for each repository in mount order.
    std::vector<std::string> references() const;

private:
    int mountRoot();
    int mountRepository(const std::string& path, const std::string& password);
    KS_REPOSITORY* repository(const std::string& path);
    KS_RESOURCE* findPlain(const std::string& name);
    void removeRepository(KS_REPOSITORY* repository);

    bool readEntry(KS_RESOURCE& entry);
    void resetEntry(KS_RESOURCE& entry);
    // Frees the entry's data unless it is in use; true when nothing is left loaded.
    bool freeEntry(KS_RESOURCE& entry);
    void freeObject(KS_RESOURCE& entry);

    std::string root_;
    KIGraphicsDevice* device_;
    KISoundFactory* sounds_;
    std::map<std::string, KS_RESOURCE> rootEntries_;
    std::list<KS_REPOSITORY> repositories_;
};

}  // namespace KAD
