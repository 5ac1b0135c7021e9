/*
 * Keeps the registered listeners in a vector that is walked by index. While depth_ shows a
 * notification running, additions and removals go into two pending lists instead. contains and the
 * walk's skip test both read those lists, and only the end of the outermost notification folds
 * them into the vector, additions first.
 */
#include "engine/core/KCListenerList.h"

#include <algorithm>

namespace KAD {

namespace {
bool holds(const std::vector<gListener*>& list, const gListener* listener) {
    return std::find(list.begin(), list.end(), listener) != list.end();
}

void eraseFirst(std::vector<gListener*>& list, const gListener* listener) {
    const auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end()) list.erase(found);
}
}  // namespace

void KCListenerList::add(gListener* listener) {
    if (!listener) return;
    if (depth_ == 0) {
        if (!holds(listeners_, listener)) listeners_.push_back(listener);
        return;
    }
    // Re-adding a listener removed in this notification cancels the removal.
    if (holds(pendingRemove_, listener)) {
        eraseFirst(pendingRemove_, listener);
        // The listener is still registered, so cancelling its removal is all that is needed;
        // otherwise it falls through to a pending add.
        if (holds(listeners_, listener)) return;
    }
    if (!holds(listeners_, listener) && !holds(pendingAdd_, listener)) pendingAdd_.push_back(listener);
}

void KCListenerList::remove(gListener* listener) {
    if (depth_ == 0) {
        eraseFirst(listeners_, listener);
        return;
    }
    // Added and removed within one notification, it never entered the vector, so dropping the
    // pending add undoes it.
    if (holds(pendingAdd_, listener)) {
        eraseFirst(pendingAdd_, listener);
        return;
    }
    if (holds(listeners_, listener) && !holds(pendingRemove_, listener)) pendingRemove_.push_back(listener);
}

bool KCListenerList::contains(const gListener* listener) const {
    return (holds(listeners_, listener) && !isRemoved(listener)) || holds(pendingAdd_, listener);
}

void KCListenerList::post(int event) { queue_.push_back(event); }

void KCListenerList::dispatch() {
    if (queue_.empty()) return;
    std::vector<int> events;
    // Taking the queue out before any handler runs means posts made by handlers land in the
    // emptied queue_ and wait for the next dispatch.
    events.swap(queue_);
    ++depth_;
    for (const int event : events) {
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            // A listener removed while handling one event is skipped for every later event of this
            // dispatch as well.
            if (!isRemoved(listeners_[i])) listeners_[i]->notify(event);
        }
    }
    endNotification();
}

bool KCListenerList::isRemoved(const gListener* listener) const { return holds(pendingRemove_, listener); }

void KCListenerList::endNotification() {
    // Nested notifications leave the pending lists alone; the vector changes only when the walk
    // that started them all is over.
    if (--depth_ > 0) return;
    for (gListener* listener : pendingAdd_) listeners_.push_back(listener);
    for (gListener* listener : pendingRemove_) eraseFirst(listeners_, listener);
    pendingAdd_.clear();
    pendingRemove_.clear();
}

}  // namespace KAD
