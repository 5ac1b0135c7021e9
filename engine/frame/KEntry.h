#pragma once
// The program entry: reads the command line into the engine's command-line
// map, then hands over to the game through CB_MAIN, whose result is the
// result of the program (KR_MISSING when the game installed no CB_MAIN).

#include <cstdint>

namespace KAD {

std::int32_t programEntry(int argc, const char* const* argv);

// Makes the program entry return KR_START_FAILED whatever CB_MAIN returns:
// for the engine's checks that find a started run gone wrong (a replay wait
// that timed out) and end it while the game still shuts down in order.
void failRun();

// Deletes the command-line map the entry made (engine shutdown does this).
void deleteCommandLine();

}  // namespace KAD
