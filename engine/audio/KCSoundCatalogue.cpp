/*
 * Keeps named groups of sound entries read from XML and drives them. It loads and releases a
 * group's sounds through a sound store, plays effects by name from the "sounds" group, sets
 * per-group volume, and runs playlists that update moves on at a set interval. load must come
 * first, because every other call finds its group by name and does nothing when the group is
 * absent. Entries sit in std::map keyed by name, so a playlist goes in name order.
 */
#include "engine/audio/KCSoundCatalogue.h"

#include "engine/audio/KISound.h"
#include "engine/audio/KISoundStore.h"
#include "engine/resources/KXmlValue.h"

namespace KAD {

namespace {

using Entries = std::map<std::string, KS_SOUND_ENTRY>;

KS_SOUND_ENTRY readEntry(const pugi::xml_node& node) {
    KS_SOUND_ENTRY entry;
    entry.name = attrText(node, "name");
    entry.path = attrText(node, "path");
    // The attribute is named "streamed", but a true value has always meant
    // that the sound is decoded whole when it is made.
    entry.whole = attrBool(node, "streamed");
    entry.bufferCount = attrInt(node, "cnt_buffers");
    entry.looped = attrBool(node, "looped");
    return entry;
}

// The first entry with a sound, going round the group from `from`; the
// playlist steps over entries whose file could not be loaded.
Entries::iterator nextPlayable(Entries& entries, Entries::iterator from) {
    // Takes at most entries.size() steps, so it ends even when no entry has a sound. It wraps to
    // begin at end. With entries a, b, c, only a loaded and from at b, it looks at b, then c,
    // wraps, and returns a.
    for (std::size_t step = 0; step < entries.size(); ++step) {
        if (from == entries.end()) from = entries.begin();
        if (from->second.sound != nullptr) return from;
        ++from;
    }
    return entries.end();
}

}  // namespace

int KCSoundCatalogue::load(const pugi::xml_node& sound) {
    if (!sound) return -1;
    for (const pugi::xml_node& groupNode : sound.children()) {
        if (groupNode.type() != pugi::node_element) continue;
        KS_SOUND_GROUP group;
        for (const pugi::xml_node& entryNode : groupNode.children()) {
            if (entryNode.type() != pugi::node_element) continue;
            KS_SOUND_ENTRY entry = readEntry(entryNode);
            // A later entry with the same name replaces the earlier one. Groups with a repeated
            // name are replaced the same way below.
            group.entries.insert_or_assign(entry.name, std::move(entry));
        }
        groups_.insert_or_assign(attrText(groupNode, "name"), std::move(group));
    }
    return 1;
}

void KCSoundCatalogue::loadSounds(const std::string& name, KISoundStore& store) {
    KS_SOUND_GROUP* group = findGroup(name);
    if (group == nullptr) return;
    for (auto& [key, entry] : group->entries) {
        // Entries that already have a sound are skipped, so calling this twice does not take a
        // second use.
        if (entry.sound != nullptr) continue;
        entry.sound = store.acquireSound(entry.path, entry.whole, entry.bufferCount);
        // A null result leaves the entry without a sound. playEffect, restart and nextPlayable all
        // skip such entries.
        if (entry.sound != nullptr) entry.sound->setLooped(entry.looped);
    }
}

void KCSoundCatalogue::release(const std::string& name, KISoundStore& store) {
    KS_SOUND_GROUP* group = findGroup(name);
    if (group == nullptr) return;
    for (auto& [key, entry] : group->entries) {
        if (entry.sound == nullptr) continue;
        // Once its use is given back the cache may free the sound at any
        // collect, so the entry must not keep it.
        entry.sound = nullptr;
        store.releaseSound(entry.path);
    }
}

void KCSoundCatalogue::stop(const std::string& name) {
    KS_SOUND_GROUP* group = findGroup(name);
    if (group == nullptr) return;
    for (auto& [key, entry] : group->entries) {
        if (entry.sound != nullptr) entry.sound->stop();
    }
}

void KCSoundCatalogue::clear(const std::string& name) {
    if (KS_SOUND_GROUP* group = findGroup(name)) group->entries.clear();
}

KS_SOUND_GROUP* KCSoundCatalogue::findGroup(const std::string& name) {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

int KCSoundCatalogue::playEffect(const std::string& name) {
    // Effects always come from the group named "sounds".
    KS_SOUND_GROUP* group = findGroup("sounds");
    if (group == nullptr) return -1;
    auto it = group->entries.find(name);
    if (it == group->entries.end() || it->second.sound == nullptr) return -1;
    // A muted effect does not start at all, so none runs on when the volume
    // comes back.
    if (group->volume > 0.0f) restart(*group, it->second);
    // Returns 1 even when the group is muted and nothing started.
    return 1;
}

void KCSoundCatalogue::setVolume(const std::string& name, float volume) {
    KS_SOUND_GROUP* group = findGroup(name);
    if (group == nullptr) return;
    group->volume = volume;
    for (auto& [key, entry] : group->entries) {
        // Only sounds holding a source can take a gain now. The rest get the new volume when
        // restart next sets it.
        if (entry.sound != nullptr && entry.sound->hasSource()) entry.sound->setGain(volume);
    }
}

int KCSoundCatalogue::startPlaylist(const std::string& name) {
    KS_SOUND_GROUP* group = findGroup(name);
    if (group == nullptr || group->entries.empty()) return -1;
    group->playlist = true;
    auto first = nextPlayable(group->entries, group->entries.begin());
    // When no entry has a sound, current still names the first entry, so later checks search
    // onward from it.
    if (first == group->entries.end()) first = group->entries.begin();
    group->current = first->first;
    if (first->second.sound != nullptr && group->volume > 0.0f) restart(*group, first->second);
    return 1;
}

void KCSoundCatalogue::startChecking(float interval) {
    checking_ = true;
    interval_ = interval;
    elapsed_ = 0.0f;
}

void KCSoundCatalogue::update(float delta) {
    if (!checking_) return;
    elapsed_ += delta;
    if (elapsed_ < interval_) return;
    // Reset to zero rather than reduced by interval, so any overshoot is dropped: interval 1.0 and
    // elapsed 1.3 give 0.
    elapsed_ = 0.0f;
    for (auto& [name, group] : groups_) {
        if (group.playlist) advance(group);
    }
}

void KCSoundCatalogue::advance(KS_SOUND_GROUP& group) {
    Entries& entries = group.entries;
    auto current = entries.find(group.current);
    // Uses the marked-playing flag, so a sound kept silent beyond the source limit still holds its
    // place.
    if (current != entries.end() && current->second.sound != nullptr && current->second.sound->isMarkedPlaying()) {
        return;
    }
    // upper_bound gives the entry after current in name order, even when current itself is no
    // longer in the map.
    auto next = nextPlayable(entries, entries.upper_bound(group.current));
    if (next == entries.end()) return;
    group.current = next->first;
    // A muted group still moves current on, so it steps one entry further at each check.
    if (group.volume > 0.0f) restart(group, next->second);
}

void KCSoundCatalogue::restart(const KS_SOUND_GROUP& group, const KS_SOUND_ENTRY& entry) {
    // Stopping first rewinds the sound, because play returns early for a sound already marked
    // playing. The gain is set after play because setGain does nothing until play has given the
    // sound a source.
    entry.sound->stop();
    entry.sound->play();
    entry.sound->setGain(group.volume);
}

}  // namespace KAD
