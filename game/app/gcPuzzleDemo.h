#pragma once
// A playable puzzle while the game's own screens do not exist yet: the demo
// levels one after another, with the mouse driving the selection (left
// button fills, right button crosses, both together drop the selection),
// Backspace or Ctrl+Z undoing, Page Up and Page Down changing the level and
// R starting it again.

#include "engine/graphics/G_SPRITE.h"
#include "engine/graphics/KCFontRegistry.h"
#include "game/app/gcScene.h"
#include "game/puzzle/gcEffectResources.h"
#include "game/puzzle/gcProcess.h"

#include <string>
#include <vector>

namespace nonograms {

class gcPuzzleDemo : public gcScene {
public:
    // Opens `level` (a level reference) first, or the first demo level when empty.
    explicit gcPuzzleDemo(const std::string& level);
    ~gcPuzzleDemo() override;

    void update() override;
    void draw() override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    void mouseMove() override;

    const gcProcess& process() const { return process_; }
    // The reference of the required data (fonts, gameplay files, the levels'
    // folder, the level) whose load failed last; empty after a good load.
    const std::string& failedResource() const { return failed_; }

private:
    bool loadData();
    void openLevel(std::size_t index);
    void placeBackdrop();
    void drawStatus() const;
    int errors() const;

    KAD::KCFontRegistry fonts_;
    gcEffectResources effects_;
    gcProcess process_;
    std::vector<std::string> levels_;
    std::size_t current_ = 0;
    KAD::G_SPRITE backdrop_;  // the paper under the field and its clues
    KAD::G_SPRITE blockTile_;
    std::string problem_;  // why nothing can be played, shown instead
    std::string failed_;
    bool solved_ = false;
};

}  // namespace nonograms
