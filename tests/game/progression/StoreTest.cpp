/*
 * Checks how gcStore picks the item to offer for a name and the count the player already holds. An
 * item qualifies when its value is greater than the count, nested items form a chain tried from
 * the outside in, endless items qualify at any count, and the first qualifying item of a name is
 * offered. The fixture loads one store document before each test, and the last test checks that
 * load refuses a document without items or nested past MAX_DEPTH.
 */
#include "game/progression/gcStore.h"

#include <gtest/gtest.h>

using namespace nonograms;

namespace {

constexpr const char* STORE = R"(<store>
  <item name='life' price='100' value='5' annotation='life_text' image='life.png'>
    <item name='life' price='200' value='6'><item name='life' price='300' value='7'/></item>
  </item>
  <item name='refill_hint' price='25' value='-1' endless='true'/>
  <item name='error' price='10'/>
  <item name='twin' price='1' value='3'/>
  <item name='twin' price='2' value='9'/>
</store>)";

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document_.load_string(STORE));
        ASSERT_EQ(store_.load(document_), "");
    }
    // Returns -1 when nothing is offered, so a missing item and a price compare in one
    // expectation.
    int priceOf(const std::string& name, int count) {
        const KCStoreItem* item = store_.findStoreItem(name, count);
        return item ? item->value("price").asInt : -1;
    }
    pugi::xml_document document_;
    gcStore store_;
};

TEST_F(StoreTest, AChainOffersOneStepAfterAnother) {
    EXPECT_EQ(priceOf("life", 4), 100);
    // Value 5 no longer exceeds count 5, so the nested item with value 6 and price 200 is offered.
    EXPECT_EQ(priceOf("life", 5), 200);
    EXPECT_EQ(priceOf("life", 6), 300);
    EXPECT_EQ(priceOf("life", 7), -1);
    const KCStoreItem* first = store_.findStoreItem("life", 0);
    EXPECT_EQ(first->value("annotation").asString, "life_text");
    EXPECT_EQ(first->value("image").asString, "life.png");
}

TEST_F(StoreTest, EndlessItemsAreAlwaysFoundAndItemsWithoutValueNever) {
    EXPECT_EQ(priceOf("refill_hint", 0), 25);
    EXPECT_EQ(priceOf("refill_hint", 1000), 25);
    EXPECT_EQ(store_.findStoreItem("refill_hint", 0)->value("value").asInt, -1);
    EXPECT_EQ(priceOf("error", -1), 10);  // value 0 only beats a negative count
    EXPECT_EQ(priceOf("error", 0), -1);
    EXPECT_EQ(priceOf("Life", 0), -1);  // names match exactly
}

TEST_F(StoreTest, OfTwoItemsOfOneNameTheFirstThatQualifiesIsOffered) {
    EXPECT_EQ(priceOf("twin", 0), 1);
    // The first twin's value 3 does not exceed count 3, so the second, with value 9 and price 2,
    // is offered.
    EXPECT_EQ(priceOf("twin", 3), 2);
}

TEST(StoreFileTest, FilesWithoutItemsOrNestedTooDeeplyAreRefused) {
    pugi::xml_document document;
    gcStore store;
    EXPECT_NE(store.load(document), "");
    std::string deep;
    // The loop runs MAX_DEPTH + 2 times, so the items nest past the limit.
    for (int i = 0; i <= KCStoreItem::MAX_DEPTH + 1; ++i) deep += "<item name='x' value='1'>";
    for (int i = 0; i <= KCStoreItem::MAX_DEPTH + 1; ++i) deep += "</item>";
    ASSERT_TRUE(document.load_string(("<store>" + deep + "</store>").c_str()));
    EXPECT_NE(store.load(document), "");
    // A refused load leaves no items behind, not even the ones above the failing depth.
    EXPECT_TRUE(store.items().empty());
}

}  // namespace
