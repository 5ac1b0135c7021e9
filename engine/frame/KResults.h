#pragma once
// Result codes of the frame. Operations report 1 for success, 0 for nothing
// done and a negative value for failure; the program entry returns one of the
// process codes, which main() maps to a POSIX exit status (exitStatus()).

#include <cstdint>

namespace KAD {

inline constexpr std::int32_t KR_NORMAL_END = 100500;     // the main loop ended normally
inline constexpr std::int32_t KR_START_FAILED = -100500;  // initialisation failed, or a forced close
inline constexpr std::int32_t KR_MISSING = -108;          // a required callback is not installed
inline constexpr std::int32_t KR_NOT_RUNNING = -109;      // a step asked for while the engine is not running
inline constexpr std::int32_t KR_DEVICE_RESET = -110;     // the graphics device was just reset
inline constexpr std::int32_t KR_GAME_INIT_FAILED = -112;
inline constexpr std::int32_t KR_LOAD_ERROR = -1;  // ended after a load error message

}  // namespace KAD
