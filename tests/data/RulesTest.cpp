/*
 * Pins the numbers and defaults that the rule readers draw from the Rules table. Each test first
 * puts its own JSON in place of the shipped table, then asks the static readers, so the
 * replacement has to come before the calls it should affect. Availability also depends on the
 * player's "Level" statistic, which those tests set themselves.
 */
#include "data/TestTables.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/rules/CommonShopRules.h"
#include "data/rules/CooldownRule.h"
#include "data/rules/CostsRule.h"
#include "data/rules/FeatureRules.h"
#include "data/rules/RewardedVideosRule.h"

namespace Korvel::Merge {
namespace {

using Rules = WithTables;

TEST_F(Rules, ALongWaitIsCheaperByTheMinute) {
    Tables->SetJson(Table::Rules, R"({"Cooldowns":{"Money":{"Seconds":1},
        "Diamonds":{"Seconds":300,"PerSeconds":60,"Discount":{"Min":50,"Max":100}}}})");
    const RuleSection section = CooldownRule::GetData(ConsumerType::Diamonds);
    // Any started minute is paid: 300 s is 5 and 301 s is 6. Long waits earn the discount: an hour
    // costs 54 instead of 60, and a day 720 instead of 1440, the Min of 50 percent.
    const std::pair<float, int> cases[] = {{0, 0}, {100, 2}, {300, 5}, {301, 6}, {600, 10}, {3600, 54}, {86400, 720}};
    for (const auto& [seconds, price] : cases)
        EXPECT_EQ(CooldownRule::Get(section, seconds), price) << seconds;
    // A currency without a section costs nothing, but one whose section lacks the price fields
    // throws.
    EXPECT_EQ(CooldownRule::Get(CooldownRule::GetData(ConsumerType::Energy), 100), 0);
    EXPECT_THROW(CooldownRule::Get(CooldownRule::GetData(ConsumerType::Money), 100), JsonError);
}

TEST_F(Rules, CostsDoubleWithTheLevel) {
    Tables->SetJson(Table::Rules, R"({"Costs":{"Diamonds":{"Discounts":[1,1,0.9],"Multiples":{"A":1.5}},
        "Money":{"Discounts":[],"Multiples":{"A":1.5}}}})");
    EXPECT_EQ(CostsRule::Get(ConsumerType::Diamonds, {"A", 0}), 2);
    // 1.5 doubled three times is 12, and the discount of 0.9 makes it 10.8, charged as 11.
    EXPECT_EQ(CostsRule::Get(ConsumerType::Diamonds, {"A", 3}), 11);
    EXPECT_EQ(CostsRule::Get(ConsumerType::Money, {"A", 3}), 12);
    // An item without a multiple costs 1 at level 3; a currency without a section costs 0.
    EXPECT_EQ(CostsRule::Get(ConsumerType::Money, {"B", 3}), 1);
    EXPECT_EQ(CostsRule::Get(ConsumerType::Energy, {"A", 3}), 0);
}

TEST_F(Rules, DefaultsHoldUntilASectionIsFound) {
    Tables->SetJson(Table::Rules, "");
    EXPECT_EQ(RateUsRule::GetStartLevel(), 5);
    // With no table text at all the cost is 1, not the 0 of a currency missing from a filled
    // table.
    EXPECT_EQ(CostsRule::Get(ConsumerType::Diamonds, {"A", 3}), 1);
    EXPECT_TRUE(RewardedVideosRule::IsEnabled(RewardedVideosRule::GetLocked()));
    EXPECT_FALSE(RewardedVideosRule::CheckCost(RewardedVideosRule::GetLocked(), -1));

    Tables->SetJson(Table::Rules, R"({"RewardedVideos":{"Locked":{"Enabled":false,"Amount":{"Max":9}}}})");
    EXPECT_FALSE(RewardedVideosRule::IsEnabled(RewardedVideosRule::GetLocked()));
    // The maximum is inclusive: 9 passes and 10 does not.
    EXPECT_TRUE(RewardedVideosRule::CheckCost(RewardedVideosRule::GetLocked(), 9));
    EXPECT_FALSE(RewardedVideosRule::CheckCost(RewardedVideosRule::GetLocked(), 10));
}

TEST_F(Rules, AFeatureNeedsItsSectionItsSwitchAndItsLevel) {
    Tables->SetJson(Table::Rules, R"({"Shop":{"StartLevel":3},"Offers":{"Enabled":false},"Duplicates":{}})");
    PlayerData::Statistics().SetValue("Level", 2);
    EXPECT_FALSE(CommonShopRules::IsAvailable("Shop"));
    PlayerData::Statistics().SetValue("Level", 3);
    EXPECT_TRUE(CommonShopRules::IsAvailable("Shop"));
    // An empty section is enough, since the switch and the level are optional; a missing section
    // is not.
    EXPECT_TRUE(CommonShopRules::IsAvailable("Duplicates"));
    EXPECT_FALSE(CommonShopRules::IsAvailable("Offers"));
    EXPECT_FALSE(CommonShopRules::IsAvailable("BundlesShop"));
}

/// A start level is a level like any other, however far it is from the player's.
TEST_F(Rules, AStartLevelOutOfRangeIsALevelLikeAnyOther) {
    Tables->SetJson(Table::Rules, R"({"Shop":{"StartLevel":99999999999},"Duplicates":{"StartLevel":-1},
        "BundlesShop":{"StartLevel":-99999999999},"RewardedVideos":{"StartLevel":99999999999},
        "RateUs":{"StartLevel":-99999999999},"Books":{"StickerStartLevel":99999999999}})");
    PlayerData::Statistics().SetValue("Level", 3);
    EXPECT_FALSE(CommonShopRules::IsAvailable("Shop"));
    EXPECT_TRUE(CommonShopRules::IsAvailable("Duplicates"));
    EXPECT_TRUE(CommonShopRules::IsAvailable("BundlesShop"));

    // These values do not fit in 32 bits, so the getters must return a wider type for them to come
    // back unchanged.
    EXPECT_EQ(RewardedVideosRule::GetStartLevel(), 99999999999);
    EXPECT_EQ(RateUsRule::GetStartLevel(), -99999999999);
    EXPECT_EQ(BooksRule::GetStickerStartLevel(), 99999999999);
}

} // namespace
} // namespace Korvel::Merge
