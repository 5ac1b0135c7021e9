#pragma once
// One level of a pack, an item of the pack's paged grid. Its state lives in
// the item's properties; the current profile's progress is put onto it and
// taken back by the pack list.

#include "engine/gui/KCPagesItem.h"

#include <string>
#include <vector>

namespace nonograms {

namespace gcLevelKey {
inline constexpr const char* NAME = "name";  // pack folder, ".", file name up to its first "."
inline constexpr const char* PATH = "path";  // pack folder, " ", file name
inline constexpr const char* IS_OPEN = "is_open";
inline constexpr const char* SCORE = "score";
inline constexpr const char* STARS = "stars";
inline constexpr const char* NUMBER = "number";  // 1-based position in the pack
inline constexpr const char* TIME = "time";      // best winning time in seconds
inline constexpr const char* PLAY_COUNT = "play_count";
inline constexpr const char* EMPTY_NAME = "empty";
inline constexpr float NO_TIME = 9999.0f;
}  // namespace gcLevelKey

class KCLevel : public KAD::KCPagesItem {
public:
    KCLevel();

    // Back to a level nobody has played: closed (open in a tutorial pack),
    // no stars, no score, no time, never played.
    void resetProgress(bool open);

    std::string tutorialFolder;              // empty when the level has no tutorial
    std::vector<std::string> tutorialFiles;  // one resource reference per file
};

}  // namespace nonograms
