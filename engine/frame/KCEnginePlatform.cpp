#include "engine/frame/KCEnginePlatform.h"

#include "engine/frame/KCallbacks.h"
#include "engine/frame/KResults.h"
#include "engine/platform/KCGraphicsDevice.h"
#include "engine/platform/KKeyStates.h"

namespace KAD {

KCEnginePlatform::KCEnginePlatform(KCGraphicsDevice& device, KS_INPUT& input, const KS_WINDOW_MODE& mode,
                                   int frameLimit)
    : device_(device), input_(input), pump_(input, mode), frameLimit_(frameLimit) {}

int KCEnginePlatform::beginScene() {
    const int result = device_.beginScene();
    if (result == KR_DEVICE_RESET) callCallback(CB_DEVICE_RESET);
    return result;
}

void KCEnginePlatform::endScene() {
    device_.endScene();
    if (++framesDrawn_ == frameLimit_) callCallback(CB_CLOSE);
}

void KCEnginePlatform::processInput() {
    ageKeyStates(input_);
    pump_.pump();
}

}  // namespace KAD
