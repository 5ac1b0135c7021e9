#pragma once
// Plugs the resource cache into engine initialisation and shutdown: the
// cache is made over the resource root beside the program (set up on this
// first use) with the engine's graphics device and sound system, and deleted
// while both still exist.

namespace KAD {

struct KS_ENGINE_HOOKS;

void installResourceHooks(KS_ENGINE_HOOKS& hooks);

}  // namespace KAD
