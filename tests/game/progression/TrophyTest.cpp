/*
 * Tests trophy conditions and the trophy list loaded from XML. condition() wraps one condition
 * element in a minimal trophy, loads it and hands back that condition, and argument() fills the
 * member of trophyArgument that matches the type text. The parameterized cases check progress for
 * every value type and operator. The list tests check that checkTrophy earns a trophy once, tells
 * the listeners, and can earn it again after clearEarned. The file tests check that a broken
 * document yields an error with a reason and no trophies.
 */
#include "game/progression/gcTrophyList.h"

#include <gtest/gtest.h>

using namespace nonograms;

namespace {

// The trophy must load without an error; at(0) throws when it kept no condition, which fails the
// test instead of reading past the vector.
G_TROPHY::Condition condition(const char* type, const char* op, const char* value) {
    pugi::xml_document document;
    const std::string xml = std::string("<t name='t'><condition value_type='") + type + "' operator='" + op +
                            "' value='" + value + "'/></t>";
    EXPECT_TRUE(document.load_string(xml.c_str()));
    G_TROPHY trophy;
    EXPECT_EQ(trophy.load(document.document_element()), "");
    return trophy.conditions.at(0);
}

// Only the member named by type is set; an unknown type leaves the argument as
// default-constructed.
trophyArgument argument(const char* type, double a) {
    trophyArgument argument;
    const std::string form = type;
    if (form == "bool") argument.asBool = a != 0;
    if (form == "float") argument.asFloat = static_cast<float>(a);
    if (form == "int") argument.asInt = static_cast<std::int32_t>(a);
    if (form == "uint") argument.asUInt = static_cast<std::uint32_t>(a);
    return argument;
}

// a is the raw argument that argument() converts to the member type; progress is the value the
// condition must report for it.
struct ProgressCase {
    const char* type;
    const char* op;
    const char* value;
    double a;
    float progress;
};

class TrophyProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(TrophyProgressTest, MeasuresTheArgumentAgainstTheCondition) {
    const ProgressCase& c = GetParam();
    EXPECT_FLOAT_EQ(condition(c.type, c.op, c.value).progress(argument(c.type, c.a)), c.progress)
        << c.type << " " << c.op << " " << c.value << " with " << c.a;
}

// The int and uint cases expect whole quotients: "==" 4 with 9 gives 9 / 4 = 2, and ">=" -2 with
// -5 gives 2, while the float case "==" 1.0 with 0.7 gives 0.7.
INSTANTIATE_TEST_SUITE_P(TypesAndOperators, TrophyProgressTest,
                         ::testing::Values(
                             // comparisons give 0 or 1 in every type
                             ProgressCase{"bool", ">", "0", 1, 1}, ProgressCase{"bool", "<", "1", 1, 0},
                             ProgressCase{"bool", "!=", "yes", 0, 1}, ProgressCase{"bool", "<=", "false", 0, 1},
                             ProgressCase{"float", ">", "2.5", 2.5, 0}, ProgressCase{"float", "<", "30", 29.5, 1},
                             ProgressCase{"float", "!=", "1", 1, 0}, ProgressCase{"float", "<=", "30", 30, 1},
                             ProgressCase{"int", ">", "-3", -2, 1}, ProgressCase{"int", "<", "8", 8, 0},
                             ProgressCase{"int", "!=", "8", 7, 1}, ProgressCase{"int", "<=", "-1", 0, 0},
                             ProgressCase{"uint", ">", "5", 6, 1}, ProgressCase{"uint", "<", "5", 6, 0},
                             ProgressCase{"uint", "!=", "5", 5, 0}, ProgressCase{"uint", "<=", "5", 5, 1},
                             // "==" and ">=" measure towards the target
                             ProgressCase{"bool", "==", "true", 1, 1}, ProgressCase{"bool", ">=", "true", 0, 0},
                             ProgressCase{"float", "==", "1.0", 0.7, 0.7f}, ProgressCase{"float", ">=", "1.0", 1, 1},
                             ProgressCase{"int", ">=", "8", 6, 0}, ProgressCase{"int", "==", "4", 9, 2},
                             ProgressCase{"int", ">=", "-2", -5, 2}, ProgressCase{"uint", ">=", "100", 99, 0},
                             ProgressCase{"uint", ">=", "100", 100, 1}, ProgressCase{"uint", "==", "100", 250, 2},
                             // a target of 0 is met or not, never divided by
                             ProgressCase{"int", ">=", "0", 0, 1}, ProgressCase{"int", ">=", "0", -1, 0},
                             ProgressCase{"int", "==", "0", 3, 0}, ProgressCase{"uint", ">=", "0", 0, 1},
                             ProgressCase{"uint", "==", "0", 1, 0}, ProgressCase{"float", ">=", "0", 0, 1},
                             ProgressCase{"float", "==", "0", 0.5, 0},
                             // unknown operator texts mean ">="
                             ProgressCase{"uint", "=>", "10", 20, 2}));

// After its name is changed, the condition reports 0 even for an argument that meets "== 1".
TEST(TrophyTest, AConditionForAnotherNameMeasuresNothing) {
    G_TROPHY::Condition named = condition("bool", "==", "1");
    named.name = "elsewhere";
    EXPECT_FLOAT_EQ(named.progress(argument("bool", 1)), 0);
}

constexpr const char* TROPHIES = R"(<trophies>
  <t name='tr_stars_1' desc='d1' bonus='50' image_open='open.png' image_close='close.png'>
    <condition value_type='uint' operator='>=' value='10'/></t>
  <t name='tr_stars_2' bonus='100'><condition value_type='uint' operator='>=' value='30'/></t>
  <t name='tr_all_trophy'><condition value_type='bool' operator='==' value='true'/></t>
</trophies>)";

class TrophyListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document_.load_string(TROPHIES));
        ASSERT_EQ(list_.load(document_), "");
        // The listener is this fixture's heard, which records the names of earned trophies in the
        // order they arrive.
        list_.addListener({this, &TrophyListTest::heard});
    }
    void heard(const G_TROPHY& trophy) { earned_.push_back(trophy.name); }

    pugi::xml_document document_;
    gcTrophyList list_;
    std::vector<std::string> earned_;
};

TEST_F(TrophyListTest, ATrophyIsEarnedOnceAndTheListenersHearIt) {
    ASSERT_EQ(list_.trophies().size(), 3u);
    const G_TROPHY& first = list_.trophies()[0];
    EXPECT_EQ(first.desc, "d1");
    EXPECT_EQ(first.bonus, 50);
    EXPECT_EQ(first.imageOpen, "open.png");

    // 9 stays below the target 10, so nothing is earned and no listener is called.
    EXPECT_FALSE(list_.checkTrophy("tr_stars_1", argument("uint", 9)));
    EXPECT_TRUE(list_.checkTrophy("tr_stars_1", argument("uint", 12)));
    EXPECT_FALSE(list_.checkTrophy("tr_stars_1", argument("uint", 40)));  // never twice
    // An unknown name earns nothing, and the listener list shows tr_stars_1 was heard exactly
    // once.
    EXPECT_FALSE(list_.checkTrophy("no_such_trophy", argument("uint", 40)));
    EXPECT_EQ(earned_, std::vector<std::string>{"tr_stars_1"});

    EXPECT_FALSE(list_.allEarned());
    // 30 meets ">= 30" exactly, which earns the last trophy with a condition of its own.
    EXPECT_TRUE(list_.checkTrophy("tr_stars_2", argument("uint", 30)));
    EXPECT_TRUE(list_.allEarned());  // the trophy for all of them does not count itself

    // Clearing the flags lets the same argument earn tr_stars_1 a second time.
    list_.clearEarned();
    EXPECT_FALSE(list_.find("tr_stars_1")->earned);
    EXPECT_TRUE(list_.checkTrophy("tr_stars_1", argument("uint", 12)));
}

// Each broken document must give an error that contains its reason text, and the list must stay
// empty, so a partly loaded file never survives.
TEST(TrophyFileTest, AFileThatCannotWorkIsRefusedWithAReason) {
    const struct {
        const char* xml;
        const char* reason;
    } cases[] = {
        {"<root><trophies/></root>", "no \"trophies\""},
        {"<trophies><t><condition value_type='int' operator='>' value='1'/></t></trophies>", "no name"},
        {"<trophies><t name='a'><condition value_type='int' operator='>' value='ten'/></t></trophies>", "not a number"},
        {"<trophies><t name='a'><condition value_type='uint' operator='>' value='-1'/></t></trophies>", "not a number"},
        {"<trophies><t name='a'/></trophies>", "exactly one condition"},
        {"<trophies><t name='a'><condition value_type='int' value='1'/></t></trophies>", "exactly one condition"},
        {"<trophies><t name='a'><condition value_type='int' operator='>' value='1'/>"
         "<condition value_type='int' operator='>' value='2'/></t></trophies>",
         "exactly one condition"},
    };
    // A fresh document and list per case keep one case's trophies or error from leaking into the
    // next.
    for (const auto& c : cases) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        gcTrophyList list;
        const std::string error = list.load(document);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.xml << " gave \"" << error << "\"";
        EXPECT_TRUE(list.trophies().empty());
    }
}

}  // namespace
