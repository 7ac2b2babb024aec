/*
 * Checks what the shop sells, how flash sales are drawn, and when the offers step lets its queue
 * go on. Tests of the draw work on small pools made by Eggs and read the result through Draw as
 * short names. The others first set tables or the player's data, then query the store or build the
 * screens, run frames where needed, and look at the data or the step afterwards.
 */
#include "data/TestTables.h"
#include "data/counters/StatisticsData.h"
#include "data/offers/BaseOfferData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/ItemReward.h"
#include "data/shop/PlayerStore.h"
#include "engine/scene/Scene.h"
#include "framework/json/JsonValue.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/OfferPopup.h"
#include "meta/offers/OfferQueueCommand.h"
#include "meta/shop/FlashSalesDraw.h"
#include "meta/shop/StoreManager.h"
#include "scenes/meta/OfferTemplates.h"
#include "scenes/meta/ShopTemplates.h"

namespace Korvel::Merge {

namespace {

using Shop = WithTables;
using Names = std::vector<std::string>;

// Each entry becomes its ID and order, such as "Eggs-5". The cast to a reference throws if a
// reward is not an item, which fails the test. The draw is passed by reference because it keeps
// its pool between calls.
Names Draw(FlashSalesDraw& draw, const JsonMap& odds, const FlashSalesDraw::Filter& accepts = {}) {
    Names names;
    for (const auto& entry : draw.Draw({JsonData(odds)}, ConsumerType::Diamonds, accepts)) {
        const auto& item = dynamic_cast<const ItemReward&>(*entry->Reward);
        names.push_back(fmt::format("{}-{}", item.ID, item.Order));
    }
    return names;
}

// The second argument is the fallback, a function that supplies a single item, Breads-4, once the
// eggs run out.
FlashSalesDraw Eggs(std::vector<int> levels) {
    return {{{"Eggs", std::move(levels)}}, [] { return FlashSalesDraw::Pool{{"Breads", {4}}}; }};
}

TEST_F(Shop, TheDecreaseCountsDownFromTheHighestLevel) {
    // Counting starts at 7, the highest of 2, 3, 5 and 7: 0 gives 7, 1 gives 5 and 2 gives 3. The
    // sign is ignored, so -2 also gives 3, and 9 stops at the lowest level. Without a decrease the
    // result is 2.
    const std::pair<std::optional<int>, const char*> cases[]{
        {std::nullopt, "Eggs-2"}, {0, "Eggs-7"}, {1, "Eggs-5"}, {2, "Eggs-3"}, {-2, "Eggs-3"}, {9, "Eggs-2"}};
    for (const auto& [decrease, expected] : cases) {
        // A new pool for each case, since an item drawn is gone for the next draw.
        FlashSalesDraw draw = Eggs({2, 3, 5, 7});
        EXPECT_EQ(Draw(draw, {{"Count", 1}, {"Decrease", decrease}}), Names{expected});
    }
}

TEST_F(Shop, DrawsShareThePoolAndEndWhenTheFallbackIsEmptyToo) {
    FlashSalesDraw draw = Eggs({1, 2, 3});
    // Odds without a count draw nothing and leave the pool whole.
    EXPECT_EQ(Draw(draw, {{"Left", 1}}), Names{});
    EXPECT_EQ(Draw(draw, {{"Count", 1}}), Names{"Eggs-1"});
    // Eggs-1 is gone and the filter refuses Eggs-2, which leaves Eggs-3. The fallback adds
    // Breads-4, and the draw ends with two of the nine asked for.
    EXPECT_EQ(Draw(draw, {{"Count", 9}}, [](const Product& item) { return item.Order != 2; }),
              (Names{"Eggs-3", "Breads-4"}));
}

TEST_F(Shop, ThePlayersBundleTakesPrecedenceOverTheCatalogue) {
    EXPECT_TRUE(StoreManager::GetStore("Bundles")->Keys().empty());
    EXPECT_TRUE(StoreManager::GetRewards("nothing").empty());
    EXPECT_FALSE(StoreManager::IsSoldOut("diamond_1"));

    // The reference points into the player's data, so both assignments below change what the store
    // manager reads.
    auto& bundle = PlayerData::Store().BundlesShop["bundles_1"];
    bundle = Parse<BundlesShopData>(R"({"Left":-1,"Rws":[{"Type":2,"A":7}]})");
    EXPECT_EQ(StoreManager::GetRewards("bundles_1").at(0)->Amount, 7);
    EXPECT_FALSE(StoreManager::IsSoldOut("bundles_1"));

    // Without rewards of its own the bundle falls back to the original ones, and without a Left it
    // counts as sold out, whereas -1 above did not.
    bundle = Parse<BundlesShopData>("{}");
    EXPECT_EQ(StoreManager::GetRewards("bundles_1").size(), StoreManager::GetOriginalRewards("bundles_1").size());
    EXPECT_TRUE(StoreManager::IsSoldOut("bundles_1"));
}

TEST_F(Shop, TheDayIsDrawnAgainWhenTheLevelOpensItsFlashSalesAndDailySpecials) {
    // The coins open before the rest of the shop, whose goods are not for sale anywhere until their level.
    StatisticsData::SetValue("Level", 2);
    const GameLayers layers(Scene::Root());
    const auto shop = BuildShop(layers);
    App.Step();
    // The day has its time although both lists are empty, so the time alone must not keep the
    // goods from being drawn at level 5.
    ASSERT_FALSE(PlayerData::Store().CreatedTime.empty());
    EXPECT_TRUE(PlayerData::Store().FlashSales.empty());
    EXPECT_TRUE(PlayerData::Store().DailySpecials.empty());

    // The same day, with the videos of level 5.
    PlayerData::Statistics().Level.Add(3);
    App.Run(1);
    EXPECT_FALSE(PlayerData::Store().FlashSales.empty());
    EXPECT_EQ(PlayerData::Store().DailySpecials.size(), 3U);

    // Later levels of the same day keep what the player has bought.
    PlayerData::Store().DailySpecials.front()->Left = 0;
    // Level 6 on the same day: the zero set above survives only if the list is not drawn again.
    PlayerData::Statistics().Level.Add(1);
    App.Run(1);
    EXPECT_EQ(PlayerData::Store().DailySpecials.front()->Left, 0);
}

TEST_F(Shop, TheOffersStepEndsWhenItsPopupGoesWithoutBeingClosed) {
    Tables->SetJson(Table::Stores, R"({"Offers":{"offers_1":{"I":"LoggedIn","As":"LoggedIn","Left":1}}})");
    const GameLayers layers(Scene::Root());
    const auto offers = BuildOffers(layers, layers.MainMenu, nullptr);
    App.Step();
    const auto step = std::make_shared<OfferQueueCommand>(offers, nullptr);
    step->Begin();
    App.Run(1);
    EXPECT_FALSE(step->IsCompleted());
    // No frame runs between hiding the popup and the check, so the step may not depend on a later
    // update to complete.
    offers->Popup().Hide(true);
    EXPECT_TRUE(step->IsCompleted());
}

// The parameter is the JSON of one offer.
class BrokenOffer : public WithTables, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenOffer, IsNotShownAndDoesNotHoldUpTheQueue) {
    // Doubled braces come out of the format as single ones; the lone pair is replaced by the
    // offer.
    Tables->SetJson(Table::Stores, fmt::format(R"({{"Offers":{{"offers_1":{}}}}})", GetParam()));
    const GameLayers layers(Scene::Root());
    const auto step = std::make_shared<OfferQueueCommand>(BuildOffers(layers, layers.MainMenu, nullptr), nullptr);
    step->Begin();
    // Begin alone must complete the step, as no frame is run here.
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_EQ(layers.MainMenu->FindNode("OfferButtons")->ChildCount(), 0);
}

// Each value differs in one respect from the offer that the test above shows: another I, no Left,
// an unknown As, or En set to false.
INSTANTIATE_TEST_SUITE_P(Shop, BrokenOffer,
                         testing::Values(R"({"I":"Other","As":"LoggedIn","Left":1})",
                                         R"({"I":"LoggedIn","As":"LoggedIn"})",
                                         R"({"I":"LoggedIn","As":"Unknown","Left":1})",
                                         R"({"I":"LoggedIn","As":"LoggedIn","Left":1,"En":false})"));

} // namespace

} // namespace Korvel::Merge
