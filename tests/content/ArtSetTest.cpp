// The picture a pack's levels are played on, as the game finds it: the pack
// descriptor's background reference resolves, through the resource cache, to
// a built full-screen picture, and no two packs share one.

#include "BuiltResources.h"

#include "game/progression/KCPackList.h"

#include <stb_image.h>

#include <set>
#include <string>

using namespace nonograms;

namespace {

constexpr const char* BACKGROUND_KEY = "background";

class PackBackgrounds : public BuiltResources {
protected:
    void SetUp() override {
        BuiltResources::SetUp();
        ASSERT_EQ(cache.mount("data/share/image/backgrounds"), 1);
    }
};

TEST_F(PackBackgrounds, EveryPackNamesItsOwnFullScreenPicture) {
    KCPackList packs;
    std::string error;
    ASSERT_TRUE(packs.loadPacks(cache, "pack.xml", "", nullptr, error)) << error;
    std::set<std::string> files;
    std::size_t count = 0;
    for (const std::int32_t group : {KCPack::REGULAR, KCPack::TUTORIAL}) {
        for (const auto& pack : packs.group(group)) {
            const std::string reference = pack->property(BACKGROUND_KEY).asString;
            SCOPED_TRACE(reference);
            const std::string file = fileOf(reference);
            ASSERT_FALSE(file.empty()) << "the reference resolves to no file";
            int width = 0, height = 0, channels = 0;
            ASSERT_EQ(stbi_info(file.c_str(), &width, &height, &channels), 1) << file << " is no picture";
            EXPECT_EQ(width, 1024);
            EXPECT_EQ(height, 768);
            EXPECT_TRUE(files.insert(file).second) << "another pack has this picture";
            ++count;
        }
    }
    EXPECT_GE(count, 7u);
    packs.unloadPacks(cache);
}

}  // namespace
