/*
 * Checks how rewards are paid, how prices are taken and what becomes of claims that were cut
 * short. The fixture registers one object as collector, flight and source of popups, and it
 * records what it is asked to do. A payment reaches the player's counters at once, while the
 * display follows when the test lets the icons land. Claims are stored as they are made and
 * settled after a new start.
 */
#include <climits>
#include <map>

#include "SlowVideos.h"
#include "data/TestTables.h"
#include "data/catalogues/CurrencyVisuals.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/counters/ToolsData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/prices/CounterConsumers.h"
#include "data/prices/IShortagePrompts.h"
#include "data/rewards/CounterRewards.h"
#include "data/rewards/IRewardFlight.h"
#include "data/rewards/ItemReward.h"
#include "data/rewards/PendingClaims.h"
#include "data/rewards/RewardManager.h"
#include "data/rewards/RewardTargets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "framework/adverts/AdvertService.h"
#include "framework/cache/PlayerPrefsDataStorage.h"
#include "framework/serialization/JsonSerializer.h"

namespace Korvel::Merge {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// Stands for the whole screen: one counter, icons that land when told to, and the shortage popups.
struct Screen : Object, ICollector, IRewardFlight, IShortagePrompts {
    Ref<Node> Pivot() const override { return Target; }
    void SetValue(int amount, bool) override { Shown = amount; }
    // Only the latest flight is kept, and nothing lands until a test calls Icons.Landed.
    void Fly(RewardIcons icons) override { Icons = std::move(icons); }
    void Shake(Node&) override { ++Shakes; }
    Ref<Component> GetPopup(ConsumerType, int missingAmount) override {
        Missing = missingAmount;
        return nullptr;
    }

    Ref<Node> Target = Scene::Root().AddChild("Counter");
    RewardIcons Icons;
    // No amount shown in these tests is negative, so -1 tells that SetValue has not been called.
    int Shown = -1;
    int Shakes = 0;
    int Missing = 0;
};

class Rewards : public WithTables {
protected:
    Rewards() {
        CurrencyVisualDataManager::Initialize("");
        RewardTargets::SetCollector(RewardType::Diamonds, Hud);
        RewardFlight::Initialize(Hud);
        ShortagePrompts::Initialize(Hud);
    }
    static int Statistic(const std::string& key) { return PlayerData::Statistics().GetValue(key); }

    Screen Hud;
};
using Prices = Rewards;

TEST_F(Rewards, EachKindAddsToItsCounterAndCanBeTakenBack) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Type":0,"A":7})", "MoneyReceived"},
        {R"({"Type":1,"A":7})", "EnergyReceived"},
        {R"({"Type":2,"A":7})", "DiamondReceived"},
        {R"({"Type":3,"A":7})", "XP"},
    };
    for (const auto& [json, statistic] : cases) {
        // The cast fits the four kinds listed, which are backed by a counter of integers; tools
        // and items are tried apart below.
        const auto reward = std::dynamic_pointer_cast<IntSubscriberReward>(Parse<Reward>(json));
        const int before = reward->Subscriber().Value();
        reward->Execute(true);
        EXPECT_EQ(reward->Subscriber().Value(), before + 7) << json;
        EXPECT_EQ(Statistic(statistic), 7) << json;
        reward->Cancel();
        EXPECT_EQ(reward->Subscriber().Value(), before) << json;
    }

    Parse<Reward>(R"({"Type":6,"CuT":"Paints","A":2})")->Execute(true);
    EXPECT_EQ(PlayerData::Tools().GetTool("Paints")->Value(), 2);
    EXPECT_ANY_THROW(Parse<Reward>(R"({"Type":6,"CuT":"Spoons","A":2})")->Execute(true));

    // An amount of 2 is kept as two separate entries, and Cancel removes both.
    ItemReward items({"Eggs", 1}, 2);
    items.Execute(false);
    EXPECT_EQ(PlayerData::EarnedItems().Items().size(), 2u);
    items.Cancel();
    EXPECT_TRUE(PlayerData::EarnedItems().Items().empty());
}

/// The preference store, counting the writes under each key.
struct CountingStorage : IDataStorage {
    std::string Read(std::string_view key) override { return Store.Read(key); }
    void Write(std::string_view key, std::string_view value) override {
        ++Writes[std::string(key)];
        Store.Write(key, value);
    }
    void Delete(std::string_view key) override { Store.Delete(key); }
    void DeleteAll() override { Store.DeleteAll(); }
    bool HasKey(std::string_view key) override { return Store.HasKey(key); }

    PlayerPrefsDataStorage Store;
    std::map<std::string, int> Writes;
};

