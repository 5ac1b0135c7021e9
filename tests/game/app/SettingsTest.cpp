/*
 * Tests loading, language choice, per-user overrides, saving and unloading in gcSettings, against
 * a writable copy of the test settings data. It also tests repositoriesBelow and the boot data
 * shipped by the build. The fixture copies the data into a TempFolder and builds a resource cache
 * on its Resources folder. load() then runs gcSettings::load with a fixed environment that never
 * reads the process locale. Tests change files with edit or writeUserSettings before loading, and
 * looping tests call fresh() per case so one case's edits do not reach the next. The settings
 * object is always dropped before the cache it loaded from.
 */
#include "game/app/gcSettings.h"

#include "engine/resources/KCResourceCache.h"
#include "game/app/gcSettingsFiles.h"
#include "tests/game/progression/TempFolder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace nonograms;
using nonograms::test::TempFolder;

namespace {

// Both paths are relative to the fixture copy's root and are used with edit, write and remove.
constexpr const char* GAME_FILE = "Resources/game.xml";
constexpr const char* EDITIONS_FILE = "Resources/data/share/main/other/editions.xml";

// A copy of tests/data/settings per test, so a test may break any file; the
// per-user folder lies in the same temporary folder.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }

    // Back to an untouched copy of the fixture, nothing loaded.
    void fresh() {
        // The settings go first because they unload from the cache.
        settings_.reset();
        cache_.reset();
        // Copying without an overwrite option fails on files that already exist, so both copied
        // folders are removed first.
        std::filesystem::remove_all(folder_.path("Resources"));
        std::filesystem::remove_all(folder_.path("user"));
        std::filesystem::copy(std::string(KAD_TEST_DATA_DIR) + "/settings", folder_.folder(),
                              std::filesystem::copy_options::recursive);
    }

    gcSettingsLoad load(const std::string& lang = "en_GB.UTF-8", const std::string& lcAll = "") {
        // The old settings are unloaded while the old cache still exists; only then is the cache
        // replaced.
        settings_.reset();
        cache_ = std::make_unique<KAD::KCResourceCache>(folder_.path("Resources") + "/", nullptr, nullptr);
        gcSettingsEnvironment environment;
        environment.userDataRoot = folder_.path("user");
        // With readLocale off, only lcAll and lang from the arguments count, and LC_MESSAGES stays
        // empty.
        environment.readLocale = false;
        environment.lcAll = lcAll;
        environment.lang = lang;
        settings_ = std::make_unique<gcSettings>();
        return settings_->load(*cache_, environment);
    }

    // Replaces the first `from` in a fixture file by `to`.
    void edit(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = folder_.read(name);
        const auto at = text.find(from);
        // A failed ASSERT here leaves only edit, not the test. The caller then goes on with the
        // file unchanged, and the test is already marked failed.
        ASSERT_NE(at, std::string::npos) << from << " in " << name;
        folder_.write(name, text.replace(at, from.size(), to));
    }

    // The per-user copy lives under user/Test/Settings, the folder the fixture's game settings
    // lead to.
    std::string userFile() const { return folder_.path("user") + "/Test/Settings/game.xml"; }

    void writeUserSettings(const std::string& params) {
        folder_.write("user/Test/Settings/game.xml", "<game>" + params + "</game>");
    }

    // The temporary folder holds both the fixture copy and the per-user folder.
    TempFolder folder_{"settings"};
    std::unique_ptr<KAD::KCResourceCache> cache_;
    std::unique_ptr<gcSettings> settings_;  // declared last: unloads before the cache goes
};

TEST_F(SettingsTest, LoadsTheGameTheEditionAndTheGameplaySettings) {
    // firstRun is true because no per-user copy exists yet. The archive password is empty in the
    // fixture.
    ASSERT_TRUE(load().ok());
    EXPECT_EQ(settings_->game().value("edition").asString, "linux");
    EXPECT_EQ(settings_->game().value("extra").asString, "kept");
    EXPECT_EQ(settings_->edition().value("type").asString, "linux");
    EXPECT_EQ(settings_->platform(), gePlatform::DESKTOP);
    EXPECT_EQ(settings_->gameplay().value("numbers").asString, "data/share/parts numbers.xml");
    EXPECT_EQ(settings_->language(), "en");
    EXPECT_EQ(settings_->strings().text("language"), "English");
    EXPECT_TRUE(settings_->firstRun());
    EXPECT_EQ(settings_->userFolder(), folder_.path("user") + "/Test/Settings/");
    EXPECT_TRUE(settings_->archivePassword().empty());
}

