/*
 * Runs an owning list of frame objects in passes. update, draw, broadcast, clear, runFront and
 * deleteLast each hold a PassGuard. Removal only flags an entry, and the guard's sweep erases
 * flagged entries when the outermost pass ends. update also notices an object whose priority
 * exceeds the one before it. After a full pass with no pass open, it stable-sorts the list by
 * descending priority.
 */
#include "engine/bots/KCObjectList.h"

#include <algorithm>

namespace KAD {

// Counts nested passes; the outermost one deletes what was removed in it.
class KCObjectList::PassGuard {
public:
    explicit PassGuard(KCObjectList& list) : list_(list) { ++list_.passDepth_; }
    ~PassGuard() {
        if (--list_.passDepth_ == 0) list_.sweep();
    }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

private:
    KCObjectList& list_;
};

KCObjectList::~KCObjectList() {
    passDepth_ = 0;
    // The deque is cleared directly, which destroys every object, including flagged ones not yet
    // swept.
    entries_.clear();
}

// Compares a layer with a filter value under filterMode; ALWAYS and any unknown mode pass
// everything. With the default GREATER_EQUAL and a filter of 1, layer 0 is skipped and layers 1
// and up pass.
bool KCObjectList::passes(std::uint8_t layer, std::uint8_t value) const {
    switch (filterMode) {
        case LESS_EQUAL:
            return layer <= value;
        case EQUAL:
            return layer == value;
        case GREATER_EQUAL:
            return layer >= value;
        case NOT_EQUAL:
            return layer != value;
        default:
            return true;
    }
}

void KCObjectList::remove(std::size_t i) { entries_[i].removed = true; }

void KCObjectList::sweep() {
    // Moving the entries out first lets destructors touch the list safely.
    std::deque<Entry> dead;
    // The objects removed here are destroyed when dead goes out of scope, after every flagged
    // entry has left entries_.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->removed) {
            dead.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void KCObjectList::update() {
    if (paused || entries_.empty()) return;
    bool completed = true;
    {
        // The guard sits in an inner scope, so its sweep has run and the depth is restored before
        // the sort check below.
        PassGuard guard(*this);
        drawing_ = false;
        const KC_BASE* current = nullptr;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            KC_BASE* object = entries_[i].object.get();
            // previous is the last object reached since the start or since the last DONE. After a
            // removal, the next object is compared with itself, so a DONE never marks the order
            // broken. Objects skipped by the filter still take part in the check.
            const KC_BASE* previous = current != nullptr ? current : object;
            current = object;
            if (current->priority > previous->priority) orderBroken_ = true;
            if (!passes(object->updateLayer, updateFilter)) continue;
            const int answer = object->message(MSG::UPDATE, glm::vec3(0.0f), 0);
            if (answer == DONE) {
                remove(i);
                current = nullptr;
            } else if (answer == STOP) {
                // STOP also leaves completed false, so no re-sort happens after this pass.
                completed = false;
                break;
            }
        }
    }
    // update may itself run inside another pass, for example from an object's message. In that
    // case sorting would shift the indices the outer loop is walking.
    if (completed && orderBroken_ && passDepth_ == 0) {
        // The sort is stable, so equal priorities keep their insertion order.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.object->priority > b.object->priority; });
        orderBroken_ = false;
    }
}

void KCObjectList::draw() {
    PassGuard guard(*this);
    // drawing_ stays true after this pass until the next update begins.
    drawing_ = true;
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].removed || !passes(entries_[i].object->drawLayer, drawFilter)) continue;
        if (entries_[i].object->message(MSG::DRAW, glm::vec3(0.0f), 0) == STOP) break;
    }
}

int KCObjectList::broadcast(int code, const glm::vec3& point, std::intptr_t data, std::int32_t id) {
    PassGuard guard(*this);
    int answer = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        KC_BASE* object = entries_[i].object.get();
        if (id != 0 && object->id != id) continue;
        answer = object->message(code, point, data);
    }
    return answer;
}

void KCObjectList::clear() {
    PassGuard guard(*this);
    // Entries are only flagged here. The guard's sweep deletes them at the end of this call, or at
    // the end of the enclosing pass when clear runs inside one.
    for (Entry& e : entries_) e.removed = true;
}

bool KCObjectList::runFront() {
    // empty counts only unflagged entries, so a list holding only flagged entries returns false.
    if (empty()) return false;
    PassGuard guard(*this);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        // runFront ignores paused and both filters. An object answering anything but DONE ends the
        // walk; if the first finishes, the second gets its update in the same call.
        if (entries_[i].object->message(MSG::UPDATE, glm::vec3(0.0f), 0) != DONE) break;
        remove(i);
    }
    return true;
}

void KCObjectList::deleteLast() {
    PassGuard guard(*this);
    // Flags the last entry not already flagged. If there is none, nothing changes.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (!entries_[i].removed) {
            remove(i);
            return;
        }
    }
}

int KCObjectList::size() const {
    // The count is linear in all entries, flagged ones included, and empty() pays this cost too.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

KC_BASE* KCObjectList::at(int i) const {
    for (const Entry& e : entries_) {
        // i counts down only over unflagged entries, so a negative or too-large i gives nullptr.
        if (!e.removed && i-- == 0) return e.object.get();
    }
    return nullptr;
}

}  // namespace KAD
