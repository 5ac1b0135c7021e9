#pragma once
// The program entry: reads the command line into the engine's command-line
// map, then hands over to the game through CB_MAIN, whose result is the
// result of the program (KR_MISSING when the game installed no CB_MAIN).

#include <cstdint>

namespace KAD {

std::int32_t programEntry(int argc, const char* const* argv);

// Deletes the command-line map the entry made (engine shutdown does this).
void deleteCommandLine();

}  // namespace KAD
