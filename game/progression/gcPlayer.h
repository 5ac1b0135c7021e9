#pragma once
// The game's profile: the saved profile plus its hearts and its statistic
// counters (money, hint use, streaks and their best values, best time).

#include "game/progression/KCPlayer.h"
#include "game/progression/gcPlayerHealth.h"

#include "engine/core/KCPropertyMap.h"

#include <cstdint>
#include <string>

namespace nonograms {

namespace gcStatistic {
inline constexpr const char* MONEY = "money";
inline constexpr const char* MONEY_MAX = "money_max";
inline constexpr const char* HINT_USE = "hint_use";
inline constexpr const char* WITHOUT_HINT_IN_ROW = "without_hint_in_row";
inline constexpr const char* WITHOUT_HINT_IN_ROW_MAX = "without_hint_in_row_max";
inline constexpr const char* WITHOUT_ERROR_IN_ROW = "without_error_in_row";
inline constexpr const char* WITHOUT_ERROR_IN_ROW_MAX = "without_error_in_row_max";
inline constexpr const char* FAIL_LEVEL_IN_ROW = "fail_level_in_row";
inline constexpr const char* FAIL_LEVEL_IN_ROW_MAX = "fail_level_in_row_max";
inline constexpr const char* LEVEL_TIME_MIN = "level_time_min";
inline constexpr float NO_TIME = 9999.0f;
}  // namespace gcStatistic

class gcPlayer : public KCPlayer {
public:
    KAD::KCPropertyMap statistic;
    gcPlayerHealth health{this};

    // Every counter at 0, the best time at 9999 seconds.
    gcPlayer();
    gcPlayer(const gcPlayer& other);

    // After the profile's own part: the "health", then the "statistic" child.
    void loadXml(const pugi::xml_node& element) override;
    void saveXml(pugi::xml_node element) const override;

    std::int32_t counter(const std::string& key) const;
    // key = key + amount, and key + "_max" (when it exists) follows upwards.
    // Sums saturate at the 32-bit limits.
    void addCounter(const std::string& key, std::int32_t amount);
    // key = key - amount; the "_max" partner keeps its value.
    void subtractCounter(const std::string& key, std::int32_t amount);
    // key = 0; the "_max" partner is never lowered.
    void resetCounter(const std::string& key);
    void setLevelTimeMin(float seconds);

private:
    void setCounter(const std::string& key, std::int64_t value);
    void raiseMaximum(const std::string& key, std::int32_t value);
};

}  // namespace nonograms
