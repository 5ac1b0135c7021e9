#pragma once
// The places where engine initialisation, the loop and shutdown reach the
// subsystems that plug into them: sound, the resource cache, message boxes
// and time. Each empty hook is skipped. Tests replace them to run the
// lifecycle without a sound device or a person to click a message box away.

#include "engine/frame/KS_TIME_SOURCE.h"

#include <functional>
#include <string>

namespace KAD {

struct KS_ENGINE_HOOKS {
    // Creates the sound system and opens the sound device: 1 when it opened.
    std::function<int()> openSound;
    // Starts the sound streaming thread as the loop begins.
    std::function<void()> startSoundThread;
    // Stops the streaming thread; the first step of shutdown.
    std::function<void()> stopSoundThread;
    // Closes the sound device and deletes the sound system.
    std::function<void()> closeSound;
    // Creates the resource cache and installs it (setResourceCache).
    std::function<void()> createResourceCache;
    // Deletes the resource cache and clears it (setResourceCache(nullptr)).
    std::function<void()> deleteResourceCache;
    // Shows a message with one OK button: text, caption.
    std::function<void(const std::string&, const std::string&)> showMessage;
    KS_TIME_SOURCE time;
};

// The engine's hooks: a system clock and real message boxes at start.
KS_ENGINE_HOOKS& engineHooks();

}  // namespace KAD
