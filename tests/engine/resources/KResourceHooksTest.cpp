#include "ResourceFixture.h"

#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KDataPaths.h"
#include "engine/resources/KResourceHooks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using namespace KAD;
using namespace KAD::test;

namespace {
int repositoryCalls = 0;
std::int32_t countRepositoryCall(std::intptr_t) { return ++repositoryCalls; }
}  // namespace

// The data paths are set up once per process, so this is the only test
// that starts the engine's cache.
TEST(ResourceHooks, EngineCacheLivesOverTheResourceRootMadeAtStart) {
    TempFolder temp;
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    FakeDevice device;
    setGraphicsDevice(&device);
    setCallback(CB_REPOSITORY, countRepositoryCall);
    KS_ENGINE_HOOKS hooks;
    installResourceHooks(hooks);

    hooks.createResourceCache();
    ASSERT_NE(resourceCache(), nullptr);
    EXPECT_EQ(resourceCache()->root(), temp.path() + "Resources/");
    EXPECT_EQ(dataPaths().programFolder, temp.path());
    EXPECT_EQ(std::filesystem::current_path().string() + "/", temp.path() + "Resources/");
    EXPECT_EQ(repositoryCalls, 1);

    writeFile(temp.path() + "Resources/a.png", "IMAGE");
    EXPECT_EQ(resourceCache()->mount(""), 1);
    EXPECT_EQ(repositoryCalls, 2);
    EXPECT_NE(resourceCache()->acquireTexture("a.png"), device.defaultTexture());

    hooks.deleteResourceCache();
    EXPECT_EQ(resourceCache(), nullptr);
    EXPECT_EQ(device.released, 1);
    clearCallback(CB_REPOSITORY);
    setGraphicsDevice(nullptr);
    std::filesystem::current_path(started);
}
