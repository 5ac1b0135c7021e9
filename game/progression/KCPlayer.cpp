/*
 * Reads and writes one profile as XML: the name converted between UTF-8 and UTF-16, two volumes
 * clamped to 0..1, two flags, an item count map, and per-level and per-pack property maps keyed by
 * name. saveXml writes the same attributes and child lists that loadXml reads, so a saved profile
 * loads back. loadXml writes into the maps by key without clearing them first.
 */
#include "game/progression/KCPlayer.h"

#include "engine/core/KPropertyText.h"
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

#include <cmath>
#include <set>

namespace nonograms {

namespace {

const char* flagText(bool value) { return value ? "true" : "false"; }

float clampVolume(float volume) {
    // NaN fails every comparison, so it is tested first; otherwise it would pass both tests below.
    // 1.5 becomes 1, and -0.2 becomes 0.
    if (std::isnan(volume) || volume < 0.0f) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

// Two entries of one name: the first in the file wins.
void loadProgress(const pugi::xml_node& list, const char* entryName, KCPlayer::ProgressMap& progress) {
    std::set<std::string> seen;
    for (const pugi::xml_node entry : list.children(entryName)) {
        const std::string key = KAD::attrText(entry, "name");
        // insert reports false for a key that is already present, so the later duplicate is
        // skipped.
        if (!seen.insert(key).second) continue;
        progress[key].load(entry);
    }
}

void saveProgress(pugi::xml_node list, const char* entryName, const KCPlayer::ProgressMap& progress) {
    for (const auto& [key, properties] : progress) {
        pugi::xml_node entry = list.append_child(entryName);
        entry.append_attribute("name").set_value(key.c_str());
        properties.save(entry);
    }
}

}  // namespace

KCPlayer::KCPlayer(const KCPlayer& other)
    : items(other.items),
      levels(other.levels),
      name(other.name),
      soundVolume(other.soundVolume),
      musicVolume(other.musicVolume),
      passedTutorial(other.passedTutorial),
      gameCursor(other.gameCursor) {}

void KCPlayer::loadXml(const pugi::xml_node& element) {
    name = KAD::utf8ToUtf16(KAD::attrText(element, "name"));
    soundVolume = clampVolume(KAD::attrFloat(element, "sound_volume"));
    musicVolume = clampVolume(KAD::attrFloat(element, "music_volume"));
    passedTutorial = KAD::attrBool(element, "passed_tutorial");
    gameCursor = KAD::attrBool(element, "game_cursor");
    for (const pugi::xml_node entry : element.child("playeritems").children("item")) {
        // Here a later duplicate item overwrites an earlier one, unlike the level and pack
        // entries.
        items[KAD::attrText(entry, "name")] = KAD::attrInt(entry, "count");
    }
    // A missing child is an empty pugixml node with no children, so the loop inside runs zero
    // times.
    loadProgress(element.child("levels"), "level", levels);
    loadProgress(element.child("packs"), "pack", packs);
}

void KCPlayer::saveXml(pugi::xml_node element) const {
    element.append_attribute("name").set_value(KAD::utf16ToUtf8(name).c_str());
    element.append_attribute("sound_volume").set_value(KAD::propertyFloatText(soundVolume).c_str());
    element.append_attribute("music_volume").set_value(KAD::propertyFloatText(musicVolume).c_str());
    element.append_attribute("passed_tutorial").set_value(flagText(passedTutorial));
    element.append_attribute("game_cursor").set_value(flagText(gameCursor));
    pugi::xml_node bag = element.append_child("playeritems");
    for (const auto& [key, count] : items) {
        pugi::xml_node entry = bag.append_child("item");
        entry.append_attribute("name").set_value(key.c_str());
        entry.append_attribute("count").set_value(KAD::propertyIntText(count).c_str());
    }
    saveProgress(element.append_child("levels"), "level", levels);
    saveProgress(element.append_child("packs"), "pack", packs);
}

std::int32_t KCPlayer::item(const std::string& key) const {
    const auto found = items.find(key);
    // A missing item reads as 0 without being inserted, since find is used rather than operator[].
    return found == items.end() ? 0 : found->second;
}

}  // namespace nonograms
