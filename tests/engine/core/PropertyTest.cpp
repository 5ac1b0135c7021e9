/*
 * Tests KCProperty, one value readable at once as bool, int, float, string and a two-part vector,
 * and KCPropertyMap, which keeps properties by key, loads and saves them as param elements of an
 * XML node, and calls a listener when an owned property changes. The property tests set one form
 * through a setter and check every form read back. The map tests chain load, lookups by key and
 * save, then check which changes reach the listener. They also check that copies and assigned
 * values report to the map that now holds them.
 */
#include "engine/core/KCPropertyMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KAD::KCProperty;
using KAD::KCPropertyMap;

// One listener call: the key and the property's string form at that moment.
struct Change {
    std::string key;
    std::string text;
};

// Records every change a map reports, with the value seen at that moment.
struct Recorder {
    std::vector<Change> changes;
    // The text is copied at once, because the same property may change again before the test reads
    // the record.
    void onChange(std::string key, const KCProperty* property) { changes.push_back({key, property->asString}); }
    // Pairs this recorder with onChange, so each recorder hears only the map it is given to.
    KCPropertyMap::Listener listener() { return {this, &Recorder::onChange}; }
};

// The expected readings of one text: asBool, asInt, asFloat and the vector's x and y.
struct TextCase {
    std::string text;
    int asBool;
    int asInt;
    float asFloat;
    float x, y;
};

