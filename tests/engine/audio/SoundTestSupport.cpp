/*
 * Helpers the sound tests share: polling with a deadline, pumping for a set span, and rerunning
 * one test of this program in a child process with its own environment. The SoundSystemTest
 * fixture opens a sound system on OpenAL's null driver and keeps each file's bytes alive for the
 * test.
 */
#include "SoundTestSupport.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace KAD::test {

// Tests the condition before looking at the clock, so it is always tried at least once; it returns
// false only at a check made after the deadline.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void pumpFor(const std::function<void()>& pump, std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int runTestInChild(const std::string& testName, const std::vector<std::string>& env) {
    std::vector<std::string> childEnv;
    for (char** e = environ; *e != nullptr; ++e) {
        // The child gets none of this process's ALSOFT_ variables, such as the null driver set for
        // the suite, only those the caller passes.
        if (std::string(*e).rfind("ALSOFT_", 0) != 0) childEnv.emplace_back(*e);
    }
    childEnv.insert(childEnv.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (auto& e : childEnv) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The child is this same program, found through /proc/self/exe and filtered to a single test.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + testName;
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    // Polls every 10 ms for up to 60 s, then kills the child; -1 means a failed spawn, a timeout
    // or an end by signal.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char* childMode(const char* variable) { return std::getenv(variable); }

void SoundSystemTest::SetUpTestSuite() {
    // The test runner sets this; a direct run of the program needs it too.
    setenv("ALSOFT_DRIVERS", "null", 0);
}

void SoundSystemTest::SetUp() {
    sound_ = std::make_unique<KCSoundSystem>();
    ASSERT_EQ(sound_->openDevice(), 1);
}

// The system is destroyed in TearDown, before the fixture destroys files_, so no sound outlives
// the bytes it reads.
void SoundSystemTest::TearDown() { sound_.reset(); }

// makeSound gets only a pointer and a size, so the bytes are moved into storage the fixture keeps
// for the whole test.
KCSound* SoundSystemTest::make(std::vector<unsigned char> bytes, bool whole) {
    files_.push_back(std::make_unique<std::vector<unsigned char>>(std::move(bytes)));
    return sound_->makeSound(files_.back()->data(), files_.back()->size(), 0, whole);
}

}  // namespace KAD::test
