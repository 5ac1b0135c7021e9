#include "engine/audio/KSoundHooks.h"

#include <memory>

#include "engine/audio/KCSoundSystem.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"

namespace KAD {

namespace {

std::unique_ptr<KCSoundSystem>& ownedSoundSystem() {
    static std::unique_ptr<KCSoundSystem> sound;
    return sound;
}

// Without a device the sound system still exists, silent, so sounds can be
// made and every call on them does nothing.
int openSound() {
    auto& sound = ownedSoundSystem();
    if (!sound) sound = std::make_unique<KCSoundSystem>();
    setSoundSystem(sound.get());
    return sound->openDevice();
}

void closeSound() {
    setSoundSystem(nullptr);
    ownedSoundSystem().reset();
}

}  // namespace

void installSoundHooks(KS_ENGINE_HOOKS& hooks) {
    hooks.openSound = openSound;
    hooks.startSoundThread = [] {
        if (soundSystem() != nullptr) soundSystem()->startThread();
    };
    hooks.stopSoundThread = [] {
        if (soundSystem() != nullptr) soundSystem()->stopThread();
    };
    hooks.closeSound = closeSound;
}

}  // namespace KAD
