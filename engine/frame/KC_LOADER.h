#pragma once
// The base of a loading screen: it owns the thread that loads the game's
// data while the main thread keeps drawing, and the progress that thread
// reports (0 to 100; 100 once its work has returned). The screen itself
// (what is drawn, when it is done) is the derived class's.
//
// The thread's work gets the loader, so it can report progress and ask at
// each of its steps whether it should stop early. The thread is always
// joined: a close request during loading asks it to stop and waits for it,
// so nothing it uses is released under it.

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace KAD {

class KC_LOADER {
public:
    // The work's result becomes the thread's exit code; it should be 1 on
    // success and negative on failure.
    using Work = std::function<std::int32_t(KC_LOADER& loader)>;
    // The exit code read while the thread has not yet ended.
    static constexpr std::int32_t STILL_RUNNING = 259;

    KC_LOADER() = default;
    KC_LOADER(const KC_LOADER&) = delete;
    KC_LOADER& operator=(const KC_LOADER&) = delete;
    // Asks a running thread to stop and waits for it.
    virtual ~KC_LOADER();

    // Starts the thread with the work; nothing when one was started before.
    virtual void start(Work work);
    // The base's own test: the work has returned.
    virtual bool isFinished();
    virtual void draw() = 0;
    virtual void update() = 0;

    std::int32_t progress() const;
    // Called by the work; kept within 0..99 while the work runs.
    void setProgress(std::int32_t value);
    // 0 without a thread, STILL_RUNNING until the work returned, then its result.
    std::int32_t exitCode() const;
    // Waits for the thread's end; then exitCode() is final.
    void join();
    // The work reads this between its steps.
    void requestStop();
    bool stopRequested() const;

private:
    mutable std::mutex mutex_;
    std::int32_t progress_ = 0;
    std::int32_t exitCode_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace KAD
