#pragma once
// The game's progression: the profiles with their template, the packs, the
// trophies and the store, and the rules that join them when a level is won
// or lost, a hint or a heart is used, and money is earned or spent. It is
// the profile manager's delegate; the application owns it and supplies a
// host for what reaches the screen.

#include "game/progression/KCPackList.h"
#include "game/progression/KCPlayerManager.h"
#include "game/progression/gcProgressionHost.h"
#include "game/progression/gcStore.h"
#include "game/progression/gcTrophyList.h"

#include <string>

namespace nonograms {

struct gcProgressionSettings {
    std::string saveFolder;      // the per-user folder, ending with "/"
    bool defaultPlayer = false;  // make a profile "player" when there is none
    bool packLogicStars = true;  // packs open by stars rather than by finishing the previous one
    bool hearts = true;          // losing costs a heart
};

class gcProgression : public KIPlayerManagerDelegate {
public:
    gcProgression(gcProgressionSettings settings, gcProgressionHost& host);

    KCPlayerManager& players() { return players_; }
    gcPlayer& prototype() { return prototype_; }  // read at start-up; copied into every new profile
    KCPackList& packs() { return packs_; }
    gcTrophyList& trophies() { return trophies_; }
    gcStore& store() { return store_; }
    gcPlayer* current() const { return players_.current(); }

    bool loadPlayers() { return players_.loadPlayers(settings_.saveFolder); }
    gcPlayer* addPlayer(const std::u16string& name) { return players_.addPlayer(prototype_, name); }
    // A level asked for at start-up keeps its result in a profile; with none
    // current, the profile "player" is made (when missing) and chosen.
    void ensurePlayer();
    bool removePlayer(const std::u16string& name);
    // The packs' progress into the current profile, then every profile to
    // the save file. False with a reason when nothing could be written.
    bool save(std::string& error);
    // Why the last save made by a rule failed; empty after one that worked.
    const std::string& saveError() const { return saveError_; }

    void onCurrentPlayerChanged(KCPlayerManager& manager, gcPlayer& player) override;
    void onPlayersLoaded(KCPlayerManager& manager) override;

    // The current level was won or lost (the pack list's current level).
    void levelWon(std::int32_t errors, bool hintsUsed, float seconds, std::int32_t money);
    void levelLost();
    // Takes a heart when hearts are on, a profile is current and the level
    // is not a tutorial; true when one was taken (and saved).
    bool useHeart();
    void hintUsed();
    // Money granted from outside a level, saved at once.
    void addMoney(std::int32_t amount);
    // Per frame: counts the hearts' countdown down; the wall clock decides
    // when a heart is back.
    void update(float seconds);

    KCPackList::BuyResult buyPack(KCPack& pack);
    // The store item the current profile can buy under that name, if any.
    const KCStoreItem* findStoreItem(const std::string& name) const;
    // False, with nothing changed, without a profile or enough money.
    bool buyStoreItem(const KCStoreItem& item);

private:
    bool inTutorial() const;
    void recordWinStatistics(gcPlayer& player, std::int32_t errors, bool hintsUsed, float seconds);
    void checkTrophiesAfterWin(gcPlayer& player);
    // Rebuilds the trophies' earned states from the profile, awarding nothing.
    void restoreTrophies(const gcPlayer& player);
    void checkAndAward(const std::string& name, const trophyArgument& argument);
    void awardTrophy(G_TROPHY& trophy);
    void saveQuietly();

    gcProgressionSettings settings_;
    gcProgressionHost& host_;
    KCPlayerManager players_;
    gcPlayer prototype_;
    KCPackList packs_;
    gcTrophyList trophies_;
    gcStore store_;
    // The profile whose progress is on the packs now.
    gcPlayer* progressOwner_ = nullptr;
    std::string saveError_;
};

}  // namespace nonograms
