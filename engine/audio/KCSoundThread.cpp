/*
 * Runs a task on its own thread, once per period, until stop() is called. The stop flag is guarded
 * by wakeMutex_, and the condition variable both ends the wait early and lets the thread see the
 * flag. stop() joins, so when it returns the task is not running.
 */
#include "engine/audio/KCSoundThread.h"

#include <utility>

namespace KAD {

KCSoundThread::~KCSoundThread() { stop(); }

void KCSoundThread::start(std::function<void()> task, std::chrono::milliseconds period) {
    if (running()) return;
    {
        std::lock_guard<std::mutex> guard(wakeMutex_);
        // Clears a flag left by an earlier stop, so a restarted thread does not end at once.
        stopRequested_ = false;
    }
    thread_ = std::thread(&KCSoundThread::run, this, std::move(task), period);
}

void KCSoundThread::stop() {
    if (!running()) return;
    {
        std::lock_guard<std::mutex> guard(wakeMutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
    // After the join the thread is no longer joinable, so running() turns false and start() may be
    // called again.
    thread_.join();
}

void KCSoundThread::run(std::function<void()> task, std::chrono::milliseconds period) {
    std::unique_lock<std::mutex> guard(wakeMutex_);
    while (!stopRequested_) {
        // The task runs without wakeMutex_, so stop() can set the flag mid-pass, and the loop sees
        // it before the next pass.
        guard.unlock();
        task();
        passes_.fetch_add(1);
        guard.lock();
        // Waiting on the condition, not sleeping, lets stop() end the wait at once.
        wake_.wait_for(guard, period, [this] { return stopRequested_; });
    }
}

}  // namespace KAD
