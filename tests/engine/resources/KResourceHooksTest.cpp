/*
 * Starts the engine's resource cache through the installed hooks, checks where it is rooted,
 * mounts a folder, reads an XML file from it, and tears it down. A counting callback registered
 * for CB_REPOSITORY shows that neither creating the cache nor mounting calls it. The fake graphics
 * device and the callback are set before the hooks run and cleared at the end.
 */
#include "ResourceFixture.h"

#include "engine/frame/KCallbacks.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KDataPaths.h"
#include "engine/resources/KResourceHooks.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace KAD;
using namespace KAD::test;

namespace {
int repositoryCalls = 0;
// Returns the running count, so each call shows up in repositoryCalls.
std::int32_t countRepositoryCall(std::intptr_t) { return ++repositoryCalls; }
}  // namespace

// The data paths are set up once per process, so this is the only test
// that starts the engine's cache: over the game data beside this program.
TEST(ResourceHooks, EngineCacheLivesOverTheResourceRootBesideTheProgram) {
    // canonical makes the comparison independent of how KAD_BIN_DIR is spelled.
    const std::string binFolder = std::filesystem::canonical(KAD_BIN_DIR).string() + "/";
    const std::filesystem::path started = std::filesystem::current_path();
    FakeDevice device;
    setGraphicsDevice(&device);
    setCallback(CB_REPOSITORY, countRepositoryCall);
    KS_ENGINE_HOOKS hooks;
    installResourceHooks(hooks);

    hooks.createResourceCache();
    ASSERT_NE(resourceCache(), nullptr);
    EXPECT_EQ(resourceCache()->root(), binFolder + "Resources/");
    EXPECT_EQ(dataPaths().programFolder, binFolder);
    EXPECT_EQ(std::filesystem::current_path(), started);
    EXPECT_EQ(repositoryCalls, 0);

    EXPECT_EQ(resourceCache()->mount("data/share/font"), 1);
    EXPECT_EQ(repositoryCalls, 0);
    // A reference is the mount path and the file name separated by a space.
    pugi::xml_document* fonts = resourceCache()->acquireXml("data/share/font fonts.xml");
    ASSERT_NE(fonts, nullptr);
    resourceCache()->release(fonts);

    hooks.deleteResourceCache();
    EXPECT_EQ(resourceCache(), nullptr);
    // Undoing the setup leaves later tests with no callback and no device pointing at this stack
    // object.
    clearCallback(CB_REPOSITORY);
    setGraphicsDevice(nullptr);
}
