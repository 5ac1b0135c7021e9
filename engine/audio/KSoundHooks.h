#pragma once
// Plugs the sound system into the engine's lifecycle: initialisation creates
// it and opens the device, the loop starts its thread, shutdown stops the
// thread first and closes the sound system last.

namespace KAD {

struct KS_ENGINE_HOOKS;

void installSoundHooks(KS_ENGINE_HOOKS& hooks);

}  // namespace KAD
