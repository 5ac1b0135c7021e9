// Saves killed at random moments: a child process saves the profiles in a
// loop and is killed with SIGKILL, a thousand times. After every kill the
// save must load, untouched by the recovery path, and hold the last state
// the child finished saving or the one it was writing.

#include "game/progression/KCPlayerManager.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

using namespace nonograms;
using nonograms::test::TempFolder;

namespace {

constexpr int KILLS = 1000;
constexpr int MOST_SAVES_PER_CHILD = 100000;
constexpr const char* LEVEL = "pack01.lvl01";

// Every field that changes carries the state number, so a mix of two states
// shows.
void setState(KCPlayerManager& manager, std::int64_t state) {
    const auto k = static_cast<std::int32_t>(state);
    gcPlayer& ann = *manager.findPlayer(u"Ann");
    ann.subtractCounter(gcStatistic::MONEY, ann.counter(gcStatistic::MONEY) - k);
    ann.levels[LEVEL].setString("time", std::to_string(k));
    gcPlayer& bo = *manager.findPlayer(u"Bo");
    bo.items["life"] = k;
    bo.subtractCounter(gcStatistic::MONEY, bo.counter(gcStatistic::MONEY) - 2 * k);
}

// The state the file holds, or -1 when its parts disagree.
std::int64_t stateOf(const KCPlayerManager& manager) {
    const gcPlayer* ann = manager.findPlayer(u"Ann");
    const gcPlayer* bo = manager.findPlayer(u"Bo");
    if (!ann || !bo || ann->levels.count(LEVEL) == 0) return -1;
    const std::int32_t k = ann->counter(gcStatistic::MONEY);
    const bool agree = ann->levels.at(LEVEL).value("time").asInt == k && bo->item("life") == k &&
                       bo->counter(gcStatistic::MONEY) == 2 * k;
    return agree ? k : -1;
}

// What the saving child tells the parent, in memory both share.
struct Shared {
    std::atomic<bool> started{false};
    std::atomic<std::int64_t> committed{0};  // the last state whose save returned
};

// The parent waits until the child has started and finished `saves` saves,
// so that the kill falls among the saves, not into the fork, even on a busy
// machine where the child gets little time.
bool waitForSaves(const Shared& shared, std::int64_t from, int saves) {
    const auto ready = [&] { return shared.started.load() && shared.committed.load() >= from + saves; };
    for (int i = 0; i < 200000 && !ready(); ++i) ::usleep(50);
    return ready();
}

// The child continues from the state the parent read, as a restarted game
// would, and saves the next states until it is killed.
[[noreturn]] void saveUntilKilled(KCPlayerManager& manager, const std::string& folder, Shared* shared) {
    const pid_t parent = ::getppid();
    shared->started.store(true);
    std::int64_t state = stateOf(manager);
    std::string error;
    for (int i = 0; i < MOST_SAVES_PER_CHILD && ::getppid() == parent; ++i) {
        setState(manager, ++state);
        if (!manager.savePlayers(folder, error)) ::_exit(2);
        shared->committed.store(state);
    }
    ::_exit(0);
}

// A quarantine of freed memory makes every fork copy more page tables; this
// program keeps it small so a thousand forks stay quick.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

TEST(SaveKillTest, AThousandKillsDuringSavesNeverLoseTheProfiles) {
    // In memory where the system has it: the kills test the process dying,
    // not the disk, and a thousand rounds of disk syncs take minutes.
    TempFolder folder("kills", std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "");
    auto manager = std::make_unique<KCPlayerManager>();
    manager->loadPlayers(folder.folder());
    gcPlayer prototype;
    manager->addPlayer(prototype, u"Ann");
    manager->addPlayer(prototype, u"Bo");
    setState(*manager, 0);
    std::string error;
    ASSERT_TRUE(manager->savePlayers(folder.folder(), error)) << error;

    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* shared = new (memory) Shared;

    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> savesFirst(0, 1);
    std::uniform_int_distribution<int> delayMicroseconds(0, 1500);
    std::int64_t state = 0;
    int killedMidway = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        shared->started.store(false);
        shared->committed.store(state);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(*manager, folder.folder(), shared);
        ASSERT_TRUE(waitForSaves(*shared, state, savesFirst(random))) << "the saving child made no progress";
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;

        manager = std::make_unique<KCPlayerManager>();
        ASSERT_TRUE(manager->loadPlayers(folder.folder())) << "after kill " << kill;
        ASSERT_TRUE(manager->takeNotice().empty()) << "after kill " << kill;
        const std::int64_t saved = stateOf(*manager);
        const std::int64_t finished = shared->committed.load();
        ASSERT_TRUE(saved == finished || saved == finished + 1)
            << "after kill " << kill << ": file holds " << saved << ", last finished save " << finished;
        killedMidway += saved == finished + 1 ? 1 : 0;
        state = saved;
    }
    ::munmap(memory, sizeof(Shared));
    EXPECT_GT(state, 0) << "no save ever finished, so no kill fell among saves";
    std::printf("%d kills, %lld saves finished, %d kills between a rename and its record\n", KILLS,
                static_cast<long long>(state), killedMidway);
}

}  // namespace
