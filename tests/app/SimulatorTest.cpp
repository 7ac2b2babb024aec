/*
 * Runs the simulator inside a launched game and compares the text of its report with results known
 * beforehand. The fixture points the game at a temporary folder, where a test may put tables of
 * its own, and then starts a simulation either through the logger or by tapping the real buttons
 * with a script. Both ways end in the report log, which the expectations search for marked-up
 * lines. Tables have to be written before the game is opened, and the game has to be open before
 * anything looks into the scene. The last test needs no game, since it builds the players' results
 * itself and formats them directly.
 */
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>

#include "TemporaryFolder.h"
#include "data/config/DataService.h"
#include "data/customers/CustomerData.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "simulator/engine/ReportLog.h"
#include "simulator/engine/Reports.h"
#include "simulator/tabs/TaskTableTests.h"

namespace Korvel::Merge::Test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Each producer has one product, so that nothing is left to chance.
constexpr char Producers[] = R"({
    "Pans":       {"3": {"C": {"Type": 1, "A": 1}, "Prs": [{"Pr": {"I": "Eggs", "O": 0}}]},
                   "4": {"C": {"Type": 1, "A": 3}, "Prs": [{"Pr": {"I": "Eggs", "O": 1}}]}},
    "Ovens":      {"3": {"C": {"Type": 1, "A": 2}, "Prs": [{"Pr": {"I": "Breads", "O": 0}}]}},
    "SeaStones":  {"0": {"C": {"Type": 1, "A": 2}, "Prs": [{"Pr": {"I": "Fish", "O": 0}}]}},
    "Planters":   {"3": {"C": {"Type": 1, "A": 1}, "Prs": [{"Pr": {"I": "SproutPots", "O": 0}}]}},
    "SproutPots": {"0": {"Prs": [{"Pr": {"I": "Veggies", "O": 0}}]}},
    "Stalls":     {"3": {"C": {"Type": 1, "A": 1}, "Prs": [{"Pr": {"I": "BubbleTeas", "O": 0}}]}},
    "BubbleTeas": {"1": {"Prs": [{"Pr": {"I": "Drinks", "O": 0}}]}}})";
// With these, a pot gives two Veggies, while a BubbleTeas-1 gives two Drinks and leaves a
// BubbleTeas-0 behind, which can be merged again.
constexpr char Defaults[] = R"({
    "SproutPots": {"0": {"Type": 2, "Li": {"Type": 0, "Co": 2}}},
    "BubbleTeas": {"1": {"Type": 2, "Li": {"Type": 1, "Co": 2, "O": 0}}}})";
// In the case of 27 taps, Pans-3 pauses after taps 10 and 20 for 60 seconds each, then after 5
// more for 300. The last two taps fill no further step, so the total is 420 seconds, or 7m 00s.
constexpr char Cooldowns[] = R"({
    "Pans":  {"3": [{"Du": 60, "P": 10, "R": 2}, {"Du": 300, "P": 5, "R": 1}]},
    "Ovens": {"3": [{"Du": 100, "P": 2, "R": 0}, {"Du": 900, "P": 1, "R": 1}]}})";

class SimulatorTest : public testing::Test {
protected:
    void Open() {
        Game.emplace(Options{.TablesDirectories = {Tables.Path}, .Scene = "simulator"});
        Game->Launch();
        Play("wait 2");
    }
    // Each stream is a temporary, closed at the end of its statement, so the files are complete
    // before the game launches.
    void OpenOnSmallTables() {
        std::ofstream(Tables.Path / "Producers.json") << Producers;
        std::ofstream(Tables.Path / "Defaults.json") << Defaults;
        std::ofstream(Tables.Path / "Cooldowns.json") << Cooldowns;
        Open();
    }
    void Play(const std::string& script) { Drive::Script::FromText(script).Run(*Game); }
    static TaskLogger& Logger() { return Scene::Root().GetInChildren<TaskLogger>(); }
    static std::string Log() { return Scene::Root().GetInChildren<ReportLog>()->GetText(); }
    // The markup on both sides pins the whole value: looking for 8 finds neither 18 nor 80.
    static std::string Line(std::string_view label, std::string_view value) {
        return fmt::format("{} :</color> {}</indent>", label, value);
    }

