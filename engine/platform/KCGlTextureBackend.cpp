/*
 * Creates or refills one-level RGBA8 textures from either pixel layout and deletes them by name. A
 * zero handle makes a new texture; any other handle overwrites the existing image in place.
 */
#include "engine/platform/KCGlTextureBackend.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace KAD {

std::uint32_t KCGlTextureBackend::upload(std::uint32_t handle, int width, int height, KE_PIXELS format,
                                         const std::uint8_t* pixels) {
    const bool words = format == KE_PIXELS::ARGB_WORDS;
    const GLenum layout = words ? GL_BGRA : GL_RGBA;
    // BGRA with 8_8_8_8_REV reads each 0xAARRGGBB word as one unit, so its bytes land correctly on
    // either byte order.
    const GLenum type = words ? GL_UNSIGNED_INT_8_8_8_8_REV : GL_UNSIGNED_BYTE;
    GLuint name = handle;
    // Rows of four-byte pixels always end on a four-byte boundary.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (name == 0) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // One level only: without this the texture counts as incomplete and samples black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, layout, type, pixels);
    } else {
        glBindTexture(GL_TEXTURE_2D, name);
        // Overwrites from the origin, so width and height must stay within the size the texture
        // was created with.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout, type, pixels);
    }
    return name;
}

void KCGlTextureBackend::destroy(std::uint32_t handle) {
    const GLuint name = handle;
    glDeleteTextures(1, &name);
}

}  // namespace KAD
