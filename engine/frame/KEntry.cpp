/*
 * Runs the program: it makes a fresh command-line map, installs it, fills it from argv, and then
 * calls the game's CB_MAIN. During that call failRun() can set a flag that replaces CB_MAIN's
 * result.
 */
#include "engine/frame/KEntry.h"

#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KCallbacks.h"
#include "engine/frame/KCommandLine.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KResults.h"

#include <memory>

namespace KAD {

namespace {
std::unique_ptr<KCPropertyMap> gCommandLine;
bool gRunFailed = false;
}  // namespace

std::int32_t programEntry(int argc, const char* const* argv) {
    gCommandLine = std::make_unique<KCPropertyMap>();
    setCommandLine(gCommandLine.get());
    readCommandLine(argc, argv, *gCommandLine);
    // Cleared on each entry, so a failure flagged in an earlier run does not carry over.
    gRunFailed = false;
    if (!hasCallback(CB_MAIN)) return KR_MISSING;
    const std::int32_t result = callCallback(CB_MAIN);
    // A run flagged by failRun() ends as KR_START_FAILED even when CB_MAIN returns KR_NORMAL_END.
    return gRunFailed ? KR_START_FAILED : result;
}

void failRun() { gRunFailed = true; }

void deleteCommandLine() {
    // The global is cleared before the map is freed, so commandLine() never returns a freed map.
    setCommandLine(nullptr);
    gCommandLine.reset();
}

}  // namespace KAD
