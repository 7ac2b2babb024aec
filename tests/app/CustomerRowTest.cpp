/*
 * Checks the row of customers: which orders count as ready, what serving one pays and uses up, who
 * comes next, and how rewards, earned items and the admin tool behave. Wants and Steps build task
 * tables as JSON, and Open writes them to a temporary folder before it launches a game that reads
 * them. Open must therefore come first in each test of the fixture, as the game and the references
 * to its parts are empty until then. The last test stands apart and launches one game per language
 * to compare rectangles on the screen.
 */
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>

#include "TemporaryFolder.h"
#include "board/Board.h"
#include "board/collectables/EnergyCollector.h"
#include "board/customers/CustomerRewardsManager.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/customers/DefaultCustomer.h"
#include "board/customers/EarnedItemsComponent.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/mode/GameMode.h"
#include "board/selection/BoardOrderSelectManager.h"
#include "data/counters/CurrencyData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/CounterRewards.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/cache/CacheSystem.h"
#include "ui/screens/TopBar.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {
namespace {

using testing::ElementsAre;

/// A row of the task tables that orders eggs of those levels, and pays 10 coins.
std::string Wants(std::initializer_list<int> levels, const std::string& name = "Marlo") {
    // Equal levels stay separate orders: {1, 1} becomes two entries of Eggs-1. An empty list gives
    // a customer who wants nothing.
    std::vector<std::string> orders;
    for (const int level : levels)
        orders.push_back(fmt::format(R"({{"I":"Eggs","O":{}}})", level));
    return fmt::format(R"({{"Type":0,"Na":"{}","Os":[{}],"Rws":[{{"Type":0,"A":10}}]}})", name, fmt::join(orders, ","));
}

/// A table with level 1 alone. Each step is its customers, joined by commas.
std::string Steps(std::initializer_list<std::string> steps) {
    // The separator closes one step and opens the next, so steps A and B come out as
    // "Ts":[[A],[B]]. Customers joined by a comma within one string share a step.
    return fmt::format(R"({{"1":{{"Ts":[[{}]]}}}})", fmt::join(steps, "],["));
}

class CustomerRowTest : public testing::Test {
protected:
    /// The game on an emptied board, with these task tables.
    void Open(const std::string& tasks, const std::string& extraTasks = "{}", const std::string& account = {}) {
        const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
        // The stream is a temporary that closes at the end of its statement, so the table is
        // complete on disk before the driver starts.
        std::ofstream(Tables.Path / "Tasks.json") << tasks;
        std::ofstream(Tables.Path / "ExtraTasks.json") << extraTasks;
        Game.emplace(Options{.TablesDirectories = {scripts / "tables/quiet", Tables.Path}});
        Game->Launch();
        Drive::Script::FromText(account).Run(*Game);
        Drive::Script::FromFile(scripts / "start.inc").Run(*Game);

        Mode = App::Get<GameMode>();
        Tasks = App::Get<CustomerTaskManager>();
        for (const Ref<Item>& item : Mode->GetBoard().GetItems())
            Mode->GetBoard().RemoveItem(item);
        PlayerData::ExtraCustomers().AddCustomers(1);
        // The start script ran with the earlier record and a board that still had its items. The
        // row is set up once more, now that the extra customers are added and the cells are empty.
        Tasks->Initialize(*App::Get<GameMode>());
    }
    Item& Put(Coord cell, const std::string& chain, int level, bool isLocked = false) {
        Item& item = ItemManager::CreateFromProduct({chain, level});
        // Locked before it joins the board, so the customers do not meet it as a free item first.
        item.SetLocked(isLocked);
        Mode->GetBoard().AddItem(cell, item, false);
        return item;
    }
    // Raises the click itself, without a pointer, so it does not depend on where the button lies
    // on the screen.
    static void Tap(UIButton& button) { button.Click.Raise(button); }
    // Looked up anew at each call: once a customer has left or the row is reordered, this is
    // somebody else.
    Customer& Front() { return Tasks->CustomerComponents().at(0); }
    static int Money() { return PlayerData::Currencies().Money.Value(); }
    static std::vector<int> StoredSteps(const CustomersData& record) {
        std::vector<int> steps;
        // Reads the slots stored under level 1, the one level that Steps writes. Steps count from
        // 0.
        for (const CustomerPlayerData& slot : record.Items().Get(1))
            steps.push_back(slot.Order);
        return steps;
    }

