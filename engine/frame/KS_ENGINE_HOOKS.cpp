/*
 * Builds the hooks on the first call to engineHooks() and returns that same object by reference,
 * so tests can overwrite single fields. showMessage finds the window again on each call, and sound
 * and resources fill in their own hooks.
 */
#include "engine/frame/KS_ENGINE_HOOKS.h"

#include "engine/audio/KSoundHooks.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KCSystemWindow.h"
#include "engine/platform/KMessageBox.h"
#include "engine/resources/KResourceHooks.h"

namespace KAD {

namespace {
KS_ENGINE_HOOKS makeHooks() {
    KS_ENGINE_HOOKS hooks;
    hooks.showMessage = [](const std::string& text, const std::string& caption) {
        showMessageBox(text, caption, systemWindow() ? systemWindow()->sdlWindow() : nullptr);
    };
    hooks.time = systemTimeSource();
    installSoundHooks(hooks);
    installResourceHooks(hooks);
    return hooks;
}
}  // namespace

KS_ENGINE_HOOKS& engineHooks() {
    static KS_ENGINE_HOOKS hooks = makeHooks();
    return hooks;
}

}  // namespace KAD
