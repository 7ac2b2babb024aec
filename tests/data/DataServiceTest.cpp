/*
 * Tests how configuration tables are parsed, cached and combined into item definitions, and how
 * data sources load and save over time. Most tests replace single tables with SetJson and then ask
 * the service for typed results. The last two drive frames by hand: one waits for a source to
 * finish loading, the other holds back the answers to save requests to see when the recorder asks
 * again.
 */
#include <climits>

#include "data/TestTables.h"
#include "data/config/DataServiceRecorder.h"
#include "data/items/CurrencyItemData.h"
#include "data/producers/LimitedProducerData.h"
#include "data/producers/ProducerData.h"
#include "data/producers/ProducerItemData.h"
#include "data/rewards/Reward.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {
namespace {

using Configuration = WithTables;
using testing::ElementsAre;

TEST_F(Configuration, EveryShippedTableParses) {
    SerializeDataService& tables = *Tables;
    EXPECT_TRUE(tables.GetLevelRewards() && tables.GetMaps() && tables.GetInventory() && tables.GetCooldowns());
    EXPECT_TRUE(tables.GetCooldownJsons() && tables.GetSales() && tables.GetDuplicates() && tables.GetMergeRewards());
    EXPECT_TRUE(tables.GetTasks() && tables.GetExtraTasks() && tables.GetLevelRamp() && tables.GetProducers());
    EXPECT_TRUE(tables.IsTool({"Builds", 0}));
    EXPECT_EQ(tables.GetDefaultData({"Pans", 3})->GetItemType(), ItemType::Producer);
    using Board = OrderedMap<std::string, std::shared_ptr<ItemData>>;
    EXPECT_EQ(Parse<Board>(tables.GetBoard())->size(), 63u);
}

// A definition is built anew for each request, because an item on the board changes its own limit.
// The producer rows behind it are only read, so both copies point to the same one.
TEST_F(Configuration, DefinitionsAreFreshAndTheirRowsShared) {
    Tables->SetJson(Table::Defaults,
                    R"({"A":{"1":{"Type":2,"Li":{"Type":0,"Co":3}}},"Coin":{"0":{"Type":3}},"X":{"0":{}}})");
    Tables->SetJson(Table::Producers, R"({"A":{"1":{"Prs":[{"Pr":{"I":"B","O":0}}]}}})");
    Tables->SetJson(Table::Cooldowns, R"({"A":{"1":[{"Du":600,"P":3,"R":2,"CT":3}]}})");
    Tables->SetJson(Table::Sales, R"({"B":{"0":{"Type":0,"A":2}}})");
    Tables->SetJson(Table::CurrencyRewards, R"({"Coin":{"0":{"Type":0,"A":1},"1":{"Type":0,"CuT":"Money"}}})");

    const auto first = std::dynamic_pointer_cast<ProducerItemData>(Tables->GetDefaultData({"A", 1}));
    const auto second = std::dynamic_pointer_cast<ProducerItemData>(Tables->GetDefaultData({"A", 1}));
    EXPECT_NE(first->Limit, second->Limit);
    EXPECT_EQ(first->ProducerData, second->ProducerData);
    EXPECT_EQ(first->CooldownDatas->at(0).Period, 3);

    // An item without a definition still becomes a plain item. Its sale price is attached from the
    // Sales table but does not appear in the written record.
    const auto unlisted = Tables->GetDefaultData({"B", 0});
    EXPECT_EQ(Write(unlisted), R"({"I":"B","O":0,"Lc":false})");
    EXPECT_EQ(unlisted->Sales->Amount, 2);
    // A reward that names no currency takes the ID of the item, here Coin; one that names Money
    // keeps it.
    EXPECT_EQ(dynamic_cast<CurrencyItemData&>(*Tables->GetDefaultData({"Coin", 0})).Reward->CurrencyType, "Coin");
    EXPECT_EQ(Tables->GetCurrencyRewardData({"Coin", 1})->CurrencyType, "Money");
    EXPECT_FALSE(Tables->GetProducerData({"A", 0}));
    // A definition without a Type cannot be turned into any kind of item, so it throws instead of
    // giving null.
    EXPECT_THROW(Tables->GetDefaultData({"X", 0}), JsonError);

    // The saved record carries no Type. The kind and the limit come from the definition of A at
    // order 1, while the lock comes from the save.
    const auto restored = Tables->GetItemData(*Parse<BoardItemData>(R"({"I":"A","O":1,"Lc":true})"));
    EXPECT_EQ(Write(restored), R"({"I":"A","O":1,"Lc":true,"Li":{"Type":0,"Co":3,"IUn":false}})");

    Tables->Reset();
    Tables->SetJson(Table::Producers, "{}");
    EXPECT_FALSE(Tables->GetProducerData({"A", 1}));
    // The item shares ownership of its row, so the row outlives the table it was read from. The
    // weight was not given and reads as 1.
    EXPECT_EQ(first->ProducerData->Products.at(0).Weight, 1);
}

// The error has to name the table, and neither the failure nor the empty result may stick: the
// next text is read without a Reset in between.
TEST_F(Configuration, ABadOrEmptyTableIsNotCached) {
    Tables->SetJson(Table::LevelRamp, R"({"1":[]})");
    EXPECT_THAT([&] { Tables->GetMaxXP(1); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr("LevelRamp")));
    Tables->SetJson(Table::LevelRamp, "");
    EXPECT_FALSE(Tables->GetLevelRamp());
    Tables->SetJson(Table::LevelRamp, R"({"1":50})");
    // The 50 stored for level 1 is where level 2 begins. Level 2 has no row of its own, so its
    // upper limit is INT_MAX and the player cannot rise past it.
    EXPECT_EQ(Tables->GetMinXP(1), 0);
    EXPECT_EQ(Tables->GetMinXP(2), 50);
    EXPECT_EQ(Tables->GetMaxXP(2), INT_MAX);

    Tables->SetJson(Table::Rules, "[]");
    EXPECT_THROW(Tables->GetRules(), JsonError);
}

// A makes B and B makes C, so C traces back to both. A lists B at two orders yet appears once, and
// K is left out because it is named as a crate.
TEST_F(Configuration, TracesProductsBackThroughProducersButNotCrates) {
    Tables->SetJson(Table::Names, R"({"Crates":["K"]})");
    Tables->SetJson(Table::Producers, R"({"K":{"0":{"Prs":[{"Pr":{"I":"C"}}]}},
        "A":{"0":{},"1":{"Prs":[{"Pr":{"I":"B"}},{"Pr":{"I":"B","O":1}}]}}, "B":{"1":{"Prs":[{"Pr":{"I":"C"}}]}}})");
    EXPECT_THAT(Tables->GetProducedFrom()->At("B"), ElementsAre("A"));
    EXPECT_THAT(Tables->GetProducedFrom()->At("C"), ElementsAre("A", "B"));
}