TEST(Property, TextIsReadInEveryForm) {
    // In these rows asBool is 1 only where the integer reading is 1, and words like yes and true
    // read 0 in every form. asInt truncates, so "-7.9" gives -7, and clamps, so "99999999999"
    // gives 2147483647 while asFloat keeps the size. Only texts with two space-separated parts
    // fill the vector, and "12abc" gives 12 but no vector.
    const TextCase cases[] = {
        {"1", 1, 1, 1.0f, 0, 0},
        {"1.50", 1, 1, 1.5f, 0, 0},
        {"12 34", 0, 12, 12.0f, 12, 34},
        {"12abc", 0, 12, 12.0f, 0, 0},
        {"yes", 0, 0, 0.0f, 0, 0},
        {"true", 0, 0, 0.0f, 0, 0},
        {"", 0, 0, 0.0f, 0, 0},
        {"-7.9 2.5 9", 0, -7, -7.9f, -7.9f, 2.5f},
        {"10  20", 0, 10, 10.0f, 10, 0},  // the empty middle part reads 0
        {"99999999999", 0, 2147483647, 99999999999.0f, 0, 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        KCProperty p;
        p.setString(c.text);
        EXPECT_EQ(p.asBool, c.asBool);
        EXPECT_EQ(p.asInt, c.asInt);
        EXPECT_FLOAT_EQ(p.asFloat, c.asFloat);
        // The string is kept exactly as given, so "1.50" is not rewritten as "1.5".
        EXPECT_EQ(p.asString, c.text);
        EXPECT_FLOAT_EQ(p.asVector.x, c.x);
        EXPECT_FLOAT_EQ(p.asVector.y, c.y);
    }
}

TEST(Property, NumberSettersReplaceEveryForm) {
    KCProperty p;
    p.setString("3 4");
    // A number setter rewrites every form: the vector read from "3 4" drops back to zero.
    p.setFloat(1.5f);
    EXPECT_EQ(p.asString, "1.5");
    EXPECT_EQ(p.asInt, 1);
    EXPECT_EQ(p.asVector.x, 0.0f);

    p.setFloat(-2.75f);
    EXPECT_EQ(p.asInt, -2);  // truncated toward zero
    p.setFloat(1.0f / 3.0f);
    EXPECT_EQ(p.asString, "0.333333");  // six significant digits
    p.setFloat(3e10f);
    EXPECT_EQ(p.asInt, 2147483647);  // clamped, not undefined

    p.setInt(-42);
    EXPECT_EQ(p.asString, "-42");
    EXPECT_FLOAT_EQ(p.asFloat, -42.0f);
    // The value is above the int range; the string and float still show it in full.
    p.setUInt(4000000000u);
    EXPECT_EQ(p.asString, "4000000000");
    EXPECT_FLOAT_EQ(p.asFloat, 4e9f);

    // Truth values are written as the digits 1 and 0, not as words.
    p.setBool(true);
    EXPECT_EQ(p.asString, "1");
    EXPECT_FLOAT_EQ(p.asFloat, 1.0f);
    p.setBool(false);
    EXPECT_EQ(p.asString, "0");
    EXPECT_EQ(p.asBool, 0);
}

// Unlike setString, where "true" reads 0, load turns true and false into 1 and 0. A param with no
// key loads under the empty key, and one with no value loads as empty text.
TEST(PropertyMap, LoadAndSaveKeepTheTextAndTurnTruthValuesIntoDigits) {
    pugi::xml_document in;
    ASSERT_TRUE(in.load_string(R"(<settings>
        <param key="zoom" value="1.50"/>
        <param key="full" value="true"/>
        <param key="sound" value="false"/>
        <param key="size" value="12 34"/>
        <param value="no key"/>
        <param key="empty"/>
    </settings>)"));
    KCPropertyMap map;
    map.load(in.child("settings"));

    EXPECT_FLOAT_EQ(map.value("zoom").asFloat, 1.5f);
    EXPECT_EQ(map.value("zoom").asInt, 1);
    // "1.50" reads as true, matching its integer reading of 1.
    EXPECT_EQ(map.value("zoom").asBool, 1);
    EXPECT_EQ(map.value("full").asBool, 1);
    EXPECT_FLOAT_EQ(map.value("size").asVector.y, 34.0f);

    pugi::xml_document out;
    map.save(out.append_child("settings"));
    std::vector<std::pair<std::string, std::string>> saved;
    // Pairs are gathered in document order, so the expected list also checks that save writes keys
    // in ascending order.
    for (const pugi::xml_node param : out.child("settings").children("param")) {
        saved.emplace_back(param.attribute("key").value(), param.attribute("value").value());
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", "no key"}, {"empty", ""}, {"full", "1"}, {"size", "12 34"}, {"sound", "0"}, {"zoom", "1.50"}};
    EXPECT_EQ(saved, expected);
}

// load updates the keys it finds and keeps the rest: "a" survives, "b" becomes 5, and there are
// still two entries.
TEST(PropertyMap, LoadUpdatesExistingKeysAndKeepsOthers) {
    KCPropertyMap map;
    map.setString("a", "1");
    map.setString("b", "2");
    pugi::xml_document in;
    ASSERT_TRUE(in.load_string(R"(<p><param key="b" value="5"/></p>)"));
    map.load(in.child("p"));
    EXPECT_EQ(map.value("a").asInt, 1);
    EXPECT_EQ(map.value("b").asInt, 5);
    EXPECT_EQ(map.entries().size(), 2u);
}

TEST(PropertyMap, MissingKeyReadsAsAllZero) {
    // The map is const, so value must answer a missing key without inserting it.
    const KCPropertyMap map;
    EXPECT_EQ(map.find("nothing"), nullptr);
    const KCProperty& missing = map.value("nothing");
    EXPECT_EQ(missing.asBool, 0);
    EXPECT_EQ(missing.asInt, 0);
    EXPECT_EQ(missing.asFloat, 0.0f);
    EXPECT_TRUE(missing.asString.empty());
}

TEST(PropertyMap, ListenerHearsEachNotifyingChangeOnceButNoTruthValues) {
    KCPropertyMap map;
    Recorder recorder;
    map.setListener(recorder.listener());

    // setBool reports nothing, whether called on the map or on a property. The four records are
    // therefore the string, the int, the float and the unsigned set, in that order.
    map.setBool("flag", true);
    map.setString("name", "Ann");
    // find gives the stored property, whose setters report to its map under its key.
    map.find("flag")->setInt(7);
    map.find("name")->setFloat(2.5f);
    map.find("name")->setUInt(9);
    map.find("flag")->setBool(false);

    ASSERT_EQ(recorder.changes.size(), 4u);
    EXPECT_EQ(recorder.changes[0].key, "name");
    EXPECT_EQ(recorder.changes[0].text, "Ann");
    EXPECT_EQ(recorder.changes[1].key, "flag");
    EXPECT_EQ(recorder.changes[1].text, "7");
    EXPECT_EQ(recorder.changes[2].text, "2.5");
    EXPECT_EQ(recorder.changes[3].text, "9");
}

TEST(PropertyMap, CopiesReportToTheirOwnListener) {
    KCPropertyMap original;
    Recorder first;
    original.setListener(first.listener());
    original.setString("volume", "5");
    // Cleared so only changes made after copying are counted.
    first.changes.clear();

    KCPropertyMap copy(original);
    // Each copied property is owned by the new map, so its changes cannot reach the original's
    // listener.
    EXPECT_EQ(copy.find("volume")->owner(), &copy);
    Recorder second;
    copy.setListener(second.listener());
    copy.find("volume")->setInt(8);
    EXPECT_TRUE(first.changes.empty());
    ASSERT_EQ(second.changes.size(), 1u);
    // The copy holds its own values; setting 8 there leaves the original at 5.
    EXPECT_EQ(original.value("volume").asInt, 5);

    KCPropertyMap assigned;
    // Assignment rebinds owners too, so the change below reaches only the third recorder.
    assigned = copy;
    Recorder third;
    assigned.setListener(third.listener());
    assigned.find("volume")->setInt(9);
    EXPECT_EQ(second.changes.size(), 1u);
    EXPECT_EQ(third.changes.size(), 1u);
}

TEST(PropertyMap, AValueAssignedIntoAnEntryStillReportsToItsMap) {
    KCPropertyMap source;
    source.setString("x", "1");
    KCPropertyMap target;
    Recorder recorder;
    target.setListener(recorder.listener());
    // setBool creates the entry without reporting, so the recorder starts empty.
    target.setBool("x", false);

    *target.find("x") = *source.find("x");
    // Assigning a property copies the value but keeps the entry's owner, so the next change still
    // reaches this map's listener.
    EXPECT_EQ(target.find("x")->owner(), &target);
    target.find("x")->setInt(3);
    ASSERT_EQ(recorder.changes.size(), 1u);

    // A property copied out of a map has no owner.
    KCProperty loose = *target.find("x");
    EXPECT_EQ(loose.owner(), nullptr);
    loose.setInt(4);  // a free-standing value reports to nobody
    EXPECT_EQ(recorder.changes.size(), 1u);
}

}  // namespace