// The editions are walked in order up to the one matching the game's edition. Keys set by earlier
// editions stay unless the matching edition sets them again.
TEST_F(SettingsTest, EditionsWalkedBeforeTheMatchLeaveTheirKeys) {
    ASSERT_TRUE(load().ok());
    // Set again by the chosen edition: its own values.
    EXPECT_EQ(settings_->edition().value("platform").asString, "Linux");
    EXPECT_EQ(settings_->edition().value("ad").asString, "");
    EXPECT_EQ(settings_->edition().value("url_file").asString, "");
    // Only the phone edition sets it, and it comes first.
    EXPECT_EQ(settings_->edition().value("leaderboard").asString, "data/share/main/other leaderboard.xml");
}

// An unknown and an empty edition both stop the start with a reason but no file reference. fresh()
// restores the original game.xml for each value.
TEST_F(SettingsTest, AnUnknownOrEmptyEditionFailsStartUpWithoutAMessage) {
    for (const char* edition : {"desktop", ""}) {
        SCOPED_TRACE(edition);
        fresh();
        edit(GAME_FILE, "value=\"linux\"", std::string("value=\"") + edition + "\"");
        const gcSettingsLoad result = load();
        EXPECT_EQ(result.status, gcSettingsLoad::Status::START_FAILED);
        EXPECT_TRUE(result.reference.empty());
        EXPECT_FALSE(result.reason.empty());
    }
}

TEST_F(SettingsTest, MissingDataGivesTheRightFailure) {
    struct Case {
        const char* file;  // removed from the fixture copy
        gcSettingsLoad::Status status;
        const char* caption;
    };
    // A missing file gives LOAD_ERROR with a reference in either "folder name" form or the key
    // that names it, such as "edition.gameplay". A missing data.xml is START_FAILED with an empty
    // reference.
    const Case cases[] = {
        {GAME_FILE, gcSettingsLoad::Status::LOAD_ERROR, "game.xml"},
        {EDITIONS_FILE, gcSettingsLoad::Status::LOAD_ERROR, "data/share/main/other editions.xml"},
        {"Resources/data/share/main/other/gameplay.xml", gcSettingsLoad::Status::LOAD_ERROR, "edition.gameplay"},
        {"Resources/data/share/parts/numbers.xml", gcSettingsLoad::Status::LOAD_ERROR, "gameplay.numbers"},
        {"Resources/data/share/parts/check_mode.xml", gcSettingsLoad::Status::LOAD_ERROR, "gameplay.check_mode"},
        {"Resources/data/en/strings.xml", gcSettingsLoad::Status::LOAD_ERROR, "data/en strings.xml"},
        {"Resources/data/data.xml", gcSettingsLoad::Status::START_FAILED, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fresh();
        std::filesystem::remove(folder_.path(c.file));
        const gcSettingsLoad result = load();
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.reference, c.caption);
    }
}

TEST_F(SettingsTest, DataThatDoesNotParseIsALoadErrorToo) {
    // A truncated document counts like a missing one and is reported under the same reference.
    folder_.write(EDITIONS_FILE, "<editions><edition>");
    const gcSettingsLoad result = load();
    EXPECT_EQ(result.status, gcSettingsLoad::Status::LOAD_ERROR);
    EXPECT_EQ(result.reference, "data/share/main/other editions.xml");
}

TEST_F(SettingsTest, BorderSpritesNeedTheEarNode) {
    // A data.xml whose ear element holds only ear_tile is refused at start.
    folder_.write("Resources/data/data.xml", "<data><ear><ear_tile/></ear></data>");
    EXPECT_EQ(load().status, gcSettingsLoad::Status::START_FAILED);
}

TEST_F(SettingsTest, CompanyAndProductMustStayBelowTheUserFolder) {
    // A company or product that climbs out of the user folder stops the start, and no folder is
    // made outside it.
    edit(GAME_FILE, "value=\"Test\"", "value=\"../../elsewhere\"");
    EXPECT_EQ(load().status, gcSettingsLoad::Status::START_FAILED);
    EXPECT_FALSE(std::filesystem::exists(folder_.path("elsewhere")));
}

