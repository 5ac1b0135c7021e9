// The program: the game's main handler goes into the callback table before
// the engine's entry runs; the entry's result becomes the exit status.

#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEntry.h"
#include "engine/frame/KExitStatus.h"
#include "game/app/gcTestApp.h"

using namespace nonograms;

int main(int argc, char** argv) {
    KAD::setCallback(KAD::CB_MAIN, &gcTestAppMain);
    return KAD::exitStatus(KAD::programEntry(argc, argv));
}