// The first board fails because its entry has no Type and A has no definition at order 0. In the
// second, order 1 takes Type 2 from the definition, an entry that is no object becomes null, and
// the keys keep their order.
TEST_F(Configuration, TheBoardGetsItsTypesFromTheDefinitions) {
    Tables->SetJson(Table::Defaults, R"({"A":{"1":{"Type":2}}})");
    Tables->SetJson(Table::Board, R"({"1-1":{"I":"A"}})");
    EXPECT_THROW(Tables->GetBoard(), JsonError);
    Tables->SetJson(Table::Board, R"({"2-0":{"I":"A","O":1},"0-0":7,"1-0":{"Type":4,"I":"A","O":0}})");
    EXPECT_EQ(Tables->GetBoard(), R"({"2-0":{"I":"A","O":1,"Type":2},"0-0":null,"1-0":{"I":"A","O":0,"Type":1}})");
}

TEST_F(Configuration, TheAdminSourceLoadsInAFrame) {
    // Loading runs as a coroutine, which needs a component to host it. Until the frames have run,
    // reading a table throws.
    CoroutineManager::Initialize(Scene::Root().AddChild("Host")->Add<BaseComponent>());
    const auto admin = std::make_shared<AdminDataService>();
    int completions = 0;
    admin->Completed.Subscribe([&] { ++completions; });
    admin->Initialize();
    EXPECT_ANY_THROW(admin->GetMaps());
    App.Run(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(admin->GetMaps());
    EXPECT_FALSE(admin->GetTestProducers());
}

// Keeps the save callbacks so that a test decides when, and whether, a save is answered.
struct SlowSource : AdminDataService {
    void OnSaved(DateTime, SaveCallback callback) override { Pending.push_back(std::move(callback)); }
    std::vector<SaveCallback> Pending;
};

TEST_F(Configuration, TheRecorderCountsFromTheLastAnswer) {
    const auto source = std::make_shared<SlowSource>();
    DataService::Initialize(source);
    const Ref<Node> node = Scene::Root().AddChild("Game");
    node->Add<TimerController>({.StartTime = [] { return DateTime(2026, 1, 5); }});
    node->Add<DataServiceRecorder>();

    App.Run(30);
    // After 30 seconds there is still a single request, since an unanswered save holds back the
    // next one.
    ASSERT_EQ(source->Pending.size(), 1u);
    source->Pending[0]({});
    App.Run(9.5);
    // The wait starts anew at the answer: nothing more after 9.5 seconds, and a second request by
    // 11.
    EXPECT_EQ(source->Pending.size(), 1u);
    App.Run(1.5);
    ASSERT_EQ(source->Pending.size(), 2u);

    // The answer to the second request arrives after the recorder is gone, so the callback must
    // not touch it.
    node->DestroyNow();
    EXPECT_NO_THROW(source->Pending[1]({}));
    EXPECT_ANY_THROW(DataServiceRecorder::Save());
}

} // namespace
} // namespace Korvel::Merge
