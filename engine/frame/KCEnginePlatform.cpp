/*
 * Connects the main loop's platform calls to the graphics device and the event pump. Each input
 * step ages the key states, takes the window's events, lets a replay replace them, appends the
 * events of an installed input source, hands the merged list to the recorder and only then applies
 * it to the input state. The scene calls tell the game about device resets and count drawn scenes
 * against the frame limit.
 */
#include "engine/frame/KCEnginePlatform.h"

#include "engine/frame/KCInputRecorder.h"
#include "engine/frame/KCInputReplay.h"
#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEntry.h"
#include "engine/frame/KIInputSource.h"
#include "engine/frame/KResults.h"
#include "engine/frame/KS_ENGINE.h"
#include "engine/platform/KCGraphicsDevice.h"
#include "engine/platform/KKeyStates.h"

#include <cstdio>
#include <iterator>

namespace KAD {

KCEnginePlatform::KCEnginePlatform(KCGraphicsDevice& device, KS_INPUT& input, const KS_WINDOW_MODE& mode,
                                   int frameLimit, KCInputReplay* replay, KCInputRecorder* recorder)
    : device_(device),
      input_(input),
      pump_(input, mode),
      replay_(replay),
      recorder_(recorder),
      frameLimit_(frameLimit) {}

int KCEnginePlatform::beginScene() {
    const int result = device_.beginScene();
    // The result is still passed on; the main loop draws only when it is 1, so a reset skips this
    // pass's render callback.
    if (result == KR_DEVICE_RESET) callCallback(CB_DEVICE_RESET);
    return result;
}

void KCEnginePlatform::endScene() {
    device_.endScene();
    // Equality fires the close request once. With "-frames 3" it fires after the third scene. A
    // limit of 0 never fires, because the count is at least 1 when compared.
    if (++framesDrawn_ == frameLimit_) callCallback(CB_CLOSE);
}

void KCEnginePlatform::processInput() {
    ageKeyStates(input_);
    std::vector<KS_INPUT_EVENT> events = pump_.poll();
    if (replay_) events = replay_->step(events);
    if (KIInputSource* source = inputSource()) {
        std::vector<KS_INPUT_EVENT> added = source->step();
        events.insert(events.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    }
    // The recorder sees the list after replay and input source, so it writes exactly what is
    // applied.
    if (recorder_) recorder_->step(events);
    pump_.apply(events);
    // Checked after apply, so the step's events still reach the input state.
    if (replay_ && !replay_->error().empty()) endFailedReplay();
}

// The run cannot go on as the replay meant it to; it ends as a failure, but
// through the loop's end, so the game still saves and shuts down.
void KCEnginePlatform::endFailedReplay() {
    std::fprintf(stderr, "%s\n", replay_->error().c_str());
    failRun();
    engineState().running = false;
}

}  // namespace KAD