TEST_F(Rewards, ManyItemsAreSavedOnceAndEachIsKept) {
    // A message may pay thousands of items, and saving the whole list again for each one cost seconds.
    const auto storage = std::make_shared<CountingStorage>();
    CacheSystem::Initialize(
        std::make_shared<Serialization::JsonSerializer>(Serialization::JsonSerializerSettings{.OmitNulls = true}),
        storage);
    PlayerData::EarnedItems().Add({"Eggs", 2});
    // Only the writes made by the reward are to be counted, not that of the item before it.
    storage->Writes.clear();
    ItemReward({"Coffees", 1}, 1000).Execute(false);

    // One earlier item and the reward's 1000 make 1001, with the earlier one still first.
    std::vector<EarnedItemData> expected(1001, {"Coffees", 1});
    expected.front() = {"Eggs", 2};
    EXPECT_TRUE(PlayerData::EarnedItems().Items() == expected);
    EXPECT_EQ(storage->Writes[EarnedItemsPlayerData::StorageKey], 1);
    // Forgetting the object makes the next read come from the store, which proves that the one
    // write held all the items.
    CacheSystem::Forget<EarnedItemsPlayerData>();
    EXPECT_TRUE(CacheSystem::Read<EarnedItemsPlayerData>()->Items() == expected);
}

TEST_F(Rewards, TheDisplayCatchesUpAsTheIconsLand) {
    Hud.Target->SetPosition({40, 800});
    int landed = 0;
    {
        // The block lets go of the reward before its icons land, so the landing must work without
        // the caller's pointer.
        const auto reward = std::make_shared<DiamondReward>(12);
        reward->Delay = 0.2f;
        reward->Execute(false);
        reward->Move({}, {}, [&](Reward&) { ++landed; });
    }
    EXPECT_EQ(Hud.Shown, -1);
    EXPECT_EQ(Hud.Icons.End, (Vector2{40, 800}));
    // Twelve diamonds fly as five icons. Their delays run down to the reward's own 0.2 in steps of
    // a tenth of a second, so the first icon in the list leaves last.
    EXPECT_THAT(Hud.Icons.Delays,
                ElementsAre(FloatEq(0.6f), FloatEq(0.5f), FloatEq(0.4f), FloatEq(0.3f), FloatEq(0.2f)));

    Hud.Icons.Landed();
    // The new player's 200 diamonds and the 12 make 212. The counter was paid by Execute; only the
    // display waited.
    EXPECT_EQ(Hud.Shown, 212);
    EXPECT_EQ(Hud.Shakes, 1);
    EXPECT_EQ(landed, 1);
}

TEST_F(Rewards, ARowThatIsPaidAgainDoesNotLeaveLaterEachTime) {
    const auto row = std::make_shared<DiamondReward>(1);
    for (int levelUp = 0; levelUp < 2; ++levelUp) {
        // Turn 2 gives a delay of 0.2 seconds. If the turns were added up in the reward, the
        // second round would have 0.4.
        row->MoveInTurn(2, {});
        EXPECT_THAT(Hud.Icons.Delays, ElementsAre(FloatEq(0.2f)));
    }
}

TEST_F(Rewards, ConcatSumsOnlyEqualKindsAndLeavesItsInputAlone) {
    const auto rewards = Parse<std::vector<std::shared_ptr<Reward>>>(R"([{"Type":0,"A":5},
        {"Type":6,"CuT":"Paints","A":1},{"Type":6,"CuT":"Builds","A":1},{"Type":0,"CuT":"Money","A":7},
        {"Type":4,"I":"Eggs","O":0,"A":1},{"Type":4,"I":"Eggs","O":1,"A":1},{"Type":4,"I":"Eggs","O":0,"A":2}])");
    // The written input is kept to show that the sums go into new rewards: adding in place would
    // change it.
    const std::string input = Write(rewards);
    EXPECT_EQ(Write(RewardManager::Concat(*rewards)),
              R"([{"Type":0,"A":12},{"Type":6,"CuT":"Paints","A":1},{"Type":6,"CuT":"Builds","A":1},)"
              R"({"Type":4,"A":3,"I":"Eggs","O":0},{"Type":4,"A":1,"I":"Eggs","O":1}])");
    EXPECT_EQ(Write(rewards), input);

    // Two large gifts claimed together make the most there can be, not a debt that pays nothing.
    const auto large = Parse<std::vector<std::shared_ptr<Reward>>>(R"([{"Type":0,"A":1500000000},
        {"Type":0,"A":1500000000}])");
    // The sum of 3,000,000,000 does not fit a 32-bit int, which ends at 2,147,483,647, so the
    // amount stops there.
    EXPECT_EQ(RewardManager::Concat(*large).at(0)->Amount, INT_MAX);
}

