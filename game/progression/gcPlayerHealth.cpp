/*
 * Tracks hearts as a count plus a queue of refill start times in wall-clock seconds, one per
 * missing heart; a heart returns once refillPeriod seconds have passed since its start. useHeart
 * and gainHeart change the count and queue and then call updateHealth, which uses matchQueue to
 * make the queue length equal maximum minus count, gives back every elapsed refill and sets
 * refilling and countdown from the front entry. The clock can be replaced with setClock, and
 * values read from XML are clamped so sums of times and periods stay far inside 64 bits.
 */
#include "game/progression/gcPlayerHealth.h"

#include "engine/core/KPropertyText.h"
#include "engine/resources/KXmlValue.h"
#include "game/progression/KCPlayer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>

namespace nonograms {

namespace {

constexpr const char* LIFE_ITEM = "life";
// More hearts than any store sells; bounds what a damaged count can ask for.
constexpr std::int32_t MOST_HEARTS = 999;
// Far beyond any real period or date, and far from overflowing when added.
constexpr std::int64_t TIME_LIMIT = std::int64_t{1} << 50;

std::int64_t clampTime(std::int64_t value) {
    if (value > TIME_LIMIT) return TIME_LIMIT;
    return value < -TIME_LIMIT ? -TIME_LIMIT : value;
}

// A partial parse keeps its leading number ("12x" reads as 12); text that is not a number or is
// out of range reads as 0.
std::int64_t readTime(const pugi::xml_node& node, const char* attribute) {
    const char* text = node.attribute(attribute).as_string();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
    (void)end;
    return error == std::errc() ? clampTime(value) : 0;
}

// The period is written as a whole number but read as a real, as the other
// numbers of the element are.
std::int64_t readPeriod(const pugi::xml_node& node) {
    // NaN and negative periods become 0, larger values are capped at TIME_LIMIT, and fractions are
    // cut: 90.7 reads as 90.
    const double value = KAD::attrFloat(node, "time_refill_heart");
    if (std::isnan(value) || value < 0) return 0;
    return value > static_cast<double>(TIME_LIMIT) ? TIME_LIMIT : static_cast<std::int64_t>(value);
}

}  // namespace

// Seconds since the system clock's epoch, so closing the game does not pause refills.
gcWallClock systemWallClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

gcPlayerHealth::gcPlayerHealth(const KCPlayer* owner) : owner_(owner), clock_(systemWallClock()) {}

gcPlayerHealth::gcPlayerHealth(const gcPlayerHealth& other, const KCPlayer* owner)
    : refilling(other.refilling),
      count(other.count),
      refillPeriod(other.refillPeriod),
      countdown(other.countdown),
      refillTimes(other.refillTimes),
      owner_(owner),
      clock_(other.clock_) {}

std::int32_t gcPlayerHealth::maximum() const {
    // With no owner there is no maximum, so every heart counts as spent and nothing refills.
    return owner_ ? std::clamp(owner_->item(LIFE_ITEM), 0, MOST_HEARTS) : 0;
}

bool gcPlayerHealth::useHeart() {
    if (count <= 0) return false;
    // Credits refills already due before queuing the new one.
    updateHealth();
    count -= 1;
    // The new refill starts now when none is queued; otherwise it is chained after the last one:
    // period 600 and queue [1000] push 1600.
    refillTimes.push_back(refillTimes.empty() ? clock_() : clampTime(refillTimes.back() + refillPeriod));
    updateHealth();
    return true;
}

bool gcPlayerHealth::gainHeart() {
    if (count >= maximum()) return false;
    count += 1;
    // The oldest queued refill belongs to the heart just given back.
    if (!refillTimes.empty()) refillTimes.pop_front();
    updateHealth();
    return true;
}

bool gcPlayerHealth::updateHealth() {
    if (count >= maximum()) {
        setFull();
        return false;
    }
    const std::int64_t now = clock_();
    matchQueue(now);
    // Period 600, now 2000, queue [1000, 1600], count 3: the first entry is 1000 seconds old, so
    // count becomes 4; the second is only 400 old and stays, and countdown is 1600 + 600 - 2000 =
    // 200.
    while (!refillTimes.empty() && now - refillTimes.front() >= refillPeriod) {
        count += 1;
        refillTimes.pop_front();
    }
    if (refillTimes.empty()) {
        setFull();
        return false;
    }
    refilling = true;
    countdown = static_cast<double>(refillTimes.front() + refillPeriod - now);
    return true;
}

void gcPlayerHealth::refillAll() {
    // A count already above the maximum is kept.
    count = std::max(count, maximum());
    setFull();
}

// Hearts can be missing without a queued time: a raised maximum, or a
// record written without its times. Their refills start now (or where the
// running countdown says), one period apart, so they never all come back in
// a rush.
void gcPlayerHealth::matchQueue(std::int64_t now) {
    // Called only when count is below the maximum, so the difference is positive.
    const std::size_t missing = static_cast<std::size_t>(maximum() - count);
    while (refillTimes.size() > missing) refillTimes.pop_back();
    if (refillTimes.size() == missing) return;
    std::int64_t next = now;
    if (!refillTimes.empty()) {
        next = clampTime(refillTimes.back() + refillPeriod);
    } else if (refilling && countdown > 0 && countdown <= static_cast<double>(refillPeriod)) {
        // Rebuilds the front entry from a saved countdown: period 600, countdown 200 and now 5000
        // give 4600, which returns at 5200.
        next = now + static_cast<std::int64_t>(countdown) - refillPeriod;
    }
    while (refillTimes.size() < missing) {
        refillTimes.push_back(next);
        next = clampTime(next + refillPeriod);
    }
}

void gcPlayerHealth::setFull() {
    refilling = false;
    countdown = 0;
    refillTimes.clear();
}

void gcPlayerHealth::loadXml(const pugi::xml_node& element) {
    refilling = KAD::attrBool(element, "increment");
    count = std::clamp(KAD::attrInt(element, "count"), 0, MOST_HEARTS);
    countdown = KAD::attrFloat(element, "countdown");
    if (std::isnan(countdown)) countdown = 0;
    refillPeriod = readPeriod(element);
    refillTimes.clear();
    // Times are read as written; the queue is matched to the count only at the next updateHealth.
    for (const pugi::xml_node refill : element.children("refill")) refillTimes.push_back(readTime(refill, "time"));
}

void gcPlayerHealth::saveXml(pugi::xml_node element) const {
    element.append_attribute("increment").set_value(refilling ? "true" : "false");
    element.append_attribute("count").set_value(KAD::propertyIntText(count).c_str());
    element.append_attribute("countdown").set_value(KAD::propertyFloatText(countdown).c_str());
    element.append_attribute("time_refill_heart").set_value(KAD::propertyIntText(refillPeriod).c_str());
    // One child per queued time, oldest first, which is the order loadXml rebuilds.
    for (const std::int64_t time : refillTimes) {
        element.append_child("refill").append_attribute("time").set_value(KAD::propertyIntText(time).c_str());
    }
}

}  // namespace nonograms
