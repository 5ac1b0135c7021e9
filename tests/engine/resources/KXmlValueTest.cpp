/*
 * Checks the parsers that turn XML attribute and element text into booleans, integers, reals,
 * vectors, four-byte words and points, plus the UTF-8 and UTF-16 converters. Most tests are tables
 * of input text and expected value, and report the failing input in quotes. The rules pinned down
 * are lenient: a number is read from the leading characters and the rest is ignored, missing parts
 * read as zero, and the checked variants clamp into a range.
 */
#include "engine/resources/KUtf.h"
#include "engine/resources/KXmlValue.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace KAD;

TEST(XmlValue, TruthValueByFirstCharacter) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Only the first character decides, so "yes" and "Y" are true while "on" and "2" are not; no
    // leading space is skipped, so " 1" is false.
    const Case cases[] = {{"yes", true}, {"True", true}, {"1", true}, {"t", true},      {"Y", true},
                          {"on", false}, {"2", false},   {"", false}, {"false", false}, {" 1", false}};
    for (const Case& c : cases) EXPECT_EQ(textToBool(c.text), c.expected) << '"' << c.text << '"';
}

TEST(XmlValue, IntegerIsTheLeadingDecimalNumber) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Leading spaces and one sign are skipped, and reading stops at the first non-digit: "3.9"
    // gives 3 and "0x1F" gives 0. Values beyond the 32-bit range saturate to its limits.
    const Case cases[] = {{"12abc", 12},
                          {"abc", 0},
                          {"", 0},
                          {"-7", -7},
                          {"+7", 7},
                          {"  42", 42},
                          {"3.9", 3},
                          {"-", 0},
                          {"+-1", 0},
                          {"0x1F", 0},
                          {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases) EXPECT_EQ(textToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(XmlValue, RealIsTheLeadingCNumber) {
    struct Case {
        const char* text;
        float expected;
    };
    // Unlike the boolean reader, this skips leading spaces, and "+2e2" reads the exponent to give
    // 200.
    const Case cases[] = {{"1.5", 1.5f}, {"-0.25xyz", -0.25f}, {"+2e2", 200.0f}, {".5", 0.5f},
                          {"abc", 0.0f}, {"", 0.0f},           {" 3", 3.0f},     {"7.", 7.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(textToFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(XmlValue, SplitKeepsEmptyPartsButNoTrailingOne) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(splitText("", " "), Parts{});
    EXPECT_EQ(splitText("a b", " "), (Parts{"a", "b"}));
    // Two separators in a row give an empty part between them, while a separator at the end adds
    // nothing, so "a::::b::" yields a, "", b.
    EXPECT_EQ(splitText("10  20", " "), (Parts{"10", "", "20"}));
    EXPECT_EQ(splitText("a b ", " "), (Parts{"a", "b"}));
    EXPECT_EQ(splitText(" a", " "), (Parts{"", "a"}));
    EXPECT_EQ(splitText("gameplay::process::undo", "::"), (Parts{"gameplay", "process", "undo"}));
    EXPECT_EQ(splitText("a::::b::", "::"), (Parts{"a", "", "b"}));
    // A text that is only the separator still gives one empty part, while empty text gives none.
    EXPECT_EQ(splitText("::", "::"), Parts{""});
    // An empty separator leaves the text whole.
    EXPECT_EQ(splitText("abc", ""), Parts{"abc"});
}

TEST(XmlValue, VectorAndPairNeedTwoParts) {
    float x = 9, y = 9;
    // "10  20" splits into "10", "", "20"; the second part is the empty one, so y reads 0 and the
    // 20 is never used.
    EXPECT_TRUE(textToVector2("10  20", x, y));
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 0);
    // One part is too few, so the call returns false and x keeps the 10 from the previous call.
    EXPECT_FALSE(textToVector2("1.5", x, y));
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_TRUE(textToVector2("-1.5 2.25 7", x, y));
    EXPECT_FLOAT_EQ(x, -1.5f);
    EXPECT_FLOAT_EQ(y, 2.25f);

    std::int32_t a = 5, b = 6;
    EXPECT_FALSE(textToIntPair("3", a, b));
    EXPECT_EQ(a, 5);
    EXPECT_TRUE(textToIntPair("3 4", a, b));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
}

TEST(XmlValue, FourBytesMostSignificantFirst) {
    struct Case {
        const char* text;
        std::uint32_t expected;
    };
    // Parts fill the word first byte highest, so "1 2 3 4" gives 0x01020304. Parts above 255 or
    // below 0 come out as 0xFF, and a fifth part is ignored.
    const Case cases[] = {{"255 0 0 255", 0xFF0000FFu},
                          {"1 2 3 4", 0x01020304u},
                          {"256 -1 511 0", 0x00FFFF00u},
                          {"255 255 255 255 9", 0xFFFFFFFFu}};
    for (const Case& c : cases) {
        std::uint32_t word = 0;
        EXPECT_TRUE(textToBytes4(c.text, word)) << c.text;
        EXPECT_EQ(word, c.expected) << c.text;
    }
    std::uint32_t kept = 0x12345678u;
    // Three parts fail and leave the word as it was.
    EXPECT_FALSE(textToBytes4("1 2 3", kept));
    EXPECT_EQ(kept, 0x12345678u);
}

TEST(XmlValue, PointReadsMissingPartsAsZero) {
    float x = 9, y = 9, z = 9;
    textToPoint3("1 2 3", x, y, z);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_FLOAT_EQ(z, 3);
    textToPoint3("4", x, y, z);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_FLOAT_EQ(z, 0);
}

TEST(XmlValue, AttributesAndElementText) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<a flag="y" n="12abc" r="2.5" s="hi"><b><!--c-->text<i/>more</b><e/></a>)"));
    pugi::xml_node a = doc.child("a");
    EXPECT_TRUE(attrBool(a, "flag"));
    EXPECT_FALSE(attrBool(a, "missing"));
    EXPECT_EQ(attrInt(a, "n"), 12);
    EXPECT_EQ(attrInt(a, "missing"), 0);
    EXPECT_FLOAT_EQ(attrFloat(a, "r"), 2.5f);
    EXPECT_EQ(attrText(a, "s"), "hi");
    EXPECT_EQ(attrText(a, "missing"), "");
    // elementText returns only the first text child: it skips the comment and ignores "more" after
    // <i/>. An empty or missing element gives "".
    EXPECT_EQ(elementText(a.child("b")), "text");
    EXPECT_EQ(elementText(a.child("e")), "");
    EXPECT_EQ(elementText(a.child("none")), "");
}

// Readings for numbers that size and place things: clamped into range, NaN
// read as 0, beyond-float reals as infinities that the range then clamps.
TEST(XmlValue, CheckedReadingsClampAndRefuseNaN) {
    constexpr KS_REAL_RANGE unit{-1.0f, 1.0f};
    const struct {
        const char* text;
        std::int32_t asInt;
        float asReal;
    } cases[] = {
        {"2147483647", 100, 1.0f}, {"-99999999999", -100, -1.0f},
        {"1e308", 1, 1.0f},        {"-1e308", -1, -1.0f},
        {"nan", 0, 0.0f},          {"inf", 0, 1.0f},
        {"0.5", 0, 0.5f},          {"abc", 0, 0.0f},
    };
    for (const auto& c : cases) {
        // Integer reading stops after the "1" of "1e308" and gives 1, while the real reading
        // overflows and clamps to 1.0. "2147483647" clamps to 100, and "inf" has no digits, so it
        // reads as 0.
        EXPECT_EQ(textToIntIn(c.text, {-100, 100}), c.asInt) << c.text;
        EXPECT_EQ(textToFloatIn(c.text, unit), c.asReal) << c.text;
    }
    EXPECT_EQ(textToFloat("1e308"), std::numeric_limits<float>::infinity());
    // -1e39 is beyond the float range, so it becomes negative infinity instead of failing.
    EXPECT_EQ(textToFloat("-1e39"), -std::numeric_limits<float>::infinity());

    float x = 7.0f, y = 7.0f;
    EXPECT_FALSE(textToVector2In("nan", x, y, unit));
    EXPECT_EQ(x, 7.0f) << "too few parts leave the target as it was";
    EXPECT_TRUE(textToVector2In("nan 1e308", x, y, unit));
    // "nan" reads as 0, and 1e308 reads as infinity clamped to 1.
    EXPECT_EQ(glm::vec2(x, y), glm::vec2(0.0f, 1.0f));

    const struct {
        float value;
        std::int32_t truncated;
    } conversions[] = {{3.9f, 3},          {-3.9f, -3},          {std::nanf(""), 0},
                       {3e9f, 2147483647}, {-3e9f, -2147483647}, {std::numeric_limits<float>::infinity(), 2147483647}};
    for (const auto& c : conversions) EXPECT_EQ(truncToInt(c.value), c.truncated) << c.value;
}

TEST(Utf, ConvertsBothWaysAndReplacesBadBytes) {
    EXPECT_EQ(utf8ToUtf16("Ab"), u"Ab");
    EXPECT_EQ(utf8ToUtf16("\xD0\x9F\xD1\x80\xD0\xB8"), u"\u041F\u0440\u0438");
    EXPECT_EQ(utf8ToUtf16("\xE2\x82\xAC"), u"\u20AC");
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), u"\xD83D\xDE00");
    // Each bad byte becomes one U+FFFD, so the overlong pair gives two, the encoded surrogate
    // three and the cut sequence two.
    EXPECT_EQ(utf8ToUtf16("a\xFFz"), u"a\uFFFDz");
    EXPECT_EQ(utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(utf8ToUtf16("\xE2\x82"), u"\uFFFD\uFFFD");            // cut short
    EXPECT_EQ(utf16ToUtf8(u"\u041F\u20AC\xD83D\xDE00"), "\xD0\x9F\xE2\x82\xAC\xF0\x9F\x98\x80");
    // A lone high surrogate becomes the three-byte UTF-8 form of U+FFFD.
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
