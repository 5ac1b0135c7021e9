#pragma once
// A small scene drawn through the graphics device while the game's own
// screens do not exist yet: a texture made in memory on an opaque quad, an
// alpha-blended quad over it, additive quads whose overlaps brighten, a
// quad turning under the world matrix, a ring of points and a marker at the
// mouse position. It exercises each drawing path once per frame. Over them
// come the engine's drawables: sprites, an animation, text and particles.

#include "engine/platform/KIGraphicsDevice.h"
#include "game/app/gcScene.h"
#include "game/app/gcTestSceneObjects.h"

namespace nonograms {

class gcTestScene : public gcScene {
public:
    explicit gcTestScene(KAD::KIGraphicsDevice& device);
    gcTestScene(const gcTestScene&) = delete;
    gcTestScene& operator=(const gcTestScene&) = delete;
    ~gcTestScene() override;

    // Moves on by one whole frame at the render rate, so that a run of
    // "-frames N" always shows the same picture; the mouse marker follows
    // the pointer.
    void draw() override;

private:
    void advance(float seconds);
    void drawQuad(std::uint32_t state, KAD::KS_TEXTURE* texture, float x, float y, float w, float h,
                  std::uint32_t argb);
    void drawTurningQuad();
    void drawPointRing();

    KAD::KIGraphicsDevice& device_;
    KAD::KS_TEXTURE* texture_ = nullptr;
    gcTestSceneObjects objects_;
    float angle_ = 0;  // radians
};

}  // namespace nonograms
