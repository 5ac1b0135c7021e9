// Conversion of entries into textures, sounds and XML documents, use counts
// and freeing: the loading half of KCResourceCache.
#include "engine/resources/KCResourceCache.h"

#include "engine/platform/KIGraphicsDevice.h"
#include "engine/resources/KDataFile.h"
#include "engine/resources/KISoundFactory.h"

namespace KAD {

bool KCResourceCache::readEntry(KS_RESOURCE& entry) { return readResource(root_, entry) == 1 && entry.bytes; }

void KCResourceCache::resetEntry(KS_RESOURCE& entry) {
    entry.bytes.reset();
    entry.data = nullptr;
    entry.kind = KIND_NONE;
    entry.size = 0;
    entry.loaded = false;
}

pugi::xml_document* KCResourceCache::getXml(KS_RESOURCE* entry) {
    if (!entry) return nullptr;
    if (entry->loaded) return entry->kind == KIND_XML ? static_cast<pugi::xml_document*>(entry->data) : nullptr;
    if (!readEntry(*entry)) return nullptr;
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer copies, so the raw bytes can go right after.
    bool parsed = document->load_buffer(entry->bytes.get(), static_cast<std::size_t>(entry->size));
    resetEntry(*entry);
    if (!parsed) return nullptr;
    entry->data = document.release();
    entry->kind = KIND_XML;
    entry->loaded = true;
    entry->refCount = 0;
    return static_cast<pugi::xml_document*>(entry->data);
}

KS_TEXTURE* KCResourceCache::getTexture(KS_RESOURCE* entry) {
    if (!device_) return nullptr;
    if (!entry) return device_->defaultTexture();
    if (entry->loaded) return entry->kind == KIND_TEXTURE ? static_cast<KS_TEXTURE*>(entry->data) : nullptr;
    if (!readEntry(*entry)) return device_->defaultTexture();
    // A bad image gives the default texture, which the entry then holds.
    KS_TEXTURE* texture = device_->createTexture(entry->bytes.get(), static_cast<std::size_t>(entry->size));
    resetEntry(*entry);
    entry->data = texture;
    entry->kind = KIND_TEXTURE;
    entry->loaded = true;
    return texture;
}

KCSound* KCResourceCache::getSound(KS_RESOURCE* entry, bool whole, int bufferCount) {
    if (!entry || !sounds_) return nullptr;
    if (entry->loaded) return entry->kind == KIND_SOUND ? static_cast<KCSound*>(entry->data) : nullptr;
    if (!readEntry(*entry)) return nullptr;
    // The sound decodes from the raw bytes for as long as it lives.
    KCSound* sound = sounds_->makeSound(entry->bytes.get(), static_cast<std::size_t>(entry->size), bufferCount, whole);
    if (!sound) {
        resetEntry(*entry);
        return nullptr;
    }
    entry->data = sound;
    entry->kind = KIND_SOUND;
    entry->loaded = true;
    return sound;
}

pugi::xml_document* KCResourceCache::acquireXml(const std::string& reference) {
    KS_RESOURCE* entry = find(reference);
    pugi::xml_document* document = getXml(entry);
    if (document) ++entry->refCount;
    return document;
}

KS_TEXTURE* KCResourceCache::acquireTexture(const std::string& reference) {
    KS_RESOURCE* entry = find(reference);
    KS_TEXTURE* texture = getTexture(entry);
    // A file that could not be read leaves the entry unloaded: nothing to count.
    if (entry && entry->loaded && texture) ++entry->refCount;
    return texture;
}

KCSound* KCResourceCache::acquireSound(const std::string& reference, bool whole, int bufferCount) {
    KS_RESOURCE* entry = find(reference);
    KCSound* sound = getSound(entry, whole, bufferCount);
    if (sound) ++entry->refCount;
    return sound;
}

bool KCResourceCache::release(const void* object) {
    if (!object || (device_ && object == device_->defaultTexture())) return false;
    KS_RESOURCE* entry = findByData(object);
    if (!entry) return false;
    return --entry->refCount <= 0;
}

int KCResourceCache::releaseByName(const std::string& reference) {
    if (KS_RESOURCE* entry = find(reference)) --entry->refCount;
    return 0;
}

bool KCResourceCache::freeEntry(KS_RESOURCE& entry) {
    if (entry.refCount > 0) return false;
    freeObject(entry);
    entry.refCount = 0;
    return true;
}

void KCResourceCache::freeObject(KS_RESOURCE& entry) {
    if (!entry.loaded && !entry.bytes) return;
    switch (entry.kind) {
        case KIND_TEXTURE: {
            auto* texture = static_cast<KS_TEXTURE*>(entry.data);
            if (device_ && texture != device_->defaultTexture()) device_->releaseTexture(texture);
            break;
        }
        case KIND_SOUND:
            // The sound leaves playback before its bytes go: a streaming thread
            // may still be decoding from them.
            if (sounds_) sounds_->destroySound(static_cast<KCSound*>(entry.data));
            break;
        case KIND_XML:
            delete static_cast<pugi::xml_document*>(entry.data);
            break;
        default:
            break;
    }
    resetEntry(entry);
}

}  // namespace KAD