TEST_F(SettingsTest, LanguageFollowsTheSettingThenTheLocaleWithEnglishAsFallback) {
    struct Case {
        const char* setting;
        const char* lang;
        const char* lcAll;
        const char* language;
        const char* text;
    };
    // The language comes from the setting first, then the locale. It must have a strings table in
    // the data, otherwise English is used.
    const Case cases[] = {
        {"", "ru_RU.UTF-8", "", "ru", "Русский"},   {"", "ru_RU.UTF-8", "C", "en", "English"},  // LC_ALL comes first
        {"", "de_DE.UTF-8", "", "en", "English"},                                               // no German table
        {"ru", "en_US.UTF-8", "", "ru", "Русский"}, {"../ru", "ru_RU.UTF-8", "", "en", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + "|" + c.lang + "|" + c.lcAll);
        fresh();
        // The fixture's lang value is empty, and each case writes its setting in its place.
        edit(GAME_FILE, "key=\"lang\" value=\"\"", std::string("key=\"lang\" value=\"") + c.setting + "\"");
        ASSERT_TRUE(load(c.lang, c.lcAll).ok());
        EXPECT_EQ(settings_->language(), c.language);
        EXPECT_EQ(settings_->strings().text("language"), c.text);
    }
}

TEST_F(SettingsTest, AMobileEditionHasNoLocaleAndReadsEnglish) {
    // With the phone edition, the platform is Android, lang is forced to "no locale", and English
    // is read even under a Russian locale.
    edit(GAME_FILE, "value=\"linux\"", "value=\"phone\"");
    ASSERT_TRUE(load("ru_RU.UTF-8").ok());
    EXPECT_EQ(settings_->platform(), gePlatform::ANDROID);
    EXPECT_EQ(settings_->game().value("lang").asString, "no locale");
    EXPECT_EQ(settings_->language(), "en");
}

TEST_F(SettingsTest, PerUserFullscreenOverridesAndOtherKeysHaveNoEffect) {
    // Only fullscreen from the per-user copy takes effect. Extra keeps the game's value of "kept".
    writeUserSettings(R"(<param key="fullscreen" value="false"/><param key="extra" value="changed"/>)");
    ASSERT_TRUE(load().ok());
    EXPECT_FALSE(settings_->firstRun());
    EXPECT_EQ(settings_->game().value("fullscreen").asBool, 0);
    EXPECT_EQ(settings_->game().value("extra").asString, "kept");

    std::string error;
    // A save writes every game key sorted by name, including the fullscreen value read from the
    // per-user copy.
    ASSERT_TRUE(settings_->save(error)) << error;
    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(userFile().c_str()));
    std::vector<std::string> keys;
    for (const pugi::xml_node param : saved.child("game").children("param")) {
        keys.push_back(param.attribute("key").value());
        if (keys.back() == "extra") {
            EXPECT_STREQ(param.attribute("value").value(), "kept");
        }
    }
    const std::vector<std::string> inKeyOrder = {"company", "edition", "extra", "fullscreen", "lang", "product"};
    EXPECT_EQ(keys, inKeyOrder);
}

TEST_F(SettingsTest, ADamagedPerUserCopyLeavesTheGamesDisplayMode) {
    // The element is left unclosed, so the copy does not parse. firstRun is false because the file
    // exists, and fullscreen keeps the game's value of 1.
    writeUserSettings("<param key=\"fullscreen\" value=\"false\"");
    ASSERT_TRUE(load().ok());
    EXPECT_FALSE(settings_->firstRun());
    EXPECT_EQ(settings_->game().value("fullscreen").asBool, 1);
}

TEST_F(SettingsTest, SaveKeepsThePreviousCopyAndAFailedSaveChangesNothing) {
    ASSERT_TRUE(load().ok());
    std::string error;
    ASSERT_TRUE(settings_->save(error)) << error;
    const std::string first = folder_.read("user/Test/Settings/game.xml");
    settings_->game().setString("extra", "second");
    ASSERT_TRUE(settings_->save(error)) << error;
    // The second save first moves the previous copy to game.xml.bak.
    EXPECT_EQ(folder_.read("user/Test/Settings/game.xml.bak"), first);
    const std::string second = folder_.read("user/Test/Settings/game.xml");
    EXPECT_NE(second.find("second"), std::string::npos);

    // A backup that cannot be replaced (a folder in its place, which no
    // permission check lets through) stops the save before the target.
    std::filesystem::remove(folder_.path("user/Test/Settings/game.xml.bak"));
    // Writing a file inside game.xml.bak makes game.xml.bak a folder.
    folder_.write("user/Test/Settings/game.xml.bak/blocker", "x");
    settings_->game().setString("extra", "third");
    error.clear();
    EXPECT_FALSE(settings_->save(error));
    EXPECT_FALSE(error.empty());
    // The target still holds the second save, so the failed save changed nothing.
    EXPECT_EQ(folder_.read("user/Test/Settings/game.xml"), second);
}

