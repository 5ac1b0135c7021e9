/*
 * Holds one named texture reference, loaded on demand and swapped for the device default on
 * release.
 */
#include "engine/gui/KCGuiTexture.h"

#include "engine/graphics/KTextureSource.h"

namespace KAD {

KS_TEXTURE* KCGuiTexture::acquire() {
    if (!isRealTexture(texture_)) texture_ = acquireTexture(name_);
    return texture_;
}

void KCGuiTexture::release() {
    if (!isRealTexture(texture_)) return;
    releaseTexture(texture_);
    texture_ = defaultTexture();
}

}  // namespace KAD
