#pragma once
// The sound catalogue's records: named sounds gathered in groups that share
// one volume, and may play one after another as a playlist.

#include <map>
#include <string>

namespace KAD {

class KISound;

struct KS_SOUND_ENTRY {
    std::string name;
    std::string path;     // resource reference of the Ogg Vorbis file
    bool whole = false;   // decoded whole when made, else streamed
    int bufferCount = 0;  // passed on to the sound system, without effect
    bool looped = false;
    KISound* sound = nullptr;  // null until the group's sounds are loaded
};

struct KS_SOUND_GROUP {
    std::map<std::string, KS_SOUND_ENTRY> entries;  // in name order
    float volume = 1.0f;
    bool playlist = false;
    std::string current;  // name of the playlist's current entry
};

}  // namespace KAD
