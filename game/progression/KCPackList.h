#pragma once
// Every pack of the game, found once at start-up: folders below the resource
// root whose names begin with "pack" (regular packs) or "tutorial"
// (tutorial packs), taken in name order. The current profile's progress is
// put onto the packs and levels and taken back; the rules that open levels
// and packs after a win or a purchase live here too.

#include "game/progression/KCPack.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KAD {
class KCResourceCache;
class KCStringTable;
}  // namespace KAD

namespace nonograms {

class KCPlayer;
class gcPlayer;

class KCPackList {
public:
    enum class BuyResult { BOUGHT, NOT_ENOUGH_MONEY, NOT_LOCKED };

    // The stars a win earns: 3 without an error, 2 with one, 1 otherwise.
    static std::int32_t starsFor(std::int32_t errors) { return errors <= 0 ? 3 : errors == 1 ? 2 : 1; }

    // Builds every pack once. The descriptor of pack P is "P/main
    // descriptorName", its page layout "P/main pages.xml". False with a
    // reason when a pack's data is missing or does not parse; false with
    // no reason for a second call.
    bool loadPacks(KAD::KCResourceCache& cache, const std::string& descriptorName, const std::string& password,
                   const KAD::KCStringTable* strings, std::string& error);
    void unloadPacks(KAD::KCResourceCache& cache);
    bool loaded() const { return loaded_; }

    KCPack* findPack(const std::string& name, std::int32_t group) const;
    // A regular pack first, then a tutorial pack.
    KCPack* findPack(const std::string& name) const;
    // Makes the level's pack current and the level its current level; the
    // shared empty level (empty path) when no level has that name.
    KCLevel* selectLevel(const std::string& levelName);
    KCPack* currentPack() const { return currentPack_; }
    KCPack* nextPack() const;
    bool hasNextPack() const { return nextPack() != nullptr; }
    const std::vector<std::unique_ptr<KCPack>>& group(std::int32_t group) const;

    std::uint32_t totalStars() const;
    std::uint32_t totalThreeStarLevels() const;

    // The profile's stored progress onto the packs; what it never stored
    // comes from the pack descriptors, so nothing of another profile stays.
    void applyProgress(const KCPlayer& player);
    // The live progress back into the profile.
    void storeProgress(KCPlayer& player) const;
    // Every pack and level as no profile has played them.
    void resetProgress();

    // The current level was won: stars and best time, then the next level,
    // and the packs that open by stars or by finishing this one.
    void levelWon(std::int32_t errors, float seconds, bool packLogicStars);
    // Buys a locked pack with the profile's money.
    BuyResult buyPack(KCPack& pack, gcPlayer& player);

private:
    bool loadPack(KAD::KCResourceCache& cache, const std::string& folder, std::int32_t group,
                  const std::string& descriptorName, const std::string& password, const KAD::KCStringTable* strings,
                  std::string& error);
    void attachLevelFiles(KAD::KCResourceCache& cache, KCPack& pack);
    void attachTutorial(KAD::KCResourceCache& cache, KCPack& pack, KCLevel& level, const std::string& base);

    bool loaded_ = false;
    KCPack* currentPack_ = nullptr;
    std::map<std::int32_t, std::vector<std::unique_ptr<KCPack>>> groups_;
    KCLevel emptyLevel_;
};

}  // namespace nonograms
