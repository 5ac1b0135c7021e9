#include "engine/frame/KEngineGlobals.h"

namespace KAD {

float gFrameDelta = 0.0f;

namespace {
KS_INPUT* gInput = nullptr;
KIGraphicsDevice* gDevice = nullptr;
KCResourceCache* gCache = nullptr;
KCSoundSystem* gSound = nullptr;
}  // namespace

KS_INPUT* inputState() { return gInput; }
void setInputState(KS_INPUT* input) { gInput = input; }

KIGraphicsDevice* graphicsDevice() { return gDevice; }
void setGraphicsDevice(KIGraphicsDevice* device) { gDevice = device; }

KCResourceCache* resourceCache() { return gCache; }
void setResourceCache(KCResourceCache* cache) { gCache = cache; }

KCSoundSystem* soundSystem() { return gSound; }
void setSoundSystem(KCSoundSystem* sound) { gSound = sound; }

}  // namespace KAD
