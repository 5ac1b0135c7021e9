#pragma once
// The list of profiles, the current one, and the save file "players.xml" in
// the per-user folder. A save replaces the file atomically and keeps the
// previous one as "players.xml.bak". A file that cannot be read is moved
// aside, never overwritten: the backup is read instead, or the game starts
// without profiles and says so once. Until a load has finished nothing is
// ever written, so a start that failed half-way cannot wipe the profiles.

#include "game/progression/KIPlayerManagerDelegate.h"
#include "game/progression/gcPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace nonograms {

class KCPlayerManager {
public:
    static constexpr const char* FILE_NAME = "players.xml";
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    void setDelegate(KIPlayerManagerDelegate* delegate) { delegate_ = delegate; }

    // folder ends with "/". False when there is no readable save (a first
    // start, or a damaged file moved aside); the delegate hears
    // onPlayersLoaded in every case where the load finished.
    bool loadPlayers(const std::string& folder);
    // False, with the reason in error, when the profiles were never loaded
    // or the file could not be replaced; the files are then as they were.
    bool savePlayers(const std::string& folder, std::string& error) const;
    bool loaded() const { return loaded_; }
    // A message for the player about a save that could not be read, given
    // once: empty afterwards and when there was nothing to tell.
    std::string takeNotice();

    gcPlayer* findPlayer(const std::u16string& name) const;
    // A copy of prototype named name, appended; the first profile becomes
    // current. Null, with nothing changed, when the name is taken.
    gcPlayer* addPlayer(const gcPlayer& prototype, const std::u16string& name);
    // The delegate hears of the change even when the profile already was
    // current. False and no change for an unknown name.
    bool selectPlayer(const std::u16string& name);
    bool selectPlayer(const gcPlayer& player);
    // Removing the current profile leaves none current, without a call.
    bool removePlayer(const std::u16string& name);
    std::vector<std::u16string> playerNames() const;
    gcPlayer* current() const { return current_; }

private:
    // True when path holds a readable save, now in document.
    bool readDocument(const std::string& path, pugi::xml_document& document) const;
    bool moveAside(const std::string& path, std::string& movedTo) const;
    // Appends the profiles of the file, finishes the load and selects the
    // profile the file names as current.
    void readPlayers(const pugi::xml_node& root);
    void finishLoad();

    std::vector<std::unique_ptr<gcPlayer>> players_;
    gcPlayer* current_ = nullptr;
    KIPlayerManagerDelegate* delegate_ = nullptr;
    bool loaded_ = false;
    std::string notice_;
};

}  // namespace nonograms
