#pragma once
// The listeners of one subject. Notifications reach every registered
// listener in registration order; events without arguments can also be posted
// and delivered later by dispatch. Registrations and removals made while a
// notification runs take effect when it ends, so the walk is never disturbed.

#include "engine/core/gListener.h"

#include <vector>

namespace KAD {

class KCListenerList {
public:
    // Ignored when the listener is already registered (or about to be).
    void add(gListener* listener);
    // Removes the first registration. During a notification the removal is
    // applied when it ends, but the listener gets no further calls in it, so a
    // listener that removes itself before being deleted is never called again.
    void remove(gListener* listener);
    bool contains(const gListener* listener) const;

    // The arguments are copied once, so a handler that frees what the caller
    // passed (a reset emptying a list handed in) leaves the later listeners
    // their own copy.
    template <class... Args>
    void notifyAll(int event, Args... args) {
        ++depth_;
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            if (isRemoved(listeners_[i])) continue;
            listeners_[i]->notify(event, args...);
        }
        endNotification();
    }

    // Queues an event number for the next dispatch.
    void post(int event);
    // Delivers the queued numbers in order to every listener's handler without
    // arguments. Events posted while dispatching wait for the next dispatch.
    void dispatch();
    bool hasPosted() const { return !queue_.empty(); }

private:
    bool isRemoved(const gListener* listener) const;
    void endNotification();

    std::vector<gListener*> listeners_;
    std::vector<gListener*> pendingAdd_;
    std::vector<gListener*> pendingRemove_;
    std::vector<int> queue_;
    int depth_ = 0;  // nesting of running notifications
};

}  // namespace KAD
