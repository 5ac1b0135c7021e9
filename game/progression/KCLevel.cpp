/*
 * Sets a new level's name, path and number to placeholders, then uses resetProgress(false) to make
 * it closed and unplayed.
 */
#include "game/progression/KCLevel.h"

namespace nonograms {

KCLevel::KCLevel() {
    property(gcLevelKey::NAME).setString(gcLevelKey::EMPTY_NAME);
    property(gcLevelKey::PATH).setString("");
    property(gcLevelKey::NUMBER).setInt(0);
    resetProgress(false);
}

void KCLevel::resetProgress(bool open) {
    property(gcLevelKey::IS_OPEN).setBool(open);
    property(gcLevelKey::SCORE).setUInt(0);
    property(gcLevelKey::STARS).setUInt(0);
    // NO_TIME is larger than any real winning time, so the first win's time replaces it.
    property(gcLevelKey::TIME).setFloat(gcLevelKey::NO_TIME);
    property(gcLevelKey::PLAY_COUNT).setUInt(0);
}

}  // namespace nonograms