    /// The averages of one player, or nothing if the run does not end within ten minutes.
    std::string Simulate(MatchIDs producers, std::vector<MatchIDs> orders) {
        // Without this, the search for "Average" below could find the report of the previous case.
        Logger().LogClear();
        Logger().Initialize({std::move(producers), std::move(orders)});
        Logger().IsBegan = true;
        const RoutineHandle run = Logger().StartRoutine(Logger().Begin(1));
        // 6000 waits of 0.1 seconds are the ten minutes. The handle turns false once the routine
        // has ended, which stops the loop early.
        for (int tenth = 0; run && tenth < 6000; ++tenth)
            Game->Wait(0.1f);
        // A run that ended without writing "Average" makes substr throw, so it cannot pass for one
        // that timed out.
        return run ? "" : Log().substr(Log().find("Average"));
    }

    // Declared before the game, so that it is destroyed after it and the folder outlives its user.
    TemporaryFolder Tables;
    std::optional<Drive::Driver> Game;
};

// Producing level n takes 2^n items of level 0. For Drinks-2, that is four Drinks from two teas:
// the first costs two Stalls taps, the second only one, as the spent tea is merged in. That makes
// 3 energy, 3 + 4 = 7 taps and one spent tea left over.
TEST_F(SimulatorTest, SmallConfigurationsCostWhatWasWorkedOutByHand) {
    const struct {
        const char* Why;
        MatchIDs Producers;
        std::vector<MatchIDs> Orders;
        const char* Energy;
        const char* Taps;
        const char* Cooldowns;
        const char* Left;
    } cases[]{
        {"2^3 eggs", {"Pans-3"}, {{"Eggs-3"}}, "8", "8", "00s", "0"},
        {"half the taps at three times the price", {"Pans-4"}, {{"Eggs-3"}}, "12", "4", "00s", "0"},
        {"16 + 8 + 2 + 1 taps wait 60 + 60 + 300",
         {"Pans-3"},
         {{"Eggs-4", "Eggs-3"}, {"Eggs-1", "Eggs-0"}},
         "27",
         "27",
         "7m\u00a000s",
         "0"},
        {"a step with no repeats is never left: 4 x 100", {"Ovens-3"}, {{"Breads-3"}}, "16", "8", "6m\u00a040s", "0"},
        {"two producers wait side by side",
         {"Pans-3", "Ovens-3"},
         {{"Eggs-4", "Breads-1"}},
         "20",
         "18",
         "1m\u00a040s",
         "0"},
        {"six paid taps for each product", {"SeaStones-0"}, {{"Fish-0"}}, "12", "1", "00s", "0"},
        {"two pots of two free taps", {"Planters-3"}, {{"Veggies-2"}}, "2", "6", "00s", "0"},
        {"the spent tea counts towards the second", {"Stalls-3"}, {{"Drinks-2"}}, "3", "7", "00s", "1"},
        {"nothing makes it", {"Pans-3"}, {{"Breads-1", "Toys-0"}}, "0", "0", "00s", "0"},
    };
    OpenOnSmallTables();
    for (const auto& row : cases) {
        EXPECT_THAT(Simulate(row.Producers, row.Orders),
                    testing::AllOf(HasSubstr(Line("Energy", row.Energy)), HasSubstr(Line("Produce", row.Taps)),
                                   HasSubstr(Line("Cooldowns", row.Cooldowns)), HasSubstr(Line("Items", row.Left))))
            << row.Why;
    }
}

