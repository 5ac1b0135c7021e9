#pragma once
// Texture objects on OpenGL: one level, RGBA8 inside; loaded images come as
// RGBA bytes, written textures as 0xAARRGGBB words.

#include "engine/platform/KCTextureTable.h"

namespace KAD {

class KCGlTextureBackend final : public KITextureBackend {
public:
    std::uint32_t upload(std::uint32_t handle, int width, int height, KE_PIXELS format,
                         const std::uint8_t* pixels) override;
    void destroy(std::uint32_t handle) override;
};

}  // namespace KAD
