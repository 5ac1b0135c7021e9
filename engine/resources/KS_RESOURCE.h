#pragma once
// One data file known to the resource cache, and a mounted repository (a
// folder or zip archive below the resource root) holding such entries.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace KAD {

// What `data` of an entry points at.
enum KE_RESOURCE_KIND : std::int32_t {
    KIND_NONE = 0,
    KIND_RAW = 1,
    KIND_TEXTURE = 2,
    KIND_SOUND = 3,
    KIND_XML = 4,
    KIND_RAW_HELD = 5,  // raw bytes held for another owner; freed like KIND_RAW
};

struct KS_RESOURCE {
    std::string name;      // file name inside the repository
    std::string path;      // repository path, empty for the resource root
    std::string password;  // archive password, empty if none
    std::int32_t size = 0;
    void* data = nullptr;  // raw bytes, KS_TEXTURE, KCSound or pugi::xml_document, by kind
    std::int32_t refCount = 0;
    std::int32_t kind = KIND_NONE;
    bool loaded = false;          // data holds a converted object
    bool releasePending = false;  // the root was unmounted
    // The raw bytes read from the file: `data` itself for raw kinds, the
    // memory a sound decodes from for KIND_SOUND.
    std::unique_ptr<unsigned char[]> bytes;
};

struct KS_REPOSITORY {
    std::string path;  // as given to mount
    std::string password;
    std::map<std::string, KS_RESOURCE> entries;
    bool removePending = false;
};

}  // namespace KAD
