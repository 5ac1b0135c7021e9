/*
 * Adapts the resource cache to the sound-store interface: it forwards acquire requests unchanged
 * and gives uses back by reference name.
 */
#include "engine/audio/KCCacheSoundStore.h"

#include "engine/audio/KCSound.h"
#include "engine/resources/KCResourceCache.h"

namespace KAD {

KISound* KCCacheSoundStore::acquireSound(const std::string& reference, bool whole, int bufferCount) {
    return cache_.acquireSound(reference, whole, bufferCount);
}

void KCCacheSoundStore::releaseSound(const std::string& reference) { cache_.releaseByName(reference); }

}  // namespace KAD
