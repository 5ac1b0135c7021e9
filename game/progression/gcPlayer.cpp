/*
 * Adds statistic counters to the profile, kept as integer properties in the statistic map and
 * saved in a "statistic" child beside "health". Every change goes through setCounter, which does
 * the arithmetic in 64 bits, saturates to 32 bits and creates a missing entry from text;
 * addCounter and resetCounter then push the "_max" partner up when one exists.
 */
#include "game/progression/gcPlayer.h"

#include <algorithm>
#include <limits>

namespace nonograms {

namespace {

constexpr const char* MAX_SUFFIX = "_max";

// INT32_MAX + 1, computed in 64 bits, comes back as INT32_MAX instead of wrapping negative.
std::int32_t saturate(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

}  // namespace

gcPlayer::gcPlayer() {
    using namespace gcStatistic;
    // Creating every entry up front lets raiseMaximum find the "_max" partners; hint_use is
    // created without a partner.
    for (const char* key : {MONEY, MONEY_MAX, HINT_USE, WITHOUT_HINT_IN_ROW_MAX, WITHOUT_HINT_IN_ROW,
                            WITHOUT_ERROR_IN_ROW_MAX, WITHOUT_ERROR_IN_ROW, FAIL_LEVEL_IN_ROW_MAX, FAIL_LEVEL_IN_ROW}) {
        setCounter(key, 0);
    }
    setLevelTimeMin(NO_TIME);
}

// The health record is handed this profile as owner, so its maximum reads the copy's own "life"
// item.
gcPlayer::gcPlayer(const gcPlayer& other) : KCPlayer(other), statistic(other.statistic), health(other.health, this) {}

void gcPlayer::loadXml(const pugi::xml_node& element) {
    KCPlayer::loadXml(element);
    health.loadXml(element.child("health"));
    statistic.load(element.child("statistic"));
}

void gcPlayer::saveXml(pugi::xml_node element) const {
    KCPlayer::saveXml(element);
    health.saveXml(element.append_child("health"));
    statistic.save(element.append_child("statistic"));
}

std::int32_t gcPlayer::counter(const std::string& key) const { return statistic.value(key).asInt; }

void gcPlayer::addCounter(const std::string& key, std::int32_t amount) {
    // amount may be negative; the widened sum keeps INT32_MIN arithmetic from overflowing before
    // saturate.
    setCounter(key, std::int64_t{counter(key)} + amount);
    raiseMaximum(key, counter(key));
}

void gcPlayer::subtractCounter(const std::string& key, std::int32_t amount) {
    setCounter(key, std::int64_t{counter(key)} - amount);
}

void gcPlayer::resetCounter(const std::string& key) {
    setCounter(key, 0);
    raiseMaximum(key, 0);
}

void gcPlayer::setLevelTimeMin(float seconds) {
    // An existing entry is updated in place; otherwise it is created from its text form.
    if (KAD::KCProperty* entry = statistic.find(gcStatistic::LEVEL_TIME_MIN)) {
        entry->setFloat(seconds);
    } else {
        statistic.setString(gcStatistic::LEVEL_TIME_MIN, KAD::propertyFloatText(seconds));
    }
}

void gcPlayer::setCounter(const std::string& key, std::int64_t value) {
    if (KAD::KCProperty* entry = statistic.find(key)) {
        entry->setInt(saturate(value));
    } else {
        statistic.setString(key, KAD::propertyIntText(saturate(value)));
    }
}

void gcPlayer::raiseMaximum(const std::string& key, std::int32_t value) {
    // A missing partner is ignored, and an existing one only ever grows.
    KAD::KCProperty* best = statistic.find(key + MAX_SUFFIX);
    if (best && best->asInt < value) best->setInt(value);
}

}  // namespace nonograms
