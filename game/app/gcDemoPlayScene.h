#pragma once
// The play scene until the game's own gameplay exists: one level played
// with the puzzle demo's field, mouse and undo, without the demo's keys
// that move to other levels.

#include "game/app/gcPlayScene.h"
#include "game/app/gcPuzzleDemo.h"

#include <memory>

namespace nonograms {

class gcDemoPlayScene : public gcPlayScene {
public:
    bool loadLevel(const std::string& reference) override;
    const std::string& problem() const override { return problem_; }
    void prepare() override { paused_ = false; }
    bool loaded() const override { return demo_ != nullptr; }
    bool paused() const override { return paused_; }
    float progress() const override;

    void update() override;
    void draw() override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    void mouseMove() override;
    void receiveMessage(const std::vector<std::string>& words) override;

private:
    std::unique_ptr<gcPuzzleDemo> demo_;
    std::string problem_;
    bool paused_ = false;
};

}  // namespace nonograms
