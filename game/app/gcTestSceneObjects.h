#pragma once
// The engine's drawables in the test scene, read from "data/testscene
// scene.xml": sprites, an animation played by its bot, text in the game's
// generated fonts and a particle emitter. Missing data leaves them out.

#include "engine/bots/KCObjectList.h"
#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/G_PARTICLES.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/graphics/KC_FONT_MESH.h"

#include <memory>
#include <string>
#include <vector>

namespace nonograms {

class gcTestSceneObjects {
public:
    gcTestSceneObjects();
    gcTestSceneObjects(const gcTestSceneObjects&) = delete;
    gcTestSceneObjects& operator=(const gcTestSceneObjects&) = delete;
    ~gcTestSceneObjects();

    // Moves everything on by one frame of the given length.
    void advance(float seconds);
    void draw();

private:
    struct Title {
        KAD::KC_FONT* font = nullptr;
        int x = 0, y = 0, alignment = 0;
        std::u16string text;
    };
    void load(const pugi::xml_node& scene);
    void loadParticles(const pugi::xml_node& element);
    void loadLabel(const pugi::xml_node& element);

    std::vector<std::unique_ptr<KAD::G_SPRITE>> sprites_;
    std::unique_ptr<KAD::G_ANIMATION> animation_;
    std::unique_ptr<KAD::G_PARTICLES> particles_;
    KAD::KCObjectList bots_;
    KAD::KCFontRegistry fonts_;
    std::vector<Title> titles_;
    KAD::KC_FONT_MESH label_;
    std::u16string labelText_;
    KAD::KS_TEXTURE* labelPage_ = nullptr;
};

}  // namespace nonograms
