// The progression data the build made: the packs load with their levels,
// the template profile opens the first level of the first pack, and the
// trophies and the store pass their own checks.

#include "BuiltResources.h"

#include "game/progression/KCPackList.h"
#include "game/progression/gcPlayer.h"
#include "game/progression/gcStore.h"
#include "game/progression/gcTrophyList.h"
#include "game/puzzle/gcLevelFile.h"

using namespace nonograms;

namespace {

// Folder that holds the player, trophy and store files; it is mounted once for each test of this
// fixture.
constexpr const char* PROFILE_FOLDER = "data/share/main/other";

class ProgressionData : public BuiltResources {
protected:
    void SetUp() override {
        // The base fixture's SetUp runs before the mount, and the ASSERT in SetUp ends the test
        // before its body when mount does not return 1.
        BuiltResources::SetUp();
        ASSERT_EQ(cache.mount(PROFILE_FOLDER), 1);
    }
};

TEST_F(ProgressionData, PacksLoadWithPlayableLevelsAndTheTemplateOpensTheFirst) {
    KCPackList packs;
    std::string error;
    // On failure loadPacks leaves its reason in error, which is streamed into the failure message.
    ASSERT_TRUE(packs.loadPacks(cache, "pack.xml", "", nullptr, error)) << error;
    const auto& regular = packs.group(KCPack::REGULAR);
    // At least two regular packs are needed, as the end of the test checks both the first and the
    // second pack.
    ASSERT_GE(regular.size(), 2u);
    for (const auto& pack : regular) {
        ASSERT_FALSE(pack->levels.empty());
        for (const auto& level : pack->levels) {
            // Each level names its own file through PATH; that file must be in the built data and
            // read with an empty error string.
            const std::string path = level->property(gcLevelKey::PATH).asString;
            const pugi::xml_document* document = xml(path);
            ASSERT_NE(document, nullptr) << path;
            gcLevelFile file;
            EXPECT_EQ(gcLevelFile::read(document->document_element(), file), "") << path;
        }
    }

    const pugi::xml_document* templateDocument = xml("data/share/main/other player.xml");
    ASSERT_NE(templateDocument, nullptr);
    gcPlayer prototype;
    prototype.loadXml(templateDocument->document_element());
    // The template profile must start with at least one "error" item, full health of at least one,
    // and half sound volume.
    EXPECT_GE(prototype.item("error"), 1);
    EXPECT_GE(prototype.health.count, 1);
    EXPECT_EQ(prototype.health.count, prototype.health.maximum());
    EXPECT_FLOAT_EQ(prototype.soundVolume, 0.5f);
    // applyProgress gets a copy built from the prototype, so the prototype keeps the values just
    // checked.
    packs.applyProgress(gcPlayer(prototype));
    // A new profile opens only the first pack, with its first level open; the second pack stays
    // locked.
    EXPECT_TRUE(regular.front()->playable());
    EXPECT_EQ(regular.front()->firstLevel()->property(gcLevelKey::IS_OPEN).asBool, 1);
    EXPECT_FALSE(regular[1]->playable());
    // The packs are unloaded from the same cache they were loaded from.
    packs.unloadPacks(cache);
}

TEST_F(ProgressionData, TrophiesAndStoreLoad) {
    const pugi::xml_document* trophyDocument = xml("data/share/main/other trophies.xml");
    ASSERT_NE(trophyDocument, nullptr);
    gcTrophyList trophies;
    EXPECT_EQ(trophies.load(*trophyDocument), "");
    EXPECT_NE(trophies.find("tr_all_trophy"), nullptr);

    const pugi::xml_document* storeDocument = xml("data/share/main/other store.xml");
    ASSERT_NE(storeDocument, nullptr);
    gcStore store;
    EXPECT_EQ(store.load(*storeDocument), "");
    EXPECT_NE(store.findStoreItem("life", 5), nullptr);
    EXPECT_EQ(store.findStoreItem("life", 8), nullptr);
}

}  // namespace
