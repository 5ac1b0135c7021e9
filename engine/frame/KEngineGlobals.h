#pragma once
// The engine's one instance of each service. Engine initialisation installs
// them and shutdown clears them; tests install their own (a recording device,
// a cache over a temporary folder). Each accessor may return null.

namespace KAD {

struct KS_INPUT;
class KIGraphicsDevice;
class KCResourceCache;
class KCSoundSystem;
class KCStringTable;
class KCPropertyMap;
class KCSystemWindow;
struct KS_CLOCK;

// Seconds since the previous update step, capped; written by the frame clock.
extern float gFrameDelta;

KS_INPUT* inputState();
void setInputState(KS_INPUT* input);

KIGraphicsDevice* graphicsDevice();
void setGraphicsDevice(KIGraphicsDevice* device);

KCResourceCache* resourceCache();
void setResourceCache(KCResourceCache* cache);

KCSoundSystem* soundSystem();
void setSoundSystem(KCSoundSystem* sound);

// The command line read by the program entry ("-key value" pairs).
KCPropertyMap* commandLine();
void setCommandLine(KCPropertyMap* map);

// The frame clock; its `last` is "now" in milliseconds for other objects.
KS_CLOCK* frameClock();
void setFrameClock(KS_CLOCK* clock);

// The program's window (caption, cursor, mode, letterbox).
KCSystemWindow* systemWindow();
void setSystemWindow(KCSystemWindow* window);

// The localized texts of the selected language; installed by the game once
// its string table is read.
KCStringTable* stringTable();
void setStringTable(KCStringTable* table);

}  // namespace KAD
