#pragma once
// A hidden SDL window with the game's GL attributes and a device opened on
// it; helpers to draw quads and read the back buffer in logical pixels.

#include "engine/platform/KCGraphicsDevice.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace KAD::test {

// ARGB word of the pixel at (x, y), y counted from the top.
std::uint32_t readPixel(int x, int y, int backBufferHeight);

// A w x h quad at (x, y) with corner uvs (u0, v0) to (u1, v1).
struct KS_QUAD {
    KS_VERTEX v[4];
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
};
KS_QUAD makeQuad(float x, float y, float w, float h, std::uint32_t argb, float u1 = 1.0f, float v1 = 1.0f);

inline constexpr std::uint32_t kQuadState = RS::BLEND_ALPHA | RS::FILTER_LINEAR | RS::PRIM_TRIANGLES | RS::SCREEN_VIEW;

class GlDeviceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void drawQuad(const KS_QUAD& quad, std::uint32_t state = kQuadState, KS_TEXTURE* texture = nullptr);
    std::uint32_t pixel(int x, int y) const { return readPixel(x, y, height_); }
    // A new window of that size with a device opened on it. Under the
    // offscreen driver a window's GL surface keeps its first size, so tests
    // that need another back buffer start over with this.
    void openOn(int width, int height);
    // Changes the size the window reports, as a system resize would.
    void resizeWindow(int width, int height);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<KCGraphicsDevice> device_;
    int height_ = 768;
};

}  // namespace KAD::test