    // Declared before the game, so it is destroyed after it, and the folder outlasts the driver
    // that was given its path.
    TemporaryFolder Tables;
    std::optional<Drive::Driver> Game;
    Ref<GameMode> Mode;
    Ref<CustomerTaskManager> Tasks;
};

TEST_F(CustomerRowTest, EqualOrdersNeedAFreeItemEachAndPayOnce) {
    Open(Steps({Wants({1, 1})}));
    const int before = Money();
    Put({0, 0}, "Eggs", 1);
    Put({1, 0}, "Eggs", 1, true);
    EXPECT_TRUE(Front().IsSelected());
    // One free egg and one locked egg do not fill two equal orders, so this tap pays nothing,
    // although the customer is already selected.
    Tap(Front().DoneButton());
    EXPECT_EQ(Money(), before);

    Put({2, 0}, "Eggs", 1);
    Put({3, 0}, "Eggs", 1);
    Tap(Front().DoneButton());
    // The second tap comes before the customer has left. It must neither pay again nor take the
    // third free egg, which is why 3-0 is still there below.
    Tap(Front().DoneButton());
    EXPECT_EQ(Money(), before + 10);
    EXPECT_THAT(Mode->GetBoard().GetItems(),
                ElementsAre(Mode->GetBoard().GetItem({1, 0}), Mode->GetBoard().GetItem({3, 0})));
    EXPECT_EQ(Mode->GetOrderSelectManager().Count(), 0);

    Game->Wait(2.5);
    EXPECT_TRUE(Tasks->Customers().empty());
    EXPECT_TRUE(Scene::Root().GetInChildren<AllCustomerDoneWarning>());
}

TEST_F(CustomerRowTest, AnExtraCustomerWithTheSameKeyNeitherBlocksNorDeletesANormalOne) {
    Open(Steps({Wants({0}), Wants({3})}), Steps({Wants({1}), Wants({4})}));
    Put({0, 0}, "Eggs", 1);
    // The extra customer wants Eggs-1, so it is the one at the front and the one served. Its
    // record goes on to step 1, while the normal customer's stays at step 0.
    Tap(Front().DoneButton());
    Game->Wait(3);
    EXPECT_THAT(StoredSteps(PlayerData::Customers()), ElementsAre(0));
    EXPECT_THAT(StoredSteps(PlayerData::ExtraCustomers()), ElementsAre(1));

    Put({0, 0}, "Eggs", 0);
    Tap(Front().DoneButton());
    Game->Wait(3);
    EXPECT_THAT(StoredSteps(PlayerData::Customers()), ElementsAre(1));
    EXPECT_EQ(Tasks->Customers().size(), 2u);
}

TEST_F(CustomerRowTest, BackReturnsWhenTheLastOfTwoHasLeft) {
    // The first customer orders nothing and is ready without any item. Its name stands for no
    // known person, yet it must still get a character.
    Open(Steps({Wants({}, "Nobody") + "," + Wants({0})}));
    Put({0, 0}, "Eggs", 0);
    const auto customers = Tasks->GetReadyCustomers();
    EXPECT_TRUE(customers.at(0)->Character());
    Tap(customers.at(0)->DoneButton());
    Tap(customers.at(1)->DoneButton());
    Game->Wait(1);
    // The references do not keep a customer alive, so they turn false once it has left. Back stays
    // off until the other has gone too.
    EXPECT_FALSE(customers[0]);
    EXPECT_FALSE(Mode->IsBackEnabled());
    Game->Wait(1);
    EXPECT_TRUE(Mode->IsBackEnabled());
}

TEST_F(CustomerRowTest, TheEleventhWaitsUntilSomeoneIsServed) {
    std::string crowd = Wants({0});
    for (int more = 0; more < 9; ++more)
        crowd += "," + Wants({4});
    // The step has 1 + 9 + 1 = 11 customers, and the extra table adds one. Of these 12 the row
    // takes 11, and the one who wants Eggs-2 is left in the queue.
    Open(Steps({crowd + "," + Wants({2})}), Steps({Wants({4})}));
    EXPECT_EQ(Tasks->Customers().size(), 11u);
    const Ref<Customer> queued = Tasks->NextCustomers().at(0);

    Put({0, 0}, "Eggs", 0);
    Put({1, 0}, "Eggs", 2);
    // The egg that it wants already lies on the board, but a customer who still waits does not
    // count as ready.
    EXPECT_FALSE(queued->IsTaskReady());
    Tap(Front().DoneButton());
    Game->Wait(2);
    EXPECT_EQ(queued, &Front());
    EXPECT_THAT(Tasks->GetReadyCustomers(), ElementsAre(queued));
}

TEST_F(CustomerRowTest, DropsSlotsThatTheTableLacksAndGoesOnToTheNextStep) {
    Open(Steps({Wants({0}), Wants({1}) + "," + Wants({2})}));
    // Neither slot fits the table: it has no level 77, and 5 lies beyond its two steps as well as
    // the customers in them. Both are dropped, and the two customers of step 1 come instead of
    // step 0 again.
    PlayerData::Customers().SetItems({{1, {{1, 0, 5}}}, {77, {{77, 0, 0}}}});
    Tasks->Initialize(*App::Get<GameMode>());
    EXPECT_EQ(Tasks->Customers().size(), 2u);
    EXPECT_THAT(PlayerData::Customers().Items().Keys(), ElementsAre(1));
    EXPECT_THAT(StoredSteps(PlayerData::Customers()), ElementsAre(1, 1));
}

TEST_F(CustomerRowTest, NoticesAMergeThatAddsNothing) {
    Open(Steps({Wants({0})}));
    // Removed this way, the egg goes without the customer noticing, so it still passes for ready
    // until the merge is raised.
    Mode->GetBoard().RemoveItem(Put({0, 0}, "Eggs", 0), true);
    EXPECT_TRUE(Front().IsTaskReady());
    Mode->Matched.Raise(Mode, {});
    EXPECT_FALSE(Front().IsTaskReady());
}

TEST_F(CustomerRowTest, InsertedRewardsLeadTheStrip) {
    Open(Steps({Wants({0})}));
    CustomerRewardsManager& strip = Front().Reward();
    const auto first = std::make_shared<EnergyReward>(1);
    strip.InsertRewards({first, std::make_shared<XPReward>(2)});
    const auto shown = [&] {
        std::string texts;
        for (const auto& label : strip.GetNode().GetAllInChildren<Text>())
            texts += label->GetText();
        return texts;
    };
    EXPECT_EQ(shown(), "+1+2+10");
    strip.RemoveReward(first);
    // The label of the removed reward is gone after one step of the game.
    Game->Step();
    EXPECT_EQ(shown(), "+2+10");
    EXPECT_EQ(strip.Rewards().size(), 2u);
}

TEST_F(CustomerRowTest, EarnedItemsArePlacedInOrderWhileThereIsRoom) {
    Open("{}");
    // Counts back from the far corner. Cell 0 would be 6-8 and is skipped, cell 1 is 5-8 and cell
    // 62 is 0-0, so 62 of the 63 cells are filled and 6-8 stays free.
    for (int cell = 1; cell < 63; ++cell)
        Put({6 - cell % 7, 8 - cell / 7}, "Eggs", 0);
    PlayerData::EarnedItems().Add({"Eggs", 2});
    PlayerData::EarnedItems().Add({"Eggs", 3});
    Tap(App::Get<EarnedItemsComponent>()->Button());
    // No room is left for the second item, which must stay among the earned ones rather than be
    // lost.
    Tap(App::Get<EarnedItemsComponent>()->Button());
    EXPECT_EQ(Mode->GetBoard().GetItem({6, 8})->MatchID(), "Eggs-2");
    EXPECT_THAT(PlayerData::EarnedItems().Items(), ElementsAre(EarnedItemData("Eggs", 3)));
}

TEST_F(CustomerRowTest, TheAdminToolMakesTheOrderAndGivesInputBack) {
    Open(Steps({Wants({2})}), "{}", "account tag Admin");
    Put({3, 4}, "Pans", 3);
    Tap(Front().GetNode().FindNode("AddProducerButton")->Get<UIButton>());
    // Input is off while the tool works, so it has to be given back when the order is made, and
    // also when the tool gives up, as in the next test.
    EXPECT_FALSE(Input::IsEnabled());
    Game->Wait(3);
    EXPECT_TRUE(Front().IsTaskReady());
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(CustomerRowTest, TheAdminToolStopsWhenATapMakesNothing) {
    Open(Steps({Wants({2})}), "{}", "account tag Admin");
    Put({3, 4}, "Pans", 3);
    // The tap fails although the energy is not exactly 0.
    CacheSystem::Read<CurrencyCacheData>()->SetEnergy(-1);
    Tap(Front().GetNode().FindNode("AddProducerButton")->Get<UIButton>());
    Game->Wait(2);
    EXPECT_FALSE(Front().IsSelected());
    EXPECT_TRUE(Input::IsEnabled());
}

/// The energy timer hangs under its counter, just above the row: in every language it stays clear of the customers,
/// whose heads it would otherwise cover. A customer's whole room counts, since a head may reach the top of it.
TEST(CustomerRow, TheEnergyTimerStandsClearOfThePortraitsInEveryLanguage) {
    constexpr float ClearSpace = 12;
    const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
    for (const char* language : {"en", "fr", "de", "ja", "ko", "pt", "es", "tr"}) {
        Drive::Driver game(
            Options{.TablesDirectories = {scripts / "tables/quiet", scripts / "tables/last-energy"}, .Language = language});
        game.Launch();
        Drive::Script::FromFile(scripts / "start.inc").Run(game);
        const Ref<Node> timer = TopBar::GetEnergyCollector()->GetNode().FindNode("TimerText");
        // A hidden timer or an empty row would let the comparison below pass without comparing
        // anything, so both end the test.
        ASSERT_TRUE(timer && timer->IsActiveInHierarchy()) << language;
        const auto customers = Scene::Root().GetAllInChildren<DefaultCustomer>();
        ASSERT_FALSE(customers.empty()) << language;
        const Rect label = timer->Bounds();
        // Grown by the clear space on each side: a label from 100 to 120 in height counts as 88 to
        // 132, so a customer under it whose top is at 95 fails without touching the text.
        const Rect surrounding{label.Min - Vector2{ClearSpace, ClearSpace}, label.Max + Vector2{ClearSpace, ClearSpace}};
        for (const Ref<DefaultCustomer>& customer : customers) {
            const Rect room = customer->GetNode().Bounds();
            EXPECT_FALSE(surrounding.Overlaps(room)) << language << ": the timer's bottom at " << label.Min.Y
                                                     << ", the customer's top at " << room.Max.Y;
        }
    }
}

} // namespace
} // namespace Korvel::Merge
