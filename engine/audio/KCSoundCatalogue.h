#pragma once
// The game's named sounds. Groups of entries are read from XML; the game uses
// "sounds" for effects played by name and "music" as a playlist that moves on
// to the next track, in name order, once the current one has ended. Each
// group's volume is the gain of its sounds. Main thread only.

#include <map>
#include <string>

#include <pugixml.hpp>

#include "engine/audio/KS_SOUND_GROUP.h"

namespace KAD {

class KISoundStore;

class KCSoundCatalogue {
public:
    // Reads the groups from the children of the "sound" element: each child
    // is a group named by its "name", each of its children an entry. A later
    // group or entry of the same name replaces the earlier. 1, or -1 for a
    // missing element.
    int load(const pugi::xml_node& sound);
    // Gets the sound of every entry that has none yet from the store.
    void loadSounds(const std::string& group, KISoundStore& store);
    // Gives back the sounds of a group; its entries stay, without sounds.
    void release(const std::string& group, KISoundStore& store);
    // Stops every sound of a group.
    void stop(const std::string& group);
    // Deletes the entries of a group.
    void clear(const std::string& group);

    // Null when the name is unknown.
    KS_SOUND_GROUP* findGroup(const std::string& name);

    // Plays the entry of the "sounds" group from its start at the group's
    // volume; at volume 0 nothing plays. 1, or -1 without such a sound.
    int playEffect(const std::string& name);
    // Stores the volume and gives it to the group's sounds that are heard now.
    void setVolume(const std::string& group, float volume);
    // Makes the group a playlist and plays its first entry. 1, or -1 for an
    // unknown or empty group.
    int startPlaylist(const std::string& group);

    // Playlists are checked every interval seconds once this is called.
    void startChecking(float interval);
    // Adds the frame's seconds; at each check, every playlist whose track has
    // ended moves on to its next one.
    void update(float delta);

private:
    void advance(KS_SOUND_GROUP& group);
    // Starts the entry's sound from its beginning at the group's volume.
    static void restart(const KS_SOUND_GROUP& group, const KS_SOUND_ENTRY& entry);

    std::map<std::string, KS_SOUND_GROUP> groups_;
    bool checking_ = false;
    float interval_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace KAD
