#pragma once
// Where drawables get their textures by resource name. The engine's source
// is the resource cache; tests install their own. A name that cannot be
// resolved gives the device's default texture, which stands for "no texture".

#include "engine/platform/KIGraphicsDevice.h"

#include <string>

namespace KAD {

class KITextureSource {
public:
    virtual ~KITextureSource() = default;
    // Takes one reference; null when the name cannot be resolved.
    virtual KS_TEXTURE* acquire(const std::string& name) = 0;
    // Gives back the reference taken by acquire.
    virtual void release(KS_TEXTURE* texture) = 0;
};

// Replaces the resource cache as the source; null restores the cache.
void setTextureSource(KITextureSource* source);

// Never null while a device is installed: failures give the default texture.
KS_TEXTURE* acquireTexture(const std::string& name);
// Ignores null and the default texture, which hold no reference.
void releaseTexture(KS_TEXTURE* texture);

// The device's default texture, or null without a device.
KS_TEXTURE* defaultTexture();
// A texture other than null and the default texture.
bool isRealTexture(const KS_TEXTURE* texture);

}  // namespace KAD
