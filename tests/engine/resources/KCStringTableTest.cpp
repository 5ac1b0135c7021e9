/*
 * Checks KCStringTable, which reads id and text pairs from the rows of a workbook in the Excel
 * 2003 XML form. Also checks KCLanguage, which picks a language folder or password zip under
 * data/, mounts it in a KCResourceCache and loads its strings.xml. Workbooks are built as strings
 * and parsed with pugixml before reading. The language tests check which language is current,
 * which document comes back and what stays mounted.
 */
#include "ResourceFixture.h"

#include "engine/resources/KCLanguage.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/resources/KCStringTable.h"

#include <gtest/gtest.h>

using namespace KAD;
using namespace KAD::test;

namespace {

// A spreadsheet in the Excel 2003 XML form with the given rows.
std::string workbook(const std::string& rows) {
    return R"(<?xml version="1.0"?><Workbook xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">)"
           R"(<Worksheet ss:Name="S"><Table><Column ss:Width="80"/>)" +
           rows + "</Table></Worksheet></Workbook>";
}

std::string row(const std::string& id, const std::string& text) {
    return "<Row><Cell><Data ss:Type=\"String\">" + id + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text +
           "</Data></Cell></Row>";
}

KCStringTable tableOf(const std::string& xml) {
    pugi::xml_document document;
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(document.load_string(xml.c_str()));
    KCStringTable table;
    table.read(document);
    return table;
}

}  // namespace

TEST(StringTable, LookupRules) {
    KCStringTable table = tableOf(workbook(
        "<Row><Cell><Data>title</Data></Cell><Cell><Data>\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0</Data></Cell></Row>" +
        row("dup", "first") + row("dup", "second") +
        "<Row><Cell><Data>empty</Data></Cell><Cell><Data></Data></Cell></Row>"
        "<Row><Cell><Data>lonely</Data></Cell></Row>"
        "<Row><Cell/><Cell><Data>no id</Data></Cell></Row>"
        "<Row><Cell><Data>skip</Data></Cell><Cell ss:Index=\"3\"><Data>third column</Data></Cell></Row>"
        "<Row><Cell><Data>rich</Data></Cell><Cell><Data>a <B>b</B></Data></Cell></Row>"));
    struct Case {
        const char* id;
        std::u16string expected;
    };
    // The first duplicate wins, and a row without text gives Value not loaded. A missing id is
    // stored as the empty id, and a cell with ss:Index still gives the text. Markup keeps only the
    // leading text. An unknown id, matched with case, returns itself.
    const Case cases[] = {
        {"title", u"\u0418\u0433\u0440\u0430"},
        {"dup", u"first"},
        {"empty", u""},
        {"lonely", u"Value not loaded"},
        {"", u"no id"},
        {"skip", u"third column"},
        {"rich", u"a "},
        {"unknown.id", u"unknown.id"},
        {"Title", u"Title"},
    };
    for (const Case& c : cases) EXPECT_EQ(table.lookup(c.id), c.expected) << c.id;
    // Every Row counts, even one without id or text, and numbering starts at 1.
    ASSERT_EQ(table.rows().size(), 8u);
    EXPECT_EQ(table.rows()[0].number, 1);
    EXPECT_EQ(table.rows()[7].number, 8);
}

TEST(StringTable, RowsStartAtTheFirstRowOfTheFirstTable) {
    KCStringTable table = tableOf("<Workbook><Worksheet><Table>" + row("a", "1") + "<Other/>" + row("b", "2") +
                                  "</Table></Worksheet>"
                                  "<Worksheet><Table>" +
                                  row("c", "3") + "</Table></Worksheet></Workbook>");
    // Only the first worksheet's table is read, so c returns its own id. The Other element between
    // rows counts toward the three rows.
    EXPECT_EQ(table.lookup("b"), u"2");
    EXPECT_EQ(table.lookup("c"), u"c");
    EXPECT_EQ(table.rows().size(), 3u);

    EXPECT_TRUE(tableOf("<ss:Workbook><Worksheet/></ss:Workbook>").rows().empty());
    EXPECT_TRUE(tableOf(workbook("")).rows().empty());
}

namespace {

class Language : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.path() + "Resources/";
        writeFile(root + "data/en/strings.xml", workbook(row("hello", "Hello")));
        // German is a password zip named data/de, English a plain folder; en is the fallback.
        writeZip(root + "data/de", {{"strings.xml", workbook(row("hello", "Hallo")), "Lang9"}});
        language.setUp("data/", "Lang9", "en");
    }

    std::u16string hello(pugi::xml_document* document) {
        if (!document) return u"(none)";
        KCStringTable table;
        table.read(*document);
        return table.lookup("hello");
    }

    TempFolder temp;
    std::string root;
    FakeDevice device;
    // Declared after temp and before language, so the cache is built from temp's path and outlives
    // the language that refers to it.
    KCResourceCache cache{temp.path() + "Resources/", &device, nullptr};
    KCLanguage language{cache};
};

}  // namespace

TEST_F(Language, SelectsMountsAndFallsBack) {
    EXPECT_EQ(hello(language.selectAndLoad("de")), u"Hallo");
    EXPECT_EQ(language.current(), "de");
    // The loaded strings hold one reference, and selecting the same language again returns the
    // same document.
    EXPECT_EQ(cache.find("strings.xml")->refCount, 1);
    EXPECT_EQ(language.selectAndLoad("de"), language.document());

    EXPECT_EQ(hello(language.selectAndLoad("fr")), u"Hello");
    EXPECT_EQ(language.current(), "en");
    // An unknown language falls back to en and unmounts de.
    EXPECT_EQ(cache.find("data/de strings.xml"), nullptr);

    EXPECT_EQ(hello(language.selectAndLoad("")), u"Hello");
    language.clear();
    EXPECT_EQ(language.current(), "");
    EXPECT_EQ(cache.find("strings.xml"), nullptr);
}

TEST_F(Language, WithoutAnyLanguageTheMountedFilesAreSearched) {
    language.setUp("data/", "Lang9", "xx");
    // With neither language present nothing loads; once data/en is mounted by hand, its
    // strings.xml is found.
    EXPECT_EQ(language.selectAndLoad("yy"), nullptr);
    EXPECT_EQ(language.current(), "");
    cache.mount("data/en");
    EXPECT_EQ(hello(language.selectAndLoad("yy")), u"Hello");
}
