/*
 * Installs the engine hooks that create and delete the single resource cache; a function-local
 * unique_ptr owns it while setResourceCache publishes the raw pointer.
 */
#include "engine/resources/KResourceHooks.h"

#include "engine/audio/KCSoundSystem.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KDataPaths.h"

#include <memory>

namespace KAD {

namespace {

std::unique_ptr<KCResourceCache>& engineCache() {
    static std::unique_ptr<KCResourceCache> cache;
    return cache;
}

}  // namespace

void installResourceHooks(KS_ENGINE_HOOKS& hooks) {
    hooks.createResourceCache = [] {
        engineCache() = std::make_unique<KCResourceCache>(dataPaths().resourceRoot, graphicsDevice(), soundSystem());
        setResourceCache(engineCache().get());
    };
    hooks.deleteResourceCache = [] {
        // The pointer is withdrawn before the cache is destroyed, so the published pointer never
        // refers to a freed cache.
        setResourceCache(nullptr);
        engineCache().reset();
    };
}

}  // namespace KAD
