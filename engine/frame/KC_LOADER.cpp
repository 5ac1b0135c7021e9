#include "engine/frame/KC_LOADER.h"

#include <algorithm>

namespace KAD {

namespace {
constexpr std::int32_t DONE = 100;
constexpr std::int32_t LAST_STEP = 99;
}  // namespace

KC_LOADER::~KC_LOADER() {
    requestStop();
    join();
}

void KC_LOADER::start(Work work) {
    std::lock_guard lock(mutex_);
    if (thread_.joinable() || exitCode_ != 0) return;
    exitCode_ = STILL_RUNNING;
    thread_ = std::thread([this, work = std::move(work)] {
        const std::int32_t result = work(*this);
        std::lock_guard done(mutex_);
        exitCode_ = result;
        progress_ = DONE;
    });
}

bool KC_LOADER::isFinished() { return progress() >= DONE; }

std::int32_t KC_LOADER::progress() const {
    std::lock_guard lock(mutex_);
    return progress_;
}

// Only the end of the work says 100, so a report of 100 from inside it
// cannot make the screen read results that are not there yet.
void KC_LOADER::setProgress(std::int32_t value) {
    std::lock_guard lock(mutex_);
    progress_ = std::clamp(value, 0, LAST_STEP);
}

std::int32_t KC_LOADER::exitCode() const {
    std::lock_guard lock(mutex_);
    return exitCode_;
}

void KC_LOADER::join() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void KC_LOADER::requestStop() {
    std::lock_guard lock(mutex_);
    stop_ = true;
}

bool KC_LOADER::stopRequested() const {
    std::lock_guard lock(mutex_);
    return stop_;
}

}  // namespace KAD