TEST_F(SettingsTest, SaveReportsAFolderThatCannotBeMade) {
    // A file named "user" blocks the per-user folders. Loading still succeeds; only the save
    // fails, with the folder named in its error.
    folder_.write("user", "a file where the per-user folders would go");
    ASSERT_TRUE(load().ok());
    std::string error;
    EXPECT_FALSE(settings_->save(error));
    EXPECT_NE(error.find("Test/Settings"), std::string::npos) << error;
}

TEST_F(SettingsTest, UnloadUnmountsWhatLoadMounted) {
    ASSERT_TRUE(load().ok());
    // Mounted files are found by "folder name" references. After unload, both these and game.xml
    // are gone and no reference is left held.
    EXPECT_NE(cache_->find("data/share/parts numbers.xml"), nullptr);
    settings_->unload();
    EXPECT_EQ(cache_->find("data/share/parts numbers.xml"), nullptr);
    EXPECT_EQ(cache_->find("game.xml"), nullptr);
    EXPECT_TRUE(cache_->references().empty());
}

TEST(SettingsRepositories, SubFolderContentsComeFirstThenFilesThenSubFolders) {
    TempFolder folder("repositories");
    folder.write("data/share/b/inner/x.xml", "<x/>");
    folder.write("data/share/a/y.xml", "<y/>");
    folder.write("data/share/m.zip", std::string("PK\3\4", 4) + "rest");
    folder.write("data/share/notes.txt", "not mounted");
    // Only m.zip and c.zip count as files that mount; notes.txt and the .xml files do not.
    folder.write("data/share/b/c.zip", std::string("PK\3\4", 4));
    // Sorted listings; "a" holds nothing that mounts, a plain file neither.
    const std::vector<std::string> expected = {"data/share/b/c.zip", "data/share/b/inner", "data/share/m.zip",
                                               "data/share/a", "data/share/b"};
    // Trace: first the contents of the subfolder b (c.zip, then its folder inner), then the
    // top-level file m.zip, then the subfolders a and b themselves.
    EXPECT_EQ(repositoriesBelow(folder.folder(), "data/share"), expected);
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(repositoriesBelow(folder.folder(), "data/missing").empty());
}

// The boot data the build assembles: every file the settings name is there
// and parses, in both shipped languages.
TEST(SettingsBootData, TheShippedDataLoads) {
    // Each shipped locale must load and give the window title in its own language.
    for (const auto& [locale, title] :
         {std::pair{"en_US.UTF-8", "Nonograms"}, std::pair{"ru_RU.UTF-8", "Нонограммы"}}) {
        SCOPED_TRACE(locale);
        TempFolder user("boot-user");
        // The real Resources folder from the build is used, not the fixture.
        KAD::KCResourceCache cache(std::string(KAD_BIN_DIR) + "/Resources/", nullptr, nullptr);
        gcSettingsEnvironment environment;
        environment.userDataRoot = user.folder();
        environment.readLocale = false;
        environment.lang = locale;
        gcSettings settings;
        const gcSettingsLoad result = settings.load(cache, environment);
        ASSERT_TRUE(result.ok()) << result.reference << result.reason;
        EXPECT_EQ(settings.platform(), gePlatform::DESKTOP);
        // The shipped settings ask for a window rather than fullscreen.
        EXPECT_EQ(settings.game().value("fullscreen").asBool, 0);
        EXPECT_EQ(settings.strings().text("window_title"), title);
        // A reference passes if the cache can load it as XML. The document is released at once, so
        // the cache holds none of them afterwards.
        const auto parses = [&cache](const std::string& reference) {
            pugi::xml_document* document = cache.acquireXml(reference);
            if (document) cache.release(document);
            return document != nullptr;
        };
        // These edition keys each name an XML file that must load.
        for (const char* key : {"player", "trophies", "store", "scenes"}) {
            EXPECT_TRUE(parses(settings.edition().value(key).asString)) << key;
        }
        // Every gameplay entry is taken as a reference to an XML file that must load.
        for (const auto& [key, property] : settings.gameplay().entries()) {
            EXPECT_TRUE(parses(property.asString)) << key;
        }
        // cache.collect() is called at the end of each round while the settings are still alive.
        cache.collect();
    }
}

}  // namespace
