/*
 * Checks the engine hooks that installSoundHooks fills in. openSound installs the sound system
 * that soundSystem() returns, the thread hooks start and stop its thread, and closeSound removes
 * it. The no-device case reruns one test of this program in a child process with an OpenAL driver
 * list that names no real driver.
 */
#include "engine/audio/KSoundHooks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "OggTone.h"
#include "SoundTestSupport.h"
#include "engine/audio/KCSoundSystem.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"

namespace KAD::test {
namespace {

constexpr const char* kNoDeviceFlag = "KAD_NO_DEVICE_CHILD";

struct KSoundHooks : SoundSystemTest {
    void SetUp() override { installSoundHooks(hooks); }
    // This also runs after a test that has already closed the sound, so a second closeSound call
    // is exercised too.
    void TearDown() override { hooks.closeSound(); }
    KS_ENGINE_HOOKS hooks;
};

TEST_F(KSoundHooks, OpenInstallsTheSystemTheLoopRunsItsThreadShutdownEndsBoth) {
    ASSERT_EQ(hooks.openSound(), 1);
    KCSoundSystem* sound = soundSystem();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->hasDevice());
    hooks.startSoundThread();
    EXPECT_TRUE(sound->threadRunning());
    hooks.stopSoundThread();
    EXPECT_FALSE(sound->threadRunning());
    hooks.closeSound();
    EXPECT_EQ(soundSystem(), nullptr);
    hooks.startSoundThread();  // after shutdown: nothing to start, nothing breaks
    hooks.stopSoundThread();
}

TEST_F(KSoundHooks, NoDeviceChild) {
    if (childMode(kNoDeviceFlag) == nullptr) GTEST_SKIP() << "runs only as a child";
    ASSERT_NE(hooks.openSound(), 1) << "the engine shows its warning on this";
    KCSoundSystem* sound = soundSystem();
    ASSERT_NE(sound, nullptr) << "the game goes on with a silent sound system";
    EXPECT_FALSE(sound->hasDevice());
    hooks.startSoundThread();
    const auto file = makeOggTone({.channels = 2});
    KCSound* tone = sound->makeSound(file.data(), file.size(), 0, false);
    ASSERT_NE(tone, nullptr);
    EXPECT_FALSE(tone->play());
    EXPECT_FALSE(tone->isMarkedPlaying());
    hooks.stopSoundThread();
    EXPECT_EQ(sound->destroySound(tone), 1);
    // Tells the parent that this test really ran to its end.
    if (!HasFailure()) std::ofstream(childMode(kNoDeviceFlag)) << "ran\n";
}

TEST_F(KSoundHooks, WithoutADeviceTheGameRunsSilently) {
    if (childMode(kNoDeviceFlag) != nullptr) GTEST_SKIP();
    const auto ran = std::filesystem::temp_directory_path() / ("kad-no-device-" + std::to_string(::getpid()));
    std::filesystem::remove(ran);
    // A skipped child also exits with 0, so the parent also requires the file, which the child
    // writes only when it runs to its end without a failure.
    EXPECT_EQ(runTestInChild("KSoundHooks.NoDeviceChild",
                             {"ALSOFT_DRIVERS=no-such-driver", std::string(kNoDeviceFlag) + "=" + ran.string()}),
              0);
    EXPECT_TRUE(std::filesystem::exists(ran));
    std::filesystem::remove(ran);
}

}  // namespace
}  // namespace KAD::test
