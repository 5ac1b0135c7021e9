#pragma once
// The engine's own command-line keys, for tests and bug reports:
//   -frames N        a close request after N render steps
//   -screenshot PATH the last rendered frame written as a PNG before shutdown
// Without them nothing changes.

#include "engine/core/KCPropertyMap.h"

#include <string>

namespace KAD {

struct KS_ENGINE_KEYS {
    int frames = 0;  // 0: no limit
    std::string screenshot;
};

// 1, or -1 with a message naming the bad key in `error`.
int readEngineKeys(const KCPropertyMap* commandLine, KS_ENGINE_KEYS& keys, std::string& error);

}  // namespace KAD
