#pragma once
// The engine's own command-line keys, for tests, demos and bug reports:
//   -frames N        a close request after N render steps
//   -screenshot PATH the last rendered frame written as a PNG before shutdown
//   -trace           trace lines on standard output (KTrace.h)
//   -record FILE     the run's input written to FILE (KInputLog.h)
//   -replay FILE     the input of FILE played back in place of the window's
//   -seed N          the engine's random source seeded with N (KRandom.h)
// Without them nothing changes.

#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KInputLog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KAD {

struct KS_ENGINE_KEYS {
    int frames = 0;  // 0: no limit
    std::string screenshot;
    bool trace = false;
    std::optional<std::uint32_t> seed;           // none: a seed from the system
    std::string record;                          // absolute path; empty: no recording
    std::string replay;                          // absolute path; empty: no replay
    std::vector<KS_INPUT_LOG_LINE> replayLines;  // the replay, read and checked
};

// 1, or -1 with a message naming the bad key in `error`. The replay file is
// read here, so a damaged one stops the start before a window opens.
int readEngineKeys(const KCPropertyMap* commandLine, KS_ENGINE_KEYS& keys, std::string& error);

}  // namespace KAD
