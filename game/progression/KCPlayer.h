#pragma once
// One player's profile as the save file keeps it: name, volumes, two
// choices, the bag of item counts and the stored progress of levels and
// packs. The game extends it with hearts and statistics (gcPlayer).

#include "engine/core/KCPropertyMap.h"

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace nonograms {

class KCPlayer {
public:
    using ProgressMap = std::map<std::string, KAD::KCPropertyMap>;

    // Volumes use one scale everywhere, 0 (silent) to 1 (full gain).
    static constexpr float DEFAULT_VOLUME = 0.5f;

    std::map<std::string, std::int32_t> items;
    ProgressMap packs;   // pack folder name -> stored pack properties
    ProgressMap levels;  // level name -> stored level properties
    std::u16string name;
    float soundVolume = DEFAULT_VOLUME;
    float musicVolume = DEFAULT_VOLUME;
    bool passedTutorial = false;
    bool gameCursor = true;

    KCPlayer() = default;
    // A copy starts without stored pack progress: packs belong to the
    // profile that opened or bought them.
    KCPlayer(const KCPlayer& other);
    KCPlayer& operator=(const KCPlayer&) = delete;
    virtual ~KCPlayer() = default;

    // Reads a "player" element. Missing numbers read as 0 and missing
    // flags as false; volumes are clamped to 0..1.
    virtual void loadXml(const pugi::xml_node& element);
    // Fills an empty "player" element.
    virtual void saveXml(pugi::xml_node element) const;

    // The count of an item, 0 when the profile has none.
    std::int32_t item(const std::string& key) const;
};

}  // namespace nonograms
