#pragma once
// An owning list of frame objects. Update walks it forward and deletes the
// objects that answer DONE; draw walks it backward, so higher priorities end
// on top; both skip objects whose layer fails the list's filter.
//
// Objects may add to, clear or shorten the list from inside a pass (a bot's
// completion callback often does): such removals only mark the objects, and
// the list deletes them when the outermost pass ends, never while one of
// them may still be running.

#include "engine/bots/KC_BASE.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace KAD {

class KCObjectList {
public:
    enum Filter : int { LESS_EQUAL = 2, EQUAL = 3, ALWAYS = 4, GREATER_EQUAL = 5, NOT_EQUAL = 6 };

    KCObjectList() = default;
    KCObjectList(const KCObjectList&) = delete;
    KCObjectList& operator=(const KCObjectList&) = delete;
    ~KCObjectList();

    template <class T>
    T* add(std::unique_ptr<T> object) {
        T* raw = object.get();
        entries_.push_back(Entry{std::move(object), false});
        return raw;
    }

    void update();
    void draw();
    // To every object, or only those with the id when id is not 0; the answer
    // of the last object reached, 0 when none.
    int broadcast(int code, const glm::vec3& point = {}, std::intptr_t data = 0, std::int32_t id = 0);
    void clear();
    // Updates the first object only, and the next one at once whenever it
    // finishes; false when the list is empty.
    bool runFront();
    void deleteLast();
    void deleteAll() { clear(); }

    // Objects not removed; objects removed during a pass are not counted.
    int size() const;
    bool empty() const { return size() == 0; }
    // The i-th object that is not removed.
    KC_BASE* at(int i) const;

    int filterMode = GREATER_EQUAL;
    std::uint8_t updateFilter = 1;
    std::uint8_t drawFilter = 1;
    bool paused = false;
    bool drawing() const { return drawing_; }

private:
    struct Entry {
        std::unique_ptr<KC_BASE> object;
        bool removed = false;
    };
    class PassGuard;

    bool passes(std::uint8_t layer, std::uint8_t value) const;
    void remove(std::size_t i);
    void sweep();

    std::deque<Entry> entries_;
    int passDepth_ = 0;
    bool drawing_ = false;
    bool orderBroken_ = false;
};

}  // namespace KAD
