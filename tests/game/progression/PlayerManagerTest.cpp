/*
 * Tests KCPlayerManager against one temporary folder per test: loading profiles from players.xml,
 * adding, selecting and removing them, and saving them back. A RecordingDelegate, registered in
 * SetUp, keeps the name of each player that becomes current and counts load notifications, so
 * tests can check which events fire and in what order. The save helper wraps savePlayers and adds
 * the returned error text to any failure. Profiles must be loaded before a save is allowed. The
 * tests also cover the backup kept on each save, damaged files moved aside under a free name, and
 * recovery from that backup.
 */
#include "game/progression/KCPlayerManager.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace nonograms;
using nonograms::test::TempFolder;

namespace {

// Keeps the names of current-player changes in the order they arrive, so tests can compare whole
// sequences, and counts onPlayersLoaded calls.
struct RecordingDelegate : KIPlayerManagerDelegate {
    std::vector<std::u16string> changes;
    int loads = 0;
    void onCurrentPlayerChanged(KCPlayerManager&, gcPlayer& player) override { changes.push_back(player.name); }
    void onPlayersLoaded(KCPlayerManager&) override { ++loads; }
};

class PlayerManagerTest : public ::testing::Test {
protected:
    // Set before any test body runs, so the delegate also hears the first loadPlayers.
    void SetUp() override { manager_.setDelegate(&delegate_); }

    // Returns the result so callers can ASSERT on it, while EXPECT_TRUE prints the manager's error
    // text when the save fails.
    bool save() {
        std::string error;
        const bool saved = manager_.savePlayers(folder_.folder(), error);
        EXPECT_TRUE(saved) << error;
        return saved;
    }

