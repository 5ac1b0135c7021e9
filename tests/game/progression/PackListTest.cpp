/*
 * Loads packs of levels from folders in a temporary resource root through KCPackList, then checks
 * names, order and page layout, and how progress moves between gcPlayer profiles and the packs.
 * Each pack folder holds main/pack.xml with its properties, main/pages.xml whose item count sets
 * how many levels it has, and level files whose content is ignored. applyProgress writes a
 * profile's state into the one shared pack list and storeProgress reads it back, so switching
 * profiles has to go through this pair. Level wins go through selectLevel and levelWon, which set
 * stars, best times and which levels and packs are open.
 */
#include "game/progression/KCPackList.h"
#include "game/progression/gcPlayer.h"

#include "TempFolder.h"

#include "engine/resources/KCResourceCache.h"

#include <gtest/gtest.h>

using namespace nonograms;
using nonograms::test::TempFolder;

namespace {

// A pack to write: the folder name, its level files, its page item count, and the descriptor's
// star condition, lock and price.
struct PackSpec {
    std::string folder;
    std::vector<std::string> files;  // level files, written in this order
    int items = -1;                  // page items; one per file when -1
    int conditionToPass = 0;
    bool locked = false;
    int price = 0;
};

// A resource root holding packs made of a descriptor, a page layout and
// level files (their content does not matter here).
class PackListTest : public ::testing::Test {
protected:
    void addPack(const PackSpec& spec) {
        // The descriptor's size gives the pack's width; condition_to_pass is the star total that
        // opens the pack.
        root_.write(spec.folder + "/main/pack.xml",
                    "<item size='200 100'><property>"
                    "<param key='condition_to_pass' value='" +
                        std::to_string(spec.conditionToPass) + "'/><param key='is_lock' value='" +
                        (spec.locked ? "true" : "false") + "'/><param key='price' value='" +
                        std::to_string(spec.price) +
                        "'/><param key='background' value='back.png'/>"
                        "</property></item>");
        std::string pages = "<pages cols='3' rows='2'>";
        // One page item per file unless a count is given; items past the files become empty
        // levels, and files past the items are not used.
        const int items = spec.items < 0 ? static_cast<int>(spec.files.size()) : spec.items;
        for (int i = 0; i < items; ++i) pages += "<item size='64 64'/>";
        root_.write(spec.folder + "/main/pages.xml", pages + "</pages>");
        for (const std::string& file : spec.files) root_.write(spec.folder + "/" + file, "<level/>");
    }
    void addPacks() {
        // pack02 is written first on purpose, to show that packs are ordered by folder name.
        addPack({"pack02", {"lvl02.xml", "lvl01.xml"}, -1, 10, true, 150});
        addPack({"pack01", {"lvl01.xml", "lvl02.xml", "lvl03.xml"}});
        addPack({"pack03", {"lvl01.xml"}, -1, 25, true, 400});
        // tutorial01 lands in the tutorial group, numbered apart from the regular packs.
        addPack({"tutorial01", {"step01.xml", "step02.xml"}});
        root_.write("images/picture.png", "png");
    }
    void load() {
        std::string error;
        // A failed load stops the test here, with the loader's error text.
        ASSERT_TRUE(packs_.loadPacks(cache_, "pack.xml", "", nullptr, error)) << error;
    }
    KCLevel& level(const std::string& name) {
        // A level name is its pack folder, a dot, then the file name up to its first dot.
        KCLevel* found = packs_.findPack(name.substr(0, name.find('.')))->findLevel(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    int value(KAD::KCPagesItem& item, const char* key) { return item.property(key).asInt; }
    // ASSERT_EQ here returns only from this helper; the calling test goes on after a failed
    // select.
    void win(const std::string& name, int errors, float seconds, bool byStars = true) {
        ASSERT_EQ(packs_.selectLevel(name), &level(name));
        packs_.levelWon(errors, seconds, byStars);
    }

    // root_ has to be declared before cache_, since cache_ is built from root_.folder().
    TempFolder root_{"packs"};
    KAD::KCResourceCache cache_{root_.folder(), nullptr, nullptr};
    KCPackList packs_;
};

TEST_F(PackListTest, PacksAndLevelsFollowTheFolderNamesInOrder) {
    addPacks();
    root_.write("pack01/tutorial/lvl02/b_step.xml", "<w/>");
    root_.write("pack01/tutorial/lvl02/a_step.xml", "<w/>");
    root_.write("pack03/lvl05.xml.bak", "<level/>");
    load();
    std::string error;
    // Loading a second time into the same list fails.
    EXPECT_FALSE(packs_.loadPacks(cache_, "pack.xml", "", nullptr, error));  // only once

    const auto& regular = packs_.group(KCPack::REGULAR);
    ASSERT_EQ(regular.size(), 3u);
    EXPECT_EQ(regular[0]->property("name").asString, "pack01");
    EXPECT_EQ(regular[1]->property("name").asString, "pack02");
    // Numbers are 1-based positions within the group: pack02 is second among the regular packs,
    // and the tutorial pack is first in its own group.
    EXPECT_EQ(value(*regular[1], "number"), 2);
    EXPECT_EQ(value(*regular[1], "price"), 150);
    EXPECT_EQ(regular[1]->property("background").asString, "back.png");
    ASSERT_EQ(packs_.group(KCPack::TUTORIAL).size(), 1u);
    EXPECT_EQ(value(*packs_.group(KCPack::TUTORIAL)[0], "number"), 1);
    EXPECT_EQ(packs_.findPack("images"), nullptr);

    KCPack& pack02 = *regular[1];
    EXPECT_EQ(pack02.levels[0]->property("name").asString, "pack02.lvl01");  // sorted, not written order
    // The path is the folder and the file name joined by a space, and the cache keeps the level
    // file under that key.
    EXPECT_EQ(pack02.levels[0]->property("path").asString, "pack02 lvl01.xml");
    EXPECT_EQ(value(*pack02.levels[1], "number"), 2);
    EXPECT_NE(cache_.find("pack02 lvl01.xml"), nullptr);
    // The width comes from the first value of size='200 100' in the descriptor.
    EXPECT_EQ(pack02.width, 200);

    const KCLevel& tutored = level("pack01.lvl02");
    // A level's tutorial folder and its step files, sorted by name, come from
    // <pack>/tutorial/<level>.
    EXPECT_EQ(tutored.tutorialFolder, "pack01/tutorial/lvl02");
    EXPECT_EQ(tutored.tutorialFiles,
              (std::vector<std::string>{"pack01/tutorial/lvl02 a_step.xml", "pack01/tutorial/lvl02 b_step.xml"}));
    EXPECT_TRUE(level("pack01.lvl01").tutorialFiles.empty());

    // the file beyond pack03's one item is not used; lvl05.xml.bak sorts after lvl01.xml
    EXPECT_EQ(packs_.findPack("pack03")->levels.size(), 1u);
}

TEST_F(PackListTest, ALevelFileWithSeveralDotsIsNamedUpToTheFirst) {
    addPack({"pack03", {"lvl05.xml.bak"}});
    load();
    const KCLevel& only = *packs_.findPack("pack03")->levels.at(0);
    // Only the part before the first dot names the level; the path keeps the full file name.
    EXPECT_EQ(only.property("name").asString, "pack03.lvl05");
    EXPECT_EQ(only.property("path").asString, "pack03 lvl05.xml.bak");
}

TEST_F(PackListTest, ItemsBeyondTheFilesStayEmptyAndMissingDataIsReported) {
    addPack({"pack01", {"lvl01.xml"}, 3});
    load();
    const KCPack& pack = *packs_.findPack("pack01");
    ASSERT_EQ(pack.levels.size(), 3u);
    // The third page item has no file, so it gets the level "empty" with an empty path.
    EXPECT_EQ(pack.levels[2]->property("name").asString, "empty");
    EXPECT_EQ(pack.levels[2]->property("path").asString, "");

    KCPackList other;
    std::string error;
    root_.write("pack09/lvl01.xml", "<level/>");
    // pack09 has a level file but no descriptor; the load fails, the error names the missing file,
    // and no regular pack is kept.
    EXPECT_FALSE(other.loadPacks(cache_, "pack.xml", "", nullptr, error));
    EXPECT_NE(error.find("pack09/main pack.xml"), std::string::npos) << error;
    EXPECT_TRUE(other.group(KCPack::REGULAR).empty());
}

TEST_F(PackListTest, ANewProfileFindsTheTutorialOpenAndWhatItsTemplateOpened) {
    addPacks();
    load();
    gcPlayer prototype;
    prototype.levels["pack01.lvl01"].setBool("is_open", true);
    // The profile is a copy of a template that opened pack01.lvl01; tutorial levels are open in
    // every profile.
    const gcPlayer player(prototype);
    packs_.applyProgress(player);
    EXPECT_EQ(value(level("tutorial01.step01"), "is_open"), 1);
    EXPECT_EQ(value(level("tutorial01.step02"), "is_open"), 1);
    EXPECT_EQ(value(level("pack01.lvl01"), "is_open"), 1);
    EXPECT_EQ(value(level("pack01.lvl02"), "is_open"), 0);
    // pack01 counts as open because one of its levels is open; pack02 stays locked.
    EXPECT_EQ(value(*packs_.findPack("pack01"), "is_open"), 1);
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_open"), 0);
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_lock"), 1);
}

TEST_F(PackListTest, TwoProfilesNeverShareLocksTimesOrPlayCounts) {
    addPacks();
    load();
    gcPlayer ann, bo;
    ann.addCounter(gcStatistic::MONEY, 150);
    packs_.applyProgress(ann);
    // Ann has exactly the 150 that pack02 costs; the buy and the win are stored into her profile
    // only.
    ASSERT_EQ(packs_.buyPack(*packs_.findPack("pack02"), ann), KCPackList::BuyResult::BOUGHT);
    win("pack01.lvl01", 0, 42.5f);
    level("pack01.lvl01").property("play_count").setUInt(1);
    packs_.storeProgress(ann);

    // Bo's apply resets the shared packs: the lock comes back, the time is the 9999 default, and
    // play count and stars are 0.
    packs_.applyProgress(bo);
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_lock"), 1);
    EXPECT_FLOAT_EQ(level("pack01.lvl01").property("time").asFloat, 9999.0f);
    EXPECT_EQ(value(level("pack01.lvl01"), "play_count"), 0);
    EXPECT_EQ(value(level("pack01.lvl01"), "stars"), 0);
    packs_.storeProgress(bo);

    // Ann's progress comes back after a save and a restart.
    pugi::xml_document document;
    // Ann's save and load carries the bought pack, the best time, the play count and the stars.
    ann.saveXml(document.append_child("player"));
    gcPlayer restarted;
    restarted.loadXml(document.document_element());
    packs_.applyProgress(restarted);
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_lock"), 0);
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_open"), 1);
    EXPECT_FLOAT_EQ(level("pack01.lvl01").property("time").asFloat, 42.5f);
    EXPECT_EQ(value(level("pack01.lvl01"), "play_count"), 1);
    EXPECT_EQ(value(level("pack01.lvl01"), "stars"), 3);
}

TEST_F(PackListTest, StarsNeverGoDownAndOnlyAFasterTimeCounts) {
    addPacks();
    load();
    packs_.applyProgress(gcPlayer());
    const struct {
        int errors;
        float seconds;
        int stars;
        float time;
    } wins[] = {{0, 50, 3, 50}, {1, 40, 3, 40}, {5, 60, 3, 40}};
    for (const auto& w : wins) {
        win("pack01.lvl02", w.errors, w.seconds);
        EXPECT_EQ(value(level("pack01.lvl02"), "stars"), w.stars);
        EXPECT_FLOAT_EQ(level("pack01.lvl02").property("time").asFloat, w.time);
    }
    win("pack01.lvl01", 1, 10);
    // A first win with 1 error gives 2 stars and one with 2 errors gives 1, so pack01 holds 3 + 2
    // + 1 = 6 stars, every level is won, and only one level has 3 stars.
    EXPECT_EQ(value(level("pack01.lvl01"), "stars"), 2);
    win("pack01.lvl03", 2, 10);
    EXPECT_EQ(value(level("pack01.lvl03"), "stars"), 1);
    EXPECT_EQ(packs_.findPack("pack01")->packStars(), 6u);
    EXPECT_FLOAT_EQ(packs_.findPack("pack01")->packCompletion(), 1.0f);
    EXPECT_EQ(packs_.totalThreeStarLevels(), 1u);
}

TEST_F(PackListTest, StarsOpenEveryPackTheyReach) {
    addPack({"pack01", {"a.xml", "b.xml", "c.xml", "d.xml"}});
    // pack02 opens at 10 stars and pack03 at 25.
    addPack({"pack02", {"a.xml"}, -1, 10, true});
    addPack({"pack03", {"a.xml"}, -1, 25, true});
    load();
    packs_.applyProgress(gcPlayer());
    // Three levels with 0 errors give 9 stars, one short of pack02's 10.
    for (const char* name : {"pack01.a", "pack01.b", "pack01.c"}) win(name, 0, 10);  // 9 stars
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_open"), 0);
    win("pack01.d", 0, 10);  // 12 stars
    EXPECT_EQ(packs_.totalStars(), 12u);
    // 12 stars open pack02 and its first level and unlock it; pack03 needs 25 and stays shut.
    for (const auto& [name, open] : {std::pair{"pack01", 1}, {"pack02", 1}, {"pack03", 0}}) {
        EXPECT_EQ(value(*packs_.findPack(name), "is_open"), open) << name;
        EXPECT_EQ(value(*packs_.findPack(name), "is_lock"), 1 - open) << name;
        EXPECT_EQ(value(*packs_.findPack(name)->firstLevel(), "is_open"), open) << name;
    }
}

TEST_F(PackListTest, FinishingAPackOpensTheNextWhenStarsDoNotDecide) {
    addPacks();
    load();
    packs_.applyProgress(gcPlayer());
    // With byStars false, a win opens the pack's next level and no pack opens.
    win("pack01.lvl01", 0, 10, false);
    EXPECT_EQ(value(level("pack01.lvl02"), "is_open"), 1);
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_open"), 0);
    // Winning pack01's last level opens and unlocks pack02 even though lvl02 was never won.
    win("pack01.lvl03", 0, 10, false);
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_open"), 1);
    EXPECT_EQ(value(*packs_.findPack("pack02"), "is_lock"), 0);
    EXPECT_EQ(value(level("pack02.lvl01"), "is_open"), 1);
    EXPECT_TRUE(packs_.findPack("pack02")->playable());
}

TEST_F(PackListTest, APackIsBoughtWithExactlyItsPrice) {
    addPacks();
    load();
    gcPlayer player;
    player.addCounter(gcStatistic::MONEY, 149);
    packs_.applyProgress(player);
    KCPack& pack = *packs_.findPack("pack02");
    // 149 is one short; the refused buy takes no money.
    EXPECT_EQ(packs_.buyPack(pack, player), KCPackList::BuyResult::NOT_ENOUGH_MONEY);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 149);
    player.addCounter(gcStatistic::MONEY, 1);
    EXPECT_EQ(packs_.buyPack(pack, player), KCPackList::BuyResult::BOUGHT);
    EXPECT_EQ(player.counter(gcStatistic::MONEY), 0);
    // A successful buy spends the whole price, and the MONEY_MAX counter shows 150.
    EXPECT_EQ(player.counter(gcStatistic::MONEY_MAX), 150);
    EXPECT_TRUE(pack.playable());
    EXPECT_EQ(value(*pack.firstLevel(), "is_open"), 1);
    // A bought pack is no longer locked, so a second buy is refused.
    EXPECT_EQ(packs_.buyPack(pack, player), KCPackList::BuyResult::NOT_LOCKED);
}

TEST_F(PackListTest, SelectingLevelsAndPacks) {
    addPacks();
    load();
    EXPECT_EQ(packs_.selectLevel("pack01.lvl03"), &level("pack01.lvl03"));
    EXPECT_EQ(packs_.currentPack(), packs_.findPack("pack01"));
    // Selecting a level makes its pack the current pack, and nextPack follows the name order.
    EXPECT_EQ(packs_.nextPack(), packs_.findPack("pack02"));
    EXPECT_EQ(packs_.currentPack()->nextLevel(), nullptr);
    EXPECT_TRUE(packs_.currentPack()->isLastLevel(level("pack01.lvl03")));
    packs_.selectLevel("pack03.lvl01");
    // pack03 is the last regular pack, so there is no next one.
    EXPECT_FALSE(packs_.hasNextPack());
    // Unknown level or pack names still return a level, with an empty path.
    EXPECT_EQ(packs_.selectLevel("pack01.nothing")->property("path").asString, "");
    EXPECT_EQ(packs_.selectLevel("nowhere.lvl01")->property("path").asString, "");
    // Unloading marks the list as not loaded and takes the level files out of the cache.
    packs_.unloadPacks(cache_);
    EXPECT_FALSE(packs_.loaded());
    EXPECT_EQ(cache_.find("pack01 lvl01.xml"), nullptr);
}

}  // namespace
