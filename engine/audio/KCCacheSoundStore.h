#pragma once
// The sound catalogue's sounds, found, made and counted by the resource cache.

#include "engine/audio/KISoundStore.h"

namespace KAD {

class KCResourceCache;

class KCCacheSoundStore : public KISoundStore {
public:
    explicit KCCacheSoundStore(KCResourceCache& cache) : cache_(cache) {}
    KISound* acquireSound(const std::string& reference, bool whole, int bufferCount) override;
    void releaseSound(const std::string& reference) override;

private:
    KCResourceCache& cache_;
};

}  // namespace KAD
