#pragma once
// What the application hands a scene: update and render steps, and the keys,
// buttons and pointer moves of the window (codes are Windows virtual keys:
// 1 the left button, 2 the right). The pointer position is in the input state.

namespace nonograms {

class gcScene {
public:
    virtual ~gcScene() = default;
    virtual void update() {}
    virtual void draw() = 0;
    virtual void keyDown(int /*code*/) {}
    virtual void keyUp(int /*code*/) {}
    virtual void mouseMove() {}
};

}  // namespace nonograms
