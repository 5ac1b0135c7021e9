// Every file name a data file gives must be there in the built data, and
// every text id it shows must be translated: a wrong name shows as a blank
// sprite or a silent sound, a missing id as the bare id on screen.

#include "engine/resources/KCStringTable.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Root of the built data; every path checked and every file name in a failure message is taken
// relative to it.
const fs::path kRoot = fs::path(KAD_BIN_DIR) / "Resources";
// The two languages whose strings.xml tables are read and compared with each other.
const char* const kLanguages[] = {"en", "ru"};

// "data/share/start title.png": a folder, a space, a file name.
const std::regex kFolderReference(
    R"(^((?:data|pack|tutorial)[A-Za-z0-9_./-]*) ([A-Za-z0-9_.-]+\.(?:png|xml|ogg|txt))$)");
// "trophy_open.png": a plain name, found in whichever folder holds it.
const std::regex kPlainReference(R"(^[A-Za-z0-9_.-]+\.(?:png|ogg)$)");
// Attributes whose value is a text id when it looks like one.
const std::set<std::string> kTextAttributes = {"TEXT", "desc", "annotation"};
// A text id is lower case with at least one underscore part: "tr_all_trophy" matches, while a
// single word such as "error" does not, so plain words in a text attribute are not taken for ids.
const std::regex kTextId(R"(^[a-z][a-z0-9]*(?:_[a-z0-9]+)+$)");

// Every XML file under the root except the string tables, which are read on their own by table().
std::vector<fs::path> dataFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot)) {
        if (entry.path().extension() == ".xml" && entry.path().filename() != "strings.xml")
            files.push_back(entry.path());
    }
    return files;
}

// File and folder names alone, without their folders: a plain reference passes when any entry
// anywhere has that name, and equal names in two folders count once.
std::set<std::string> plainNames() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot)) names.insert(entry.path().filename().string());
    return names;
}

KAD::KCStringTable table(const std::string& language) {
    pugi::xml_document document;
    // A table that does not load is only an EXPECT failure; the empty document is still read and
    // the table returned, so the checks that use it go on.
    EXPECT_TRUE(document.load_file((kRoot / "data" / language / "strings.xml").c_str())) << language;
    KAD::KCStringTable strings;
    strings.read(document);
    return strings;
}

// One value found in a data file, with a "file: element/@attribute" label for failure messages.
struct Use {
    std::string value;
    std::string where;
};

// Attribute values and element texts of every data file, with where they stand.
std::vector<Use> valuesOf(const fs::path& file) {
    pugi::xml_document document;
    std::vector<Use> uses;
    // A file that does not parse is reported and gives no values, so the other files are still
    // checked.
    if (!document.load_file(file.c_str())) {
        ADD_FAILURE() << file << " does not parse";
        return uses;
    }
    const std::string name = fs::relative(file, kRoot).string();
    for (const pugi::xpath_node& found : document.select_nodes("//*")) {
        const pugi::xml_node node = found.node();
        for (pugi::xml_attribute attribute : node.attributes())
            uses.push_back({attribute.value(), name + ": " + node.name() + "/@" + attribute.name()});
        // Only a non-empty element text is kept, labelled with the element name alone.
        if (const char* text = node.child_value(); *text != '\0') uses.push_back({text, name + ": " + node.name()});
    }
    return uses;
}

}  // namespace

TEST(DataReferences, EveryFileADataFileNamesExists) {
    const std::set<std::string> names = plainNames();
    int checked = 0;
    for (const fs::path& file : dataFiles()) {
        for (const Use& use : valuesOf(file)) {
            std::smatch parts;
            // For "data/share/start title.png", group 1 is "data/share/start" and group 2 is
            // "title.png", so the file checked is Resources/data/share/start/title.png.
            if (std::regex_match(use.value, parts, kFolderReference)) {
                EXPECT_TRUE(fs::exists(kRoot / parts[1].str() / parts[2].str())) << use.where << " names " << use.value;
                ++checked;
            } else if (std::regex_match(use.value, kPlainReference)) {
                EXPECT_TRUE(names.count(use.value) != 0) << use.where << " names " << use.value;
                ++checked;
            }
        }
    }
    // Guards the patterns themselves: if 100 or fewer values match either one, the test fails even
    // though no reference was wrong.
    EXPECT_GT(checked, 100) << "the data names its files in a way this test no longer sees";
}

TEST(DataReferences, BothLanguagesHoldTheSameTextIdsAndNoEmptyText) {
    std::map<std::string, std::set<std::string>> ids;
    for (const char* language : kLanguages) {
        const KAD::KCStringTable strings = table(language);
        for (const KAD::KS_STRING_ROW& row : strings.rows()) {
            ids[language].insert(row.id);
            EXPECT_FALSE(row.text.empty()) << language << ": " << row.id;
        }
    }
    // Checked both ways, so an id present in only one table is reported once, with the language it
    // lacks.
    for (const std::string& id : ids["en"]) EXPECT_TRUE(ids["ru"].count(id)) << id << " has no Russian text";
    for (const std::string& id : ids["ru"]) EXPECT_TRUE(ids["en"].count(id)) << id << " has no English text";
}

TEST(DataReferences, EveryTextIdADataFileShowsIsTranslated) {
    std::map<std::string, KAD::KCStringTable> tables;
    for (const char* language : kLanguages) tables[language] = table(language);
    for (const fs::path& file : dataFiles()) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(file.c_str())) << file;
        for (const pugi::xpath_node& found : document.select_nodes("//*")) {
            const pugi::xml_node node = found.node();
            for (pugi::xml_attribute attribute : node.attributes()) {
                // Only TEXT, desc and annotation attributes whose value has the shape of an id are
                // looked up; every other attribute is skipped.
                if (kTextAttributes.count(attribute.name()) == 0 || !std::regex_match(attribute.value(), kTextId))
                    continue;
                // An id counts as untranslated when text() gives back the id itself, in either
                // language.
                for (const auto& [language, strings] : tables)
                    EXPECT_NE(strings.text(attribute.value()), attribute.value())
                        << fs::relative(file, kRoot) << " shows the id " << attribute.value() << " untranslated in "
                        << language;
            }
        }
    }
}
