#pragma once
// The loop's platform in the running program: scenes on the OpenGL device,
// input from the window's events. It tells the game when a scene could not
// begin because the device was reset (CB_DEVICE_RESET), and carries out
// "-frames N", making a close request once N scenes have been drawn, and
// "-record" and "-replay" between the window's events and the input state,
// with the events of an installed input source (KIInputSource.h).

#include "engine/frame/KILoopPlatform.h"
#include "engine/platform/KCEventPump.h"

namespace KAD {

class KCGraphicsDevice;
class KCInputRecorder;
class KCInputReplay;

class KCEnginePlatform final : public KILoopPlatform {
public:
    // The replay and the recorder may be null.
    KCEnginePlatform(KCGraphicsDevice& device, KS_INPUT& input, const KS_WINDOW_MODE& mode, int frameLimit,
                     KCInputReplay* replay, KCInputRecorder* recorder);

    int beginScene() override;
    void endScene() override;
    void processInput() override;

private:
    void endFailedReplay();

    KCGraphicsDevice& device_;
    KS_INPUT& input_;
    KCEventPump pump_;
    KCInputReplay* replay_;
    KCInputRecorder* recorder_;
    int frameLimit_;  // 0: no limit
    int framesDrawn_ = 0;
};

}  // namespace KAD
