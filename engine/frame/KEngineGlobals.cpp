/*
 * Holds one pointer for each engine service in variables local to this file, with a getter and
 * setter pair for each. Each setter only stores the pointer and never deletes the previous object,
 * so the caller that installs a service keeps ownership and must clear the pointer before deleting
 * it. Each getter returns null until its setter has run.
 */
#include "engine/frame/KEngineGlobals.h"

namespace KAD {

// Starts at 0, so code that reads it before the first clock tick sees no elapsed time.
float gFrameDelta = 0.0f;

namespace {
KS_INPUT* gInput = nullptr;
KIGraphicsDevice* gDevice = nullptr;
KCResourceCache* gCache = nullptr;
KCSoundSystem* gSound = nullptr;
KCStringTable* gStrings = nullptr;
KCPropertyMap* gCommandLine = nullptr;
KS_CLOCK* gFrameClock = nullptr;
KCSystemWindow* gWindow = nullptr;
}  // namespace

KS_INPUT* inputState() { return gInput; }
void setInputState(KS_INPUT* input) { gInput = input; }

KIGraphicsDevice* graphicsDevice() { return gDevice; }
void setGraphicsDevice(KIGraphicsDevice* device) { gDevice = device; }

KCResourceCache* resourceCache() { return gCache; }
void setResourceCache(KCResourceCache* cache) { gCache = cache; }

KCSoundSystem* soundSystem() { return gSound; }
void setSoundSystem(KCSoundSystem* sound) { gSound = sound; }

KCPropertyMap* commandLine() { return gCommandLine; }
void setCommandLine(KCPropertyMap* map) { gCommandLine = map; }

KS_CLOCK* frameClock() { return gFrameClock; }
void setFrameClock(KS_CLOCK* clock) { gFrameClock = clock; }

KCSystemWindow* systemWindow() { return gWindow; }
void setSystemWindow(KCSystemWindow* window) { gWindow = window; }

KCStringTable* stringTable() { return gStrings; }
void setStringTable(KCStringTable* table) { gStrings = table; }

}  // namespace KAD