    TempFolder folder_{"players"};
    RecordingDelegate delegate_;
    KCPlayerManager manager_;
    // Default player passed to addPlayer as the template each new profile starts from.
    gcPlayer template_;
};

TEST_F(PlayerManagerTest, AFirstStartHasNoProfilesAndSavesThemOnceAdded) {
    // With no players.xml, loadPlayers returns false but still notifies the delegate once and
    // leaves no current player and no notice, so a first start is not reported as damage.
    EXPECT_FALSE(manager_.loadPlayers(folder_.folder()));
    EXPECT_EQ(delegate_.loads, 1);
    EXPECT_EQ(manager_.current(), nullptr);
    EXPECT_TRUE(manager_.takeNotice().empty());

    ASSERT_NE(manager_.addPlayer(template_, u"Ann"), nullptr);
    ASSERT_NE(manager_.addPlayer(template_, u"ann"), nullptr);  // case makes a different name
    // An exact repeat of an existing name is refused with nullptr and changes nothing.
    EXPECT_EQ(manager_.addPlayer(template_, u"Ann"), nullptr);
    EXPECT_EQ(manager_.playerNames(), (std::vector<std::u16string>{u"Ann", u"ann"}));
    EXPECT_EQ(delegate_.changes, (std::vector<std::u16string>{u"Ann"}));  // only the first one becomes current
    // The selection is stored in the file, which is why the reload below ends on "ann".
    ASSERT_TRUE(manager_.selectPlayer(u"ann"));
    ASSERT_TRUE(save());

    // A second manager reads the saved file back to show that names, their order and the current
    // choice survived.
    KCPlayerManager again;
    RecordingDelegate heard;
    again.setDelegate(&heard);
    EXPECT_TRUE(again.loadPlayers(folder_.folder()));
    EXPECT_EQ(again.playerNames(), manager_.playerNames());
    ASSERT_NE(again.current(), nullptr);
    EXPECT_EQ(again.current()->name, u"ann");
    EXPECT_EQ(heard.changes, (std::vector<std::u16string>{u"Ann", u"ann"}));  // the first, then the named one
}

TEST_F(PlayerManagerTest, TheFileDecidesTheCurrentProfileAndDropsDuplicateNames) {
    // The file names a current player that does not exist and lists Éva twice with different
    // volumes.
    folder_.write("players.xml",
                  "<Players current='nobody'><player name='Éva' sound_volume='0.3'/><player name='Bo'/>"
                  "<player name='Éva' sound_volume='0.9'/></Players>");
    EXPECT_TRUE(manager_.loadPlayers(folder_.folder()));
    // The repeated Éva is dropped and the first one is kept, as the 0.3 volume checked below
    // shows.
    EXPECT_EQ(manager_.playerNames(), (std::vector<std::u16string>{u"Éva", u"Bo"}));
    ASSERT_NE(manager_.current(), nullptr);
    // An unknown current name falls back to the first player in the file.
    EXPECT_EQ(manager_.current()->name, u"Éva");
    EXPECT_FLOAT_EQ(manager_.current()->soundVolume, 0.3f);
}

TEST_F(PlayerManagerTest, RemovingTheCurrentProfileLeavesNoneAndStillSaves) {
    // The result is ignored here; loading an empty folder is still needed before a save is
    // allowed.
    manager_.loadPlayers(folder_.folder());
    manager_.addPlayer(template_, u"Ann");
    manager_.addPlayer(template_, u"Bo");
    // Cleared so that only events caused by the removal are checked.
    delegate_.changes.clear();
    EXPECT_TRUE(manager_.removePlayer(u"Ann"));
    EXPECT_FALSE(manager_.removePlayer(u"Ann"));
    // Removing the current profile does not promote Bo: no player is current and no change event
    // fires.
    EXPECT_EQ(manager_.current(), nullptr);
    EXPECT_TRUE(delegate_.changes.empty());
    ASSERT_TRUE(save());
    // With no current player, the file stores an empty current attribute.
    EXPECT_NE(folder_.read("players.xml").find("current=\"\""), std::string::npos);
    EXPECT_TRUE(manager_.selectPlayer(u"Bo"));
    EXPECT_EQ(manager_.current()->name, u"Bo");
}

TEST_F(PlayerManagerTest, ASaveKeepsThePreviousFileAsTheBackup) {
    manager_.loadPlayers(folder_.folder());
    manager_.addPlayer(template_, u"Ann");
    ASSERT_TRUE(save());
    const std::string first = folder_.read("players.xml");
    // A counter change makes the second save differ from the first.
    manager_.current()->addCounter(gcStatistic::MONEY, 10);
    ASSERT_TRUE(save());
    // The second save keeps the earlier contents byte for byte in players.xml.bak.
    EXPECT_EQ(folder_.read("players.xml.bak"), first);
    EXPECT_NE(folder_.read("players.xml"), first);
}

TEST_F(PlayerManagerTest, NothingIsWrittenBeforeTheProfilesWereLoaded) {
    folder_.write("players.xml", "<Players current='Ann'><player name='Ann'/></Players>");
    std::string error;
    // Without a prior loadPlayers the save is refused with an error message, and the existing file
    // is left exactly as it was.
    EXPECT_FALSE(manager_.savePlayers(folder_.folder(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder_.read("players.xml"), "<Players current='Ann'><player name='Ann'/></Players>");
}

TEST_F(PlayerManagerTest, AFailedWriteReportsFalseAndTheNextSaveTriesAgain) {
    manager_.loadPlayers(folder_.folder());
    manager_.addPlayer(template_, u"Ann");
    ASSERT_TRUE(save());
    const std::string saved = folder_.read("players.xml");
    // A non-empty directory at the backup path makes the next save fail, and players.xml keeps the
    // last good contents.
    std::filesystem::create_directories(folder_.path("players.xml.bak/blocked"));
    manager_.current()->addCounter(gcStatistic::MONEY, 10);
    std::string error;
    EXPECT_FALSE(manager_.savePlayers(folder_.folder(), error));
    EXPECT_EQ(folder_.read("players.xml"), saved);
    // Once the blocker is gone, the very next save succeeds, so a failed save leaves nothing that
    // stops later saves.
    std::filesystem::remove_all(folder_.path("players.xml.bak"));
    EXPECT_TRUE(save());
    EXPECT_NE(folder_.read("players.xml"), saved);
}

// label becomes the generated test's name; bytes are written as players.xml.
struct DamagedCase {
    const char* label;
    std::string bytes;
};

class DamagedSaveTest : public PlayerManagerTest, public ::testing::WithParamInterface<DamagedCase> {};

// The damaged bytes are kept byte for byte under another name, the game
// starts without profiles and says so once, and saving works again after.
TEST_P(DamagedSaveTest, TheDamagedFileIsKeptAsideAndTheGameStartsWithoutIt) {
    const std::string bytes = GetParam().bytes;
    folder_.write("players.xml", bytes);
    // This name is already taken, so the damaged file has to move to players.xml.damaged1, and the
    // earlier file must be left as it was.
    folder_.write("players.xml.damaged", "an earlier damaged file");

    EXPECT_FALSE(manager_.loadPlayers(folder_.folder()));
    EXPECT_EQ(delegate_.loads, 1);
    EXPECT_EQ(manager_.current(), nullptr);
    EXPECT_EQ(folder_.read("players.xml.damaged1"), bytes);
    EXPECT_EQ(folder_.read("players.xml.damaged"), "an earlier damaged file");
    // The notice names the file the bytes were kept in; takeNotice clears it, so the second call
    // returns an empty string.
    const std::string notice = manager_.takeNotice();
    EXPECT_NE(notice.find("players.xml.damaged1"), std::string::npos) << notice;
    EXPECT_TRUE(manager_.takeNotice().empty());

    manager_.addPlayer(template_, u"Ann");
    ASSERT_TRUE(save());
    // A later save leaves the kept damaged copy untouched.
    EXPECT_EQ(folder_.read("players.xml.damaged1"), bytes);
}

// Covers a truncated document, an empty file, non-text bytes and well-formed XML whose root is not
// Players.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         ::testing::Values(DamagedCase{"Truncated", "<Players current='Ann'><player name='Ann' sou"},
                                           DamagedCase{"Empty", ""},
                                           DamagedCase{"Binary", std::string("\x00\xff\xfe<\x01\x80PK\x03", 10)},
                                           DamagedCase{"OtherDocument", "<game><param key='a' value='b'/></game>"}),
                         [](const ::testing::TestParamInfo<DamagedCase>& file) {
                             // The label becomes the test name suffix, for example
                             // Files/DamagedSaveTest.TheDamagedFileIsKeptAsideAndTheGameStartsWithoutIt/Empty.
                             return std::string(file.param.label);
                         });

TEST_F(PlayerManagerTest, ADamagedFileIsReplacedByItsBackupWhichIsKept) {
    folder_.write("players.xml", "<Players current='Ann'><player name='Ann'");
    folder_.write("players.xml.bak", "<Players current='Bo'><player name='Ann'/><player name='Bo'/></Players>");
    // The main file is cut off but the backup is whole, so loading succeeds and takes both the
    // players and the current choice from the backup.
    EXPECT_TRUE(manager_.loadPlayers(folder_.folder()));
    EXPECT_EQ(manager_.playerNames(), (std::vector<std::u16string>{u"Ann", u"Bo"}));
    EXPECT_EQ(manager_.current()->name, u"Bo");
    EXPECT_NE(manager_.takeNotice().find("backup"), std::string::npos);
    // The name players.xml.damaged is free here, so no number is added.
    EXPECT_EQ(folder_.read("players.xml.damaged"), "<Players current='Ann'><player name='Ann'");
    ASSERT_TRUE(save());
    // Saving after a recovery from the backup does not overwrite the kept damaged file.
    EXPECT_EQ(folder_.read("players.xml.damaged"), "<Players current='Ann'><player name='Ann'");
}

}  // namespace
