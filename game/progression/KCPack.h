#pragma once
// A pack of levels, an item of the packs' paged grid: a folder of level
// files with a descriptor (its properties: price, stars needed, lock,
// background) and a page layout with one item per level.

#include "game/progression/KCLevel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nonograms {

namespace gcPackKey {
inline constexpr const char* NAME = "name";  // the pack's folder name
inline constexpr const char* IS_OPEN = "is_open";
inline constexpr const char* IS_LOCK = "is_lock";  // must be bought before it can be played
inline constexpr const char* PRICE = "price";
inline constexpr const char* CONDITION_TO_PASS = "condition_to_pass";  // stars that open it
inline constexpr const char* NUMBER = "number";                        // 1-based position in its group
}  // namespace gcPackKey

class KCPack : public KAD::KCPagesItem {
public:
    enum Group : std::int32_t { REGULAR = 0, TUTORIAL = 1 };

    KCPack();

    std::int32_t group = REGULAR;
    KCLevel* currentLevel = nullptr;
    // The items of the pack's page layout, in order.
    std::vector<std::unique_ptr<KCLevel>> levels;
    // The page layout's reference, for the grid that shows the levels.
    std::string pagesReference;
    // The lock the descriptor gives, for a profile that never stored one.
    bool descriptorLock = false;
    // Repositories mounted for the pack, unmounted with it.
    std::vector<std::string> repositories;

    KCLevel* firstLevel() const;
    // The level after currentLevel; null after the last one.
    KCLevel* nextLevel() const;
    KCLevel* findLevel(const std::string& name) const;
    bool isLastLevel(const KCLevel& level) const;

    std::uint32_t packStars() const;
    std::uint32_t threeStarLevels() const;
    // Levels won at least once (they hold a star).
    std::uint32_t solvedLevels() const;
    // Levels with a star over all levels; a pack without levels counts as
    // complete, since nothing in it is left to play.
    float packCompletion() const;
    // Opens the pack and its first level when total reaches the stars it needs.
    bool openByStars(std::uint32_t total);
    // "is_open" set and "is_lock" clear.
    bool playable() const;
};

}  // namespace nonograms
