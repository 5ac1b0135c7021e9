#pragma once
// A profile's hearts. Spending one queues its refill; spent hearts come back
// one refill period after another, measured on the wall clock, so time spent
// with the game closed counts. The queue is saved with the profile; the
// maximum is the owner's item count "life".

#include <pugixml.hpp>

#include <cstdint>
#include <deque>
#include <functional>

namespace nonograms {

class KCPlayer;

// Calendar time in whole seconds.
using gcWallClock = std::function<std::int64_t()>;
gcWallClock systemWallClock();

class gcPlayerHealth {
public:
    bool refilling = false;
    std::int32_t count = 0;
    std::int64_t refillPeriod = 0;  // seconds until one spent heart comes back
    double countdown = 0;           // seconds until the next heart comes back
    // When each missing heart's refill started, oldest first.
    std::deque<std::int64_t> refillTimes;

    explicit gcPlayerHealth(const KCPlayer* owner);
    // Copies the record and the clock; the copy belongs to owner.
    gcPlayerHealth(const gcPlayerHealth& other, const KCPlayer* owner);
    gcPlayerHealth(const gcPlayerHealth&) = delete;
    gcPlayerHealth& operator=(const gcPlayerHealth&) = delete;

    void setClock(gcWallClock clock) { clock_ = std::move(clock); }

    // False at 0 hearts; otherwise one heart less and its refill queued.
    bool useHeart();
    // False at the maximum; otherwise one heart more.
    bool gainHeart();
    // Gives back every heart whose refill time has passed and sets
    // `refilling` and `countdown`; returns `refilling`.
    bool updateHealth();
    // Every missing heart back at once.
    void refillAll();

    std::int32_t maximum() const;

    // The "health" element: attributes, then one "refill" child per queued time.
    void loadXml(const pugi::xml_node& element);
    void saveXml(pugi::xml_node element) const;

private:
    // The queue holds exactly one time per missing heart.
    void matchQueue(std::int64_t now);
    void setFull();

    const KCPlayer* owner_;
    gcWallClock clock_;
};

}  // namespace nonograms
