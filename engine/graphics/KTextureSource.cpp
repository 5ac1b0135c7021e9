/*
 * Routes texture acquire and release to an installed source, or otherwise to the resource cache,
 * and falls back to the device's default texture whenever nothing is found.
 */
#include "engine/graphics/KTextureSource.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/resources/KCResourceCache.h"

namespace KAD {

namespace {
KITextureSource* gSource = nullptr;
}  // namespace

void setTextureSource(KITextureSource* source) { gSource = source; }

KS_TEXTURE* defaultTexture() {
    KIGraphicsDevice* device = graphicsDevice();
    return device != nullptr ? device->defaultTexture() : nullptr;
}

bool isRealTexture(const KS_TEXTURE* texture) { return texture != nullptr && texture != defaultTexture(); }

KS_TEXTURE* acquireTexture(const std::string& name) {
    KS_TEXTURE* texture = nullptr;
    // An empty name skips both lookups and gives the default texture.
    if (!name.empty() && gSource != nullptr) {
        texture = gSource->acquire(name);
    } else if (KCResourceCache* cache = resourceCache(); !name.empty() && cache != nullptr) {
        texture = cache->acquireTexture(name);
    }
    return texture != nullptr ? texture : defaultTexture();
}

void releaseTexture(KS_TEXTURE* texture) {
    if (!isRealTexture(texture)) return;
    // Release goes to whichever source is installed at that moment, so a source should stay
    // installed until its textures are released.
    if (gSource != nullptr) {
        gSource->release(texture);
    } else if (KCResourceCache* cache = resourceCache()) {
        cache->release(texture);
    }
}

}  // namespace KAD
