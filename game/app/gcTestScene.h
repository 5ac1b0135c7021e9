#pragma once
// A small scene drawn through the graphics device while the game's own
// screens do not exist yet: a texture made in memory on an opaque quad, an
// alpha-blended quad over it, additive quads whose overlaps brighten, a
// quad turning under the world matrix, a ring of points and a marker at the
// mouse position. It exercises each drawing path once per frame. Over them
// come the engine's drawables: sprites, an animation, text and particles.

#include "engine/platform/KIGraphicsDevice.h"
#include "game/app/gcTestSceneObjects.h"

class gcTestScene {
public:
    explicit gcTestScene(KAD::KIGraphicsDevice& device);
    gcTestScene(const gcTestScene&) = delete;
    gcTestScene& operator=(const gcTestScene&) = delete;
    ~gcTestScene();

    // Moves the animation on by `seconds`.
    void advance(float seconds);
    // Draws the scene, the mouse marker at logical (mouseX, mouseY).
    void draw(int mouseX, int mouseY);

private:
    void drawQuad(std::uint32_t state, KAD::KS_TEXTURE* texture, float x, float y, float w, float h,
                  std::uint32_t argb);
    void drawTurningQuad();
    void drawPointRing();

    KAD::KIGraphicsDevice& device_;
    KAD::KS_TEXTURE* texture_ = nullptr;
    gcTestSceneObjects objects_;
    float angle_ = 0;  // radians
};
