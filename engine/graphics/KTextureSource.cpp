#include "engine/graphics/KTextureSource.h"

#include "engine/frame/KEngineGlobals.h"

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
    KS_TEXTURE* texture = (gSource != nullptr && !name.empty()) ? gSource->acquire(name) : nullptr;
    return texture != nullptr ? texture : defaultTexture();
}

void releaseTexture(KS_TEXTURE* texture) {
    if (gSource != nullptr && isRealTexture(texture)) gSource->release(texture);
}

}  // namespace KAD