TEST_F(Rewards, AClaimCutShortIsPaidOnceIfItWasCarriedOutAndOtherwiseForgotten) {
    const auto diamonds = [] { return PlayerData::Currencies().Diamond.Value(); };
    const int before = diamonds();
    const auto give = [](int amount) {
        return std::vector<std::shared_ptr<Reward>>{std::make_shared<DiamondReward>(amount)};
    };
    // The amounts 1, 10, 100 and 1000 each fill a digit of their own, so the later sums tell which
    // claims were paid.
    const int answered = PendingClaims::Add(ClaimKind::Messages, {"a"}, give(1));
    PendingClaims::Add(ClaimKind::Messages, {"b"}, give(10));
    PendingClaims::Add(ClaimKind::Messages, {"c"}, give(100));
    PendingClaims::Add(ClaimKind::EventTiers, {"d"}, give(1000));
    // An answered claim leaves the record, so that a later settling does not pay it again.
    PendingClaims::Remove(answered);
    EXPECT_FALSE(Preferences::GetString(CacheSystem::GetKey<PendingClaimsData>()).empty());
    // While their answers may still come, nothing judges them.
    PendingClaims::Settle(ClaimKind::Messages, [](const PendingClaim&) { return false; });
    EXPECT_EQ(CacheSystem::Read<PendingClaimsData>()->Items().size(), 3u);

    // The next start reads them from the disk.
    CacheSystem::Forget<PendingClaimsData>();

    // True pays b and removes it, and false removes c unpaid. The claim d is of another kind and
    // remains for its own settling.
    const auto carriedOut = [](const PendingClaim& claim) -> std::optional<bool> {
        if (claim.Keys.at(0) == "b")
            return true;
        if (claim.Keys.at(0) == "c")
            return false;
        return std::nullopt;
    };
    PendingClaims::Settle(ClaimKind::Messages, carriedOut);
    PendingClaims::Settle(ClaimKind::Messages, carriedOut);
    EXPECT_EQ(diamonds(), before + 10);
    ASSERT_EQ(CacheSystem::Read<PendingClaimsData>()->Items().size(), 1u);

    PendingClaims::Settle(ClaimKind::EventTiers, [](const PendingClaim&) { return true; });
    // This is 10 for b and 1000 for d. With the last claim gone the record itself is removed.
    EXPECT_EQ(diamonds(), before + 1010);
    EXPECT_FALSE(CacheSystem::HasData<PendingClaimsData>());

    // A record that cannot be read stops nothing.
    CacheSystem::Forget<PendingClaimsData>();
    // The rewards are a number instead of a list. Settling drops such a record rather than
    // throwing.
    Preferences::SetString(CacheSystem::GetKey<PendingClaimsData>(), R"({"Items":[{"Rewards":7}]})");
    PendingClaims::Settle(ClaimKind::Messages, carriedOut);
    EXPECT_FALSE(CacheSystem::HasData<PendingClaimsData>());
}

TEST_F(Prices, AreTakenWholeOrNotAtAll) {
    const auto price = std::make_shared<DiamondConsumer>(150);
    std::vector<std::string> outcomes;
    // Of 200 diamonds the first attempt takes 150 and leaves 50. The second finds too few and
    // takes nothing, and the popup is told of the missing 150 - 50 = 100.
    for (int attempt = 0; attempt < 2; ++attempt)
        price->Execute([&](bool) { outcomes.push_back("paid"); }, [&] { outcomes.push_back("short"); });

    EXPECT_THAT(outcomes, ElementsAre("paid", "short"));
    EXPECT_EQ(Hud.Shown, 50);
    EXPECT_EQ(Statistic("DiamondSpent"), 150);
    price->GetPopup();
    EXPECT_EQ(Hud.Missing, 100);
}

TEST_F(Prices, TellWhenTheyBecomeAffordable) {
    for (auto json : {R"({"Type":2,"A":0})", R"({"Type":5,"A":1,"I":"Builds"})"}) {
        const auto price = Parse<Consumer>(json);
        std::vector<bool> notices;
        price->Activated.Subscribe([&](bool isActive) { notices.push_back(isActive); });
        EXPECT_FALSE(price->IsActive()) << json;
        // For the tool the balance goes 1, 2, 0. Just the steps across the price give a notice, so
        // the second added one gives none.
        for (int change : {1, 1, -2}) {
            change > 0 ? price->Subscriber().Add(change) : price->Subscriber().Subtract(-change);
            App.Step();
        }
        EXPECT_THAT(notices, ElementsAre(true, false)) << json;
    }
}

TEST_F(Prices, EachVideoAnswersItsOwnCaller) {
    SlowVideos adverts;
    AdvertService::Initialize(adverts);
    std::optional<bool> first, second;
    {
        // The caller's pointer is gone before either video ends, and each request must still hold
        // its own callback: the first is closed and answers false, the second succeeds and answers
        // true.
        const auto shared = Consumer::GetConsumer(ConsumerType::RewardedVideos);
        shared->Execute([&](bool isPaid) { first = isPaid; });
        shared->Execute([&](bool isPaid) { second = isPaid; });
    }
    adverts.Requests.at(0)->Failed(RewardedResult::Closed);
    adverts.Requests.at(1)->Succeed();
    EXPECT_EQ(first, false);
    EXPECT_EQ(second, true);
}

} // namespace
} // namespace Korvel::Merge
