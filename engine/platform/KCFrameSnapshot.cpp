/*
 * Copies the default framebuffer's back buffer into an RGBA8 renderbuffer attached to an offscreen
 * framebuffer, then reads it back on demand to write a PNG. Both objects are created on the first
 * capture, given new storage when the size changes, and deleted with the object. Every call
 * therefore needs the same GL context current.
 */
#include "engine/platform/KCFrameSnapshot.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace KAD {

KCFrameSnapshot::~KCFrameSnapshot() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
}

void KCFrameSnapshot::capture(int width, int height) {
    // A zero or negative size leaves the last capture untouched.
    if (width <= 0 || height <= 0) return;
    if (width != width_ || height != height_) resize(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Both the read and draw bindings return to the default framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    captured_ = true;
}

void KCFrameSnapshot::resize(int width, int height) {
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width_ = width;
    height_ = height;
}

int KCFrameSnapshot::savePng(const std::string& path) const {
    if (!captured_) return -1;
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows of width * 4 bytes are always 4-byte aligned, so the tightly packed vector matches GL's
    // row layout.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The back buffer's alpha is whatever blending left there; a screenshot is opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0xFF;
    // GL rows run from the bottom; PNG rows from the top.
    for (int y = 0; y < height_ / 2; ++y) {
        // For a height of 5, rows 0 and 4 swap, then rows 1 and 3; the middle row stays in place.
        auto upper = pixels.begin() + static_cast<std::ptrdiff_t>(row) * y;
        auto lower = pixels.begin() + static_cast<std::ptrdiff_t>(row) * (height_ - 1 - y);
        std::swap_ranges(upper, upper + static_cast<std::ptrdiff_t>(row), lower);
    }
    // stb_image_write reports failure by returning 0.
    if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), static_cast<int>(row))) {
        std::fprintf(stderr, "graphics device: cannot write the screenshot '%s'\n", path.c_str());
        return -108;
    }
    return 1;
}

}  // namespace KAD