TEST_F(SimulatorTest, AnUnreachableOrderEndsByCancelAndNothingStartsUntilItsReportIsWritten) {
    std::ofstream(Tables.Path / "Tasks.json") << R"({"1":{"Ts":[[{"Type":0,"Os":[{"I":"Eggs","O":0}]}]]}})";
    std::ofstream(Tables.Path / "TestProducers.json") << R"({"1":["Pans-4"]})";
    OpenOnSmallTables();

    // The first tap on StartButton begins the run and the second cancels it. The third comes while
    // the report is still unwritten, and has to leave the button at Start.
    Play(R"(
        tap LevelTab
        until LevelTest/UserCount
        tap LevelTest/UserCount
        type 00
        tap LevelTest/StartButton
        wait 20
        expect hidden Block
        tap LevelTest/StartButton
        expect text LevelTest/StartButton Start
        tap LevelTest/StartButton
        expect text LevelTest/StartButton Start)");
    // Shows that the third tap really came before the report; otherwise it would prove nothing.
    ASSERT_THAT(Log(), Not(HasSubstr("Average")));
    Play("wait 3");
    EXPECT_THAT(Log(), HasSubstr("Average"));
    // Pans-4 makes no eggs of level 0, and its last level of eggs is all that can pile up.
    EXPECT_THAT(Log(), HasSubstr("Eggs-7"));
    EXPECT_FALSE(Logger().CurrentRun);
}

TEST_F(SimulatorTest, TheShippedListsCanServeEveryShippedCustomer) {
    Open();
    const auto check = [&](const SerializeDataService::TaskTable& tasks, const LevelProducers::Table& producers) {
        for (const auto& [key, entry] : tasks) {
            const MatchIDs owned = producers.Get(std::to_string(key));
            for (const MatchIDs& order : TaskTableTest::GetOrderMatchIDs(*entry)) {
                for (const std::string& item : order) {
                    // "Eggs-3" is looked up as "Eggs", and only the first producer listed for it
                    // counts. An empty list makes at() throw and fails the test.
                    const std::string maker = Logger().ProducedItems.Get(item.substr(0, item.find('-'))).at(0);
                    // The dash lets any level of the producer match, but no other producer whose
                    // name merely begins the same.
                    EXPECT_THAT(owned, testing::Contains(testing::StartsWith(maker + "-"))) << key << ": " << item;
                }
            }
            EXPECT_NE(Simulate(owned, TaskTableTest::GetOrderMatchIDs(*entry)), "") << key;
        }
    };
    check(*DataService::Current().GetTasks(), LevelProducers::Items());
    check(*DataService::Current().GetExtraTasks(), LevelProducers::ExtraItems());
}

TEST(SimulatorReports, AverageAndShareOverThePlayers) {
    Users users;
    for (const int taps : {10, 11, 12, 12}) {
        // The reference stays valid while the vector grows, because each result lives behind its
        // own shared pointer.
        UserResultData& user = *users.emplace_back(std::make_shared<UserResultData>(true, false));
        for (const char* id : {"A", "B", "C"})
            user.Add(id);
        user.Get("A")->ProducedItem = taps;
        // One player of four gets X-1, hence the shares of 25% and 75% below.
        user.Get("A")->Storage = {taps == 10 ? "X-1" : "X-0"};
        user.Get("C")->Storage = user.Get("C")->Rewards = {"Z-0"};
    }

    // The taps average 45 / 4 = 11.25, shown as 11; the "<" after it rules out any decimals.
    EXPECT_THAT(Reports::Averages(users, {}),
                testing::AllOf(HasSubstr("Produce :</color> 11<"), HasSubstr("Items :</color> 2<"),
                               HasSubstr("(m) :</color> 0<"), HasSubstr("User Time (s):</color> 13.75<")));
    // B stored nothing and leaves the gap between the commas. Z-0 is both stored and a reward,
    // which must not count as a duplicate.
    EXPECT_THAT(Reports::ToString(*users[0]),
                testing::AllOf(HasSubstr("Total Items :</color> X-1, , Z-0<br>"),
                               HasSubstr("Total Rewards :</color> Z-0<br>"), Not(HasSubstr("Duplicates"))));
    EXPECT_THAT(Reports::Percents(users, "A"), testing::ContainsRegex("X-0 :</color> 75.00%.*X-1 :</color> 25.00%"));
}

} // namespace
} // namespace Korvel::Merge::Test
