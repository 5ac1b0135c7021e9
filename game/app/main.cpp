// The program: the game's main handler goes into the callback table before
// the engine's entry runs; the entry's result becomes the exit status.
// "-testscene" runs the engine's test scenes instead of the game.

#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KEntry.h"
#include "engine/frame/KExitStatus.h"
#include "game/app/gcApplication.h"
#include "game/app/gcTestApp.h"

using namespace nonograms;

namespace {
std::int32_t chooseMain(std::intptr_t argument) {
    const KAD::KCPropertyMap* keys = KAD::commandLine();
    const bool testScene = keys != nullptr && keys->find("testscene") != nullptr;
    return testScene ? gcTestAppMain(argument) : gcApplicationMain(argument);
}
}  // namespace

int main(int argc, char** argv) {
    KAD::setCallback(KAD::CB_MAIN, &chooseMain);
    return KAD::exitStatus(KAD::programEntry(argc, argv));
}
