// The shipped trophies and store: a player who solves every level without a
// mistake or a hint, then uses hints and buys the hearts, earns every trophy
// exactly once, the one for all of them last; each trophy's picture names a
// built file, and every text the trophy screen and the shop show from the
// data exists in both languages.

#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KCStringTable.h"
#include "game/progression/gcProgression.h"
#include "tests/game/progression/TempFolder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace nonograms {
namespace {

// The shipped resources as built, under the binary folder that KAD_BIN_DIR names.
const std::string kRoot = std::string(KAD_BIN_DIR) + "/Resources/";

// Keeps each awarded trophy's name in order, so the test can count the announcements and check
// which came last.
class Host : public gcProgressionHost {
public:
    void sendMessage(const std::string&) override {}
    void trophyAwarded(const G_TROPHY& trophy) override { awarded.push_back(trophy.name); }
    void playerChanged(gcPlayer*) override {}
    std::vector<std::string> awarded;
};

class TrophyDataTest : public ::testing::Test {
protected:
    // The prototype, trophies and store load from the shipped data folder before the packs. For
    // the loads that return a string, an empty string means success; loadPacks instead fills error
    // on failure.
    void SetUp() override {
        ASSERT_EQ(cache_.mount("data/share/main/other"), 1);
        progression_.prototype().loadXml(document("player.xml").document_element());
        ASSERT_EQ(progression_.trophies().load(document("trophies.xml")), "");
        ASSERT_EQ(progression_.store().load(document("store.xml")), "");
        std::string error;
        ASSERT_TRUE(progression_.packs().loadPacks(cache_, "pack.xml", "", nullptr, error)) << error;
    }
    void TearDown() override { progression_.packs().unloadPacks(cache_); }

    // Each document stays in documents_, so the returned reference remains valid. The
    // constructor's reserve(8) keeps the vector from moving the documents as more are added.
    const pugi::xml_document& document(const std::string& name) {
        documents_.emplace_back();
        EXPECT_TRUE(documents_.back().load_file((kRoot + "data/share/main/other/" + name).c_str())) << name;
        return documents_.back();
    }
    static KAD::KCStringTable strings(const std::string& language) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file((kRoot + "data/" + language + "/strings.xml").c_str())) << language;
        KAD::KCStringTable table;
        table.read(document);
        return table;
    }
    // Every level of the group won at the first try, quickly, without help.
    void winEveryLevel(std::int32_t group) {
        // Each level is selected by name and then won straight away, pack by pack through the
        // group.
        for (const auto& pack : progression_.packs().group(group)) {
            for (const auto& level : pack->levels) {
                progression_.packs().selectLevel(level->property(gcLevelKey::NAME).asString);
                progression_.levelWon(0, false, 20.0f, 100);
            }
        }
    }
    std::vector<std::string> unearned() {
        std::vector<std::string> names;
        for (const G_TROPHY& trophy : progression_.trophies().trophies()) {
            if (!trophy.earned) names.push_back(trophy.name);
        }
        return names;
    }

    // progression_ is built from save_ and host_, so both are declared above it and start first.
    test::TempFolder save_{"trophy-data"};
    KAD::KCResourceCache cache_{kRoot, nullptr, nullptr};
    Host host_;
    gcProgression progression_{gcProgressionSettings{save_.folder(), false, true, true}, host_};
    std::vector<pugi::xml_document> documents_ = std::vector<pugi::xml_document>();

    TrophyDataTest() { documents_.reserve(8); }
};

TEST_F(TrophyDataTest, APlayerCanEarnEveryTrophyOnceWithTheOneForAllLast) {
    const auto& trophies = progression_.trophies().trophies();
    // The shipped data is expected to hold at least 20 trophies.
    ASSERT_GE(trophies.size(), 20u);
    progression_.addPlayer(u"player");
    ASSERT_TRUE(progression_.players().selectPlayer(u"player"));

    winEveryLevel(KCPack::TUTORIAL);
    winEveryLevel(KCPack::REGULAR);
    for (int hint = 0; hint < 20; ++hint) progression_.hintUsed();
    // The loop ends when findStoreItem returns null, which happens after the last step of the life
    // chain is bought.
    while (const KCStoreItem* heart = progression_.findStoreItem("life")) {
        ASSERT_TRUE(progression_.buyStoreItem(*heart)) << "the money earned pays for every heart";
    }
    EXPECT_EQ(unearned(), std::vector<std::string>{});
    ASSERT_EQ(host_.awarded.size(), trophies.size()) << "each announced once";
    EXPECT_EQ(host_.awarded.back(), gcTrophyList::ALL_TROPHIES);
    // Sorting puts equal names next to each other, so when adjacent_find finds none, no trophy was
    // announced twice.
    std::vector<std::string> names = host_.awarded;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());

    // The trophy screen of another profile shows its own, and back again.
    progression_.addPlayer(u"second");
    ASSERT_TRUE(progression_.players().selectPlayer(u"second"));
    EXPECT_EQ(unearned().size(), trophies.size());
    ASSERT_TRUE(progression_.players().selectPlayer(u"player"));
    EXPECT_EQ(unearned(), std::vector<std::string>{});
}

TEST_F(TrophyDataTest, EveryTrophyHasOneConditionBuiltPicturesAndTextsInBothLanguages) {
    const KAD::KCStringTable tables[] = {strings("en"), strings("ru")};
    for (const G_TROPHY& trophy : progression_.trophies().trophies()) {
        SCOPED_TRACE(trophy.name);
        EXPECT_EQ(trophy.conditions.size(), 1u);
        EXPECT_GT(trophy.bonus, 0);
        // A picture names a folder and a file split at the first space, so "a b.png" is looked for
        // at kRoot + "a/b.png".
        for (const std::string& picture : {trophy.imageOpen, trophy.imageClose}) {
            const auto space = picture.find(' ');
            ASSERT_NE(space, std::string::npos) << picture;
            EXPECT_TRUE(std::filesystem::exists(kRoot + picture.substr(0, space) + "/" + picture.substr(space + 1)))
                << picture;
        }
        for (const KAD::KCStringTable& table : tables) {
            // A text counts as present when the lookup gives something other than the key itself,
            // checked in English and in Russian.
            EXPECT_NE(table.text(trophy.name), trophy.name);
            EXPECT_NE(table.text(trophy.desc), trophy.desc);
        }
    }
}

TEST_F(TrophyDataTest, EveryStoreItemHasAPriceATitleAndADescriptionInBothLanguages) {
    const KAD::KCStringTable tables[] = {strings("en"), strings("ru")};
    std::vector<const KCStoreItem*> items;
    // Items are gathered level by level. The vector grows while the index walks it, so children of
    // children are reached too. An index stays valid after push_back where an iterator would not.
    for (const auto& item : progression_.store().items()) items.push_back(item.get());
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const auto& child : items[i]->children()) items.push_back(child.get());
    }
    ASSERT_FALSE(items.empty());
    for (const KCStoreItem* item : items) {
        const std::string name = item->value("name").asString;
        SCOPED_TRACE(name);
        EXPECT_GT(item->value("price").asInt, 0);
        for (const KAD::KCStringTable& table : tables) {
            EXPECT_NE(table.text(name), name);
            EXPECT_NE(table.text(item->value("annotation").asString), item->value("annotation").asString);
        }
    }
}

}  // namespace
}  // namespace nonograms
