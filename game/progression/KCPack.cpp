/*
 * Gives a pack closed, unlocked and free defaults, and answers questions about its levels vector.
 * These are lookups by position or name and tallies of each level's "stars" property. openByStars
 * and playable read and set the pack's own "is_open", "is_lock" and "condition_to_pass"
 * properties.
 */
#include "game/progression/KCPack.h"

namespace nonograms {

namespace {

// A level's best result; threeStarLevels counts only levels at exactly this.
constexpr std::int32_t MOST_STARS = 3;

}  // namespace

KCPack::KCPack() {
    property(gcPackKey::NAME).setString(gcLevelKey::EMPTY_NAME);
    property(gcPackKey::IS_OPEN).setBool(false);
    property(gcPackKey::IS_LOCK).setBool(false);
    property(gcPackKey::PRICE).setUInt(0);
    property(gcPackKey::CONDITION_TO_PASS).setInt(0);
    property(gcPackKey::NUMBER).setUInt(0);
}

KCLevel* KCPack::firstLevel() const { return levels.empty() ? nullptr : levels.front().get(); }

KCLevel* KCPack::nextLevel() const {
    // The i + 1 bound never underflows on an empty vector and stops before the last level. A
    // currentLevel that is last, null or not in this pack gives null.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        if (levels[i].get() == currentLevel) return levels[i + 1].get();
    }
    return nullptr;
}

KCLevel* KCPack::findLevel(const std::string& name) const {
    for (const auto& level : levels) {
        if (level->property(gcLevelKey::NAME).asString == name) return level.get();
    }
    return nullptr;
}

bool KCPack::isLastLevel(const KCLevel& level) const { return !levels.empty() && levels.back().get() == &level; }

std::uint32_t KCPack::packStars() const {
    std::uint32_t stars = 0;
    for (const auto& level : levels) stars += static_cast<std::uint32_t>(level->property(gcLevelKey::STARS).asInt);
    return stars;
}

std::uint32_t KCPack::threeStarLevels() const {
    std::uint32_t count = 0;
    for (const auto& level : levels) count += level->property(gcLevelKey::STARS).asInt == MOST_STARS ? 1 : 0;
    return count;
}

std::uint32_t KCPack::solvedLevels() const {
    std::uint32_t count = 0;
    for (const auto& level : levels) count += level->property(gcLevelKey::STARS).asInt != 0 ? 1 : 0;
    return count;
}

float KCPack::packCompletion() const {
    if (levels.empty()) return 1.0f;
    return static_cast<float>(solvedLevels()) / static_cast<float>(levels.size());
}

bool KCPack::openByStars(std::uint32_t total) {
    // Widening to int64 keeps a total above INT32_MAX from turning negative. A negative
    // requirement is therefore met by any total. Example: it needs 30 and the total is 29, so the
    // result is false and the pack is unchanged.
    if (static_cast<std::int64_t>(total) < property(gcPackKey::CONDITION_TO_PASS).asInt) return false;
    property(gcPackKey::IS_OPEN).setBool(true);
    // Opening the pack also opens its first level, so something in it can be played at once.
    if (KCLevel* first = firstLevel()) first->property(gcLevelKey::IS_OPEN).setBool(true);
    return true;
}

bool KCPack::playable() const {
    return property(gcPackKey::IS_OPEN).asBool != 0 && property(gcPackKey::IS_LOCK).asBool == 0;
}

}  // namespace nonograms
