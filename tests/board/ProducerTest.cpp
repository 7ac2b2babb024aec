/*
 * Checks how a producer picks its next product and where its list of products comes from. The
 * first tests build pickers and producers by hand and look at single draws, or at fifty in a row
 * where chance is involved. The later ones feed JSON to the reward tables and the producer rules,
 * then compare the rows that come out, partly as written JSON.
 */
#include "board/producers/Producer.h"

#include <set>

#include "board/merging/DuplicatesAndRewardsFactory.h"
#include "data/TestTables.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "data/prices/Consumer.h"
#include "data/producers/ProducerRule.h"
#include "engine/core/LogHook.h"

namespace Korvel::Merge {
namespace {

// The running totals are 25, 50 and 99.9, so a draw of 25 still belongs to 'a' and 25.01 to 'b'. A
// draw of 99.99 lies past the total and must fall back to 'c', because 'y' has no odds; likewise 0
// must skip 'x'.
TEST(ProportionalRandom, ABoundaryGoesToTheEarlierEntryAndAnOvershootToTheLastWithOdds) {
    ProportionalRandom<char> picker({{'x', 0}, {'a', 25}, {'b', 25}, {'c', 49.9f}, {'y', 0}});
    const std::pair<float, char> cases[]{{0, 'a'}, {25, 'a'}, {25.01f, 'b'}, {50.01f, 'c'}, {99.99f, 'c'}};
    for (const auto& [draw, expected] : cases)
        EXPECT_EQ(picker.Get(draw), expected) << draw;
}

TEST(Producer, DrawsEvenlyWhenNothingHasWeight) {
    Producer producer({ProductData({"Eggs", 0}, 0), ProductData({"Eggs", 1}, 0)});
    std::set<int> drawn;
    // With even odds, fifty draws miss one of the two entries about once in 2^49 runs, so the test
    // is random but does not flicker.
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(producer.GetRandomData().Order);
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1));
}

TEST(Producer, DrawsNoEntryThatNamesNoItem) {
    // A null entry of a damaged table reads as a product of no chain.
    // The handler outlives the test until the next game clears it, so it holds its own list.
    const auto log = std::make_shared<std::vector<std::string>>();
    Log::Received().Subscribe([log](const LogEntry& entry) { log->push_back(entry.Message); });
    Producer producer({ProductData(), ProductData({"Money", 0})});
    EXPECT_THAT(*log, testing::Contains(testing::HasSubstr("names no item")));
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(producer.GetRandomData().ID, "Money");
    EXPECT_THAT(producer.Products(), testing::SizeIs(1));
    EXPECT_TRUE(Producer({ProductData()}).Products().empty());
}

TEST(Producer, AForcedProductIsUsedOnce) {
    Producer producer({ProductData({"Eggs", 0})});
    producer.Next = Product("Fish", 2);
    EXPECT_EQ(producer.GetRandomData().ID, "Fish");
    EXPECT_EQ(producer.GetRandomData().ID, "Eggs");
}

using ProducerRules = WithTables;

// Null entries are skipped rather than drawn: level 1 has nothing left and gives no reward, while
// level 2 can only give Money, whose absent order reads as 0.
TEST_F(ProducerRules, AMergeRewardListOfNullEntriesGivesNoReward) {
    Tables->SetJson(Table::MergeRewards, R"({"Coffees": [{"Fr": 1, "To": 1, "Prs": [null]},
                                                        {"Fr": 2, "To": 2, "Prs": [null, {"Pr": {"I": "Money"}}]}]})");
    EXPECT_EQ(DuplicatesAndRewardsFactory::GetRewardsProduct(Product("Coffees", 1)), std::nullopt);
    EXPECT_EQ(DuplicatesAndRewardsFactory::GetRewardsProduct(Product("Coffees", 2)), Product("Money", 0));
}

TEST_F(ProducerRules, TheLevelRuleRepeatsItsDrawAndFavoursWhatIsCheap) {
    const auto rule = Parse<LevelProducerRule>(R"({"Rls": [{"Max": 30, "Co": 3}]})");
    const std::vector<ProductData> products = rule->GetProducts(10);
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(Write(rule->GetProducts(10)), Write(products));

    const auto price = [](const ProductData& row) { return Consumer::GetAmount(ConsumerType::Diamonds, row.Product); };
    const int total = price(products[0]) + price(products[1]) + price(products[2]);
    for (const ProductData& row : products) {
        EXPECT_LE(price(row), 30);
        // Weights fall as the share of the total price rises. Prices of 10, 20 and 30 would total
        // 60 and give weights of about 83.3, 66.7 and 50.
        EXPECT_NEAR(*row.Weight, 100 - 100.0 * price(row) / total, 0.01);
    }
    EXPECT_THAT(Parse<LevelProducerRule>(R"({"Rls": [{"Max": -1, "Co": 3}]})")->GetProducts(10), testing::IsEmpty());
}

TEST_F(ProducerRules, TheToolRuleListsOnlyDiscoveredTools) {
    const auto rule =
        Parse<ToolProducerRule>(R"({"Prs": [{"Pr": {"I": "Paints", "O": 0}, "W": 3}, {"Pr": {"I": "Builds"}}]})");
    EXPECT_THAT(rule->GetProducts(), testing::IsEmpty());
    // Finding Paints at order 2 is enough to list the rule's row for order 0. Builds stays out
    // because it was not discovered, and Repairs because the rule does not name it.
    PlayerData::Collection().Add({"Paints", 2});
    PlayerData::Collection().Add({"Repairs", 0});
    EXPECT_EQ(Write(rule->GetProducts()), R"([{"Pr":{"I":"Paints","O":0},"W":3}])");
}

} // namespace
} // namespace Korvel::Merge
