// The loader base: its thread's progress and result as the main thread sees
// them, and a loader that goes away while its thread still works.

#include "engine/frame/KC_LOADER.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace KAD;

struct TestLoader : KC_LOADER {
    void draw() override {}
    void update() override {}
};

// A gate the work waits at, so a test decides when each step happens.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    int opened = 0;
    int reached = 0;

    void pass(int step) {
        std::unique_lock lock(mutex);
        reached = step;
        changed.notify_all();
        changed.wait(lock, [&] { return opened >= step; });
    }
    void waitFor(int step) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return reached >= step; });
    }
    void open(int step) {
        std::lock_guard lock(mutex);
        opened = step;
        changed.notify_all();
    }
};

TEST(Loader, ReportsRunningUntilTheWorkReturnsThenItsResult) {
    TestLoader loader;
    EXPECT_EQ(loader.exitCode(), 0) << "no thread yet";
    Gate gate;
    loader.start([&](KC_LOADER& self) {
        self.setProgress(10);
        gate.pass(1);
        self.setProgress(100);  // only the end of the work says done
        gate.pass(2);
        return -112;
    });
    gate.waitFor(1);
    EXPECT_EQ(loader.progress(), 10);
    EXPECT_EQ(loader.exitCode(), KC_LOADER::STILL_RUNNING);
    EXPECT_FALSE(loader.isFinished());
    gate.open(1);
    gate.waitFor(2);
    EXPECT_EQ(loader.progress(), 99);
    EXPECT_FALSE(loader.isFinished());
    gate.open(2);
    loader.join();
    EXPECT_TRUE(loader.isFinished());
    EXPECT_EQ(loader.progress(), 100);
    EXPECT_EQ(loader.exitCode(), -112);
}

TEST(Loader, StartsOnlyOnce) {
    TestLoader loader;
    std::atomic<int> runs = 0;
    loader.start([&](KC_LOADER&) { return ++runs, 1; });
    loader.join();
    loader.start([&](KC_LOADER&) { return ++runs, 7; });
    loader.join();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(loader.exitCode(), 1);
}

// A close during loading deletes the loader while its work runs: the work
// hears the stop request at its next step and the deletion waits for it.
TEST(Loader, DeletedWhileWorkingStopsTheWorkAndWaitsForIt) {
    std::atomic<int> stepsDone = 0;
    std::atomic<bool> returned = false;
    Gate gate;
    {
        TestLoader loader;
        loader.start([&](KC_LOADER& self) {
            for (int step = 1; step <= 1000; ++step) {
                if (self.stopRequested()) break;
                if (step == 2) gate.pass(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++stepsDone;
            }
            returned = true;
            return 1;
        });
        gate.waitFor(1);
        gate.open(1);
    }
    EXPECT_TRUE(returned);
    EXPECT_LT(stepsDone, 1000);
}

}  // namespace
