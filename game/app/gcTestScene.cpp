/*
 * Draws a fixed test picture through the graphics device each frame. The constructor creates one
 * texture and fills it from checkerPixels, and the destructor releases it, so the device must
 * outlive the scene. draw first steps the angle and the engine drawables by one fixed frame. It
 * then issues the quads, the turning quad, the point ring and the drawables, resets the world
 * matrix, draws the mouse marker last so it lies on top, and flushes. drawQuad is the shared path:
 * every quad is two indexed triangles.
 */
#include "game/app/gcTestScene.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KS_INPUT.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdint>
#include <vector>

namespace nonograms {

namespace {

using namespace KAD;

constexpr int TEXTURE_SIZE = 64;
// The quad states share alpha blending, triangles and screen coordinates; the textured and
// additive variants each add one flag.
constexpr std::uint32_t ALPHA = RS::BLEND_ALPHA | RS::PRIM_TRIANGLES | RS::SCREEN_VIEW | RS::FILTER_LINEAR;
constexpr std::uint32_t TEXTURED_ALPHA = ALPHA | RS::TEXTURED;
constexpr std::uint32_t ADDITIVE = ALPHA | RS::BLEND_ADDITIVE;
constexpr std::uint32_t POINTS = RS::BLEND_ALPHA | RS::PRIM_POINTS | RS::SCREEN_VIEW;
constexpr float TURN_SPEED = 0.8f;  // radians per second
constexpr int RING_POINTS = 24;
constexpr float SCENE_STEP = 1.0f / 60.0f;

// An orange and teal checkerboard in a white frame, 0xAARRGGBB words.
std::vector<std::uint32_t> checkerPixels() {
    std::vector<std::uint32_t> pixels(TEXTURE_SIZE * TEXTURE_SIZE);
    for (int y = 0; y < TEXTURE_SIZE; ++y) {
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            // A two-pixel border on each edge: for a size of 64, rows and columns 0–1 and 62–63.
            const bool frame = x < 2 || y < 2 || x >= TEXTURE_SIZE - 2 || y >= TEXTURE_SIZE - 2;
            // Squares are 8 by 8. Pixel (9, 3) falls in square (1, 0), whose sum is odd, so it
            // takes the second colour.
            const bool even = ((x / 8) + (y / 8)) % 2 == 0;
            pixels[y * TEXTURE_SIZE + x] = frame ? 0xFFFFFFFF : even ? 0xFFE08030 : 0xFF30A0C0;
        }
    }
    return pixels;
}

}  // namespace

gcTestScene::gcTestScene(KIGraphicsDevice& device) : device_(device) {
    texture_ = device_.createBlankTexture(TEXTURE_SIZE, TEXTURE_SIZE);
    const std::vector<std::uint32_t> pixels = checkerPixels();
    device_.writeTexture(texture_, pixels.data());
}

gcTestScene::~gcTestScene() { device_.releaseTexture(texture_); }

void gcTestScene::advance(float seconds) {
    // fmod keeps the angle within one turn, so it never grows without bound over a long run.
    angle_ = std::fmod(angle_ + seconds * TURN_SPEED, 6.2831853f);
    objects_.advance(seconds);
}

void gcTestScene::draw() {
    advance(SCENE_STEP);
    const KS_INPUT* input = inputState();
    // Without input state the marker sits at the top-left corner.
    const auto mouseX = static_cast<float>(input != nullptr ? input->mouseX : 0);
    const auto mouseY = static_cast<float>(input != nullptr ? input->mouseY : 0);
    drawQuad(TEXTURED_ALPHA, texture_, 80, 80, 256, 256, 0xFFFFFFFF);
    drawQuad(ALPHA, nullptr, 240, 200, 240, 200, 0x80FF2020);
    drawQuad(ADDITIVE, nullptr, 600, 90, 200, 200, 0xFF902020);
    drawQuad(ADDITIVE, nullptr, 700, 90, 200, 200, 0xFF209020);
    drawQuad(ADDITIVE, nullptr, 650, 180, 200, 200, 0xFF202090);
    drawTurningQuad();
    drawPointRing();
    objects_.draw();
    // Reset again so the marker is placed in screen coordinates whatever the drawables left set.
    device_.setWorld(glm::mat4(1.0f));
    drawQuad(ALPHA, nullptr, mouseX - 4, mouseY - 4, 8, 8, 0xFFFFFFFF);
    device_.flush();
}

void gcTestScene::drawQuad(std::uint32_t state, KS_TEXTURE* texture, float x, float y, float w, float h,
                           std::uint32_t argb) {
    // The corners run from top-left around the quad, and their last two values go from (0,0) to
    // (1,1). Indices 0-1-2 and 0-2-3 split the quad along one diagonal.
    const KS_VERTEX vertices[4] = {
        {x, y, 0, 0, 0, 0, argb, 0, 0},
        {x + w, y, 0, 0, 0, 0, argb, 1, 0},
        {x + w, y + h, 0, 0, 0, 0, argb, 1, 1},
        {x, y + h, 0, 0, 0, 0, argb, 0, 1},
    };
    static const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    device_.draw(state, texture, vertices, 4, indices, 6);
}

void gcTestScene::drawTurningQuad() {
    const glm::mat4 identity(1.0f);
    // Translate, then rotate. The quad spans -100 to 100 around the origin, so it turns about its
    // own centre at (720, 560).
    glm::mat4 world = glm::translate(identity, glm::vec3(720.0f, 560.0f, 0.0f));
    world = glm::rotate(world, angle_, glm::vec3(0.0f, 0.0f, 1.0f));
    device_.setWorld(world);
    drawQuad(TEXTURED_ALPHA, texture_, -100, -100, 200, 200, 0xFFFFFFFF);
    // Restores the identity so that later quads are not rotated.
    device_.setWorld(identity);
}

void gcTestScene::drawPointRing() {
    KS_POINT_NODE ring[RING_POINTS];
    for (int i = 0; i < RING_POINTS; ++i) {
        // Adding i/24 of a turn to the shared angle spaces the points evenly and turns the whole
        // ring.
        const float a = angle_ + static_cast<float>(i) * 6.2831853f / RING_POINTS;
        // Red rises from 80 at i = 0 to 80 + 4025/24 = 80 + 167 = 247 at i = 23, with integer
        // division.
        const auto shade = static_cast<std::uint32_t>(80 + (175 * i) / RING_POINTS);
        ring[i].point = {250 + 130 * std::cos(a), 580 + 130 * std::sin(a), 0, 10, 0xFF000000 | shade << 16 | 0xFF00};
        // The nodes form a stack-held list ending in nullptr. drawPoints walks it within this
        // call.
        ring[i].next = i + 1 < RING_POINTS ? &ring[i + 1] : nullptr;
    }
    device_.drawPoints(POINTS, nullptr, ring);
}

}  // namespace nonograms
