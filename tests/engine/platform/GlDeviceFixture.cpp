#include "GlDeviceFixture.h"

#include "engine/platform/KCSystemWindow.h"

#include <GL/gl.h>

namespace KAD::test {

std::uint32_t readPixel(int x, int y, int backBufferHeight) {
    std::uint8_t rgba[4] = {};
    glReadPixels(x, backBufferHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return 0xFF000000u | (std::uint32_t{rgba[0]} << 16) | (std::uint32_t{rgba[1]} << 8) | rgba[2];
}

KS_QUAD makeQuad(float x, float y, float w, float h, std::uint32_t argb, float u1, float v1) {
    KS_QUAD q;
    const float xs[4] = {x, x + w, x + w, x};
    const float ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, u1, u1, 0};
    const float vs[4] = {0, 0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].diffuse = argb;
        q.v[i].u = us[i];
        q.v[i].v = vs[i];
    }
    return q;
}

// SDL and the GL driver stay loaded for the whole test program: a driver
// unloaded at the end of a test takes its symbols with it, and LeakSanitizer
// could then no longer tell the driver's own allocations from ours.
bool loadVideoOnce() {
    static const bool loaded = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    return loaded;
}

void GlDeviceTest::SetUp() {
    ASSERT_TRUE(loadVideoOnce()) << SDL_GetError();
    requestOpenGlAttributes();
    openOn(1024, 768);
}

void GlDeviceTest::openOn(int width, int height) {
    device_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = SDL_CreateWindow("device test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    height_ = height;
    device_ = std::make_unique<KCGraphicsDevice>();
    ASSERT_EQ(device_->open(window_, 0.1f), 1);
}

void GlDeviceTest::TearDown() {
    device_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void GlDeviceTest::drawQuad(const KS_QUAD& quad, std::uint32_t state, KS_TEXTURE* texture) {
    device_->draw(state, texture, quad.v, 4, KS_QUAD::kIndices, 6);
}

void GlDeviceTest::resizeWindow(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    height_ = height;
}

}  // namespace KAD::test
