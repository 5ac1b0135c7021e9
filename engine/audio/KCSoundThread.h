#pragma once
// A background thread that runs one task every few milliseconds until it is
// asked to stop. Stopping sets a flag, wakes the thread and joins it: the task
// is never cut off in the middle, so locks it takes are always released.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace KAD {

class KCSoundThread {
public:
    KCSoundThread() = default;
    ~KCSoundThread();
    KCSoundThread(const KCSoundThread&) = delete;
    KCSoundThread& operator=(const KCSoundThread&) = delete;

    // Starts running task every period; does nothing when already running.
    void start(std::function<void()> task, std::chrono::milliseconds period);
    // Asks the thread to end after its current pass and waits for it.
    void stop();
    bool running() const { return thread_.joinable(); }
    // Passes completed since the start; lets callers wait for a full pass.
    unsigned long passes() const { return passes_.load(); }

private:
    void run(std::function<void()> task, std::chrono::milliseconds period);

    std::thread thread_;
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool stopRequested_ = false;
    std::atomic<unsigned long> passes_{0};
};

}  // namespace KAD
