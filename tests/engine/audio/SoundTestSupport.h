#pragma once
// Shared helpers of the sound tests: a sound system on OpenAL Soft's silent
// null device and bounded waits on conditions the sound thread brings about.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/KCSoundSystem.h"

namespace KAD::test {

// Polls the condition until it holds or the generous bound passes; a bound
// only so that a broken sound system fails instead of hanging.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds bound = std::chrono::seconds(10));

// Lets real time pass while the caller's own pump keeps running.
void pumpFor(const std::function<void()>& pump, std::chrono::milliseconds span);

// OpenAL reads its configuration once per process, so a test that needs
// another sound backend runs one test of this program in a child process
// with the ALSOFT_ variables replaced by env. The child's exit status, or -1
// when it could not start or outlived a generous bound.
int runTestInChild(const std::string& testName, const std::vector<std::string>& env);

// The variable that tells a child run which mode it is in; unset in a
// normal run, where such child-only tests skip themselves.
const char* childMode(const char* variable);

class SoundSystemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A sound over bytes this fixture keeps alive for the test.
    KCSound* make(std::vector<unsigned char> bytes, bool whole);

    std::unique_ptr<KCSoundSystem> sound_;
    std::vector<std::unique_ptr<std::vector<unsigned char>>> files_;
};

}  // namespace KAD::test
