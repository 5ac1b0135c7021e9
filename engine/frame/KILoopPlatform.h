#pragma once
// What the main loop needs from the platform: a scene to draw into and the
// input of each update step. The engine supplies the graphics device and the
// window; loop tests supply a fake.

namespace KAD {

class KILoopPlatform {
public:
    virtual ~KILoopPlatform() = default;
    // 1 when drawing may start; anything else skips the render step.
    virtual int beginScene() = 0;
    // Ends the scene and presents it.
    virtual void endScene() = 0;
    // Ages the key states, then delivers the waiting window events.
    virtual void processInput() = 0;
};

}  // namespace KAD
