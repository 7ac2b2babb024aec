/*
 * Checks that the tables give a new player one fixed path through the first lessons, orders and
 * quests. The tests follow the same few items through several tables: the board that offers them,
 * the producer that makes Eggs, the customers who order them and the quests that their money pays
 * for. Changing a number in one table can therefore break a rule that spans others.
 */
#include "data/content/Content.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Korvel::Merge::Content {

namespace {

/// The cells that the lessons name, in which their merges can land, and the partner for the earned pan.
const std::map<std::string, Item> LessonCells{{"2-4", {"Pans", 0}}, {"3-4", {"Pans", 0}}, {"1-4", {"Pans", 1}},
                                              {"3-5", {"Pans", 2}}, {"3-6", {"Eggs", 1}}, {"6-5", {"Pans", 2}}};

bool IsUncoveredByTheLessons(int column, int row) {
    return std::ranges::any_of(LessonCells, [&](const auto& cell) {
        const std::string& key = cell.first;
        // The keys are read as one digit each for column and row, and only direct neighbours
        // count. Cell 4-5 is uncovered by 3-5, but 5-5 is not, because 6-5 is left out.
        return key != "6-5" && std::abs(key[0] - '0' - column) + std::abs(key[2] - '0' - row) == 1;
    });
}

} // namespace

TEST(ContentFirstGame, TheBoardOffersOnlyTheLessonsMerges) {
    const Entry board = Table("Board");
    const std::set<Item> inHand{{"Pans", 3}, {"Eggs", 0}, {"Eggs", 1}};
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 7; ++column) {
            const Entry cell = board[fmt::format("{}-{}", column, row)];
            // An absent "Lc" reads as false, so a free cell may omit it, while every other cell
            // must set it to true.
            const bool isFree = cell.Key() == "2-4" || cell.Key() == "1-4";
            cell.Expect(cell.Value().value("Lc", false) != isFree, "only 1-4 and 2-4 are free");

            const Item item = cell.AsItem();
            if (LessonCells.contains(cell.Key())) {
                cell.Expect(item == LessonCells.at(cell.Key()) && !cell.Has("Ob"), "is not what the lessons expect");
                continue;
            }
            const bool waitsForALevel = cell.Has("Ob") && cell["Ob"].Type() == Kind::LevelCover;
            cell.Expect(waitsForALevel || (item.Chain != "Pans" && TypeOf(item, "Ob") != Kind::WantedItem),
                        "could be reached before the last lesson");
            // A cell with no obstacle, or one whose obstacle a lesson merge removes, could offer
            // its item as a partner to those in hand.
            if (!cell.Has("Ob") || (!waitsForALevel && IsUncoveredByTheLessons(column, row)))
                cell.Expect(!inHand.contains(item), "would make a pair during the lessons");
        }
    }
    // Counts steps from the first member. Both keys were read in the loop above, so neither search
    // runs to the end.
    const Json& cells = board.Value();
    board.Expect(std::distance(cells.begin(), cells.find("3-5")) < std::distance(cells.begin(), cells.find("6-5")),
                 "must list 3-5 before 6-5");
}

TEST(ContentFirstGame, TheFirstProducerMakesOneThingWithoutSurprises) {
    const Item pan{"Pans", 3};
    const Entry producer = Table("Producers")[pan];
    Table("Producers")["Pans"].Expect(Table("Producers")["Pans"].Children().at(0).Key() == "3", "must start at 3");
    producer.Expect(producer["C"].Type() == Kind::EnergyPrice && producer["Prs"].Size() == 1 &&
                        producer["Prs"][0]["Pr"].AsItem() == Item{"Eggs", 0},
                    "must make Eggs-0 for energy");
    // "Type" is the single member allowed, which rules out a limit or an obstacle.
    const Entry defaults = Table("Defaults")[pan];
    defaults.Expect(defaults.Type() == Kind::PlainProducer && defaults.Size() == 1, "must be a plain tap producer");

    int taps = 2;
    // Merging pairs takes 2^n taps for an Eggs-n, so orders for Eggs-0 and Eggs-1 add 1 + 2 and
    // bring the count to 5.
    for (const Entry& order : Table("Tasks")[1]["Ts"][1][0]["Os"].Children())
        taps += 1 << order["O"].Number();
    if (Table("Cooldowns").Has(pan))
        Table("Cooldowns")[pan].Expect(Table("Cooldowns")[pan][0]["P"].Number() > taps, "rests during the lessons");

    for (const char* chain : {"Pans", "Eggs"})
        for (const Entry& row : Table("MergeRewards").Children(chain))
            row.Expect(row["Fr"].Number() > 3, "would drop an item during the lessons");
}

TEST(ContentFirstGame, TwoCustomersPayForTheFirstQuestAndNoMore) {
    const Entry steps = Table("Tasks")[1]["Ts"];
    const Entry first = steps[0][0], second = steps[1][0];
    steps.Expect(steps[0].Size() == 1 && steps[1].Size() == 1, "must start with two steps of one customer");
    first.Expect(first["Os"].Size() == 1 && first["Os"][0].AsItem() == Item{"Eggs", 2}, "must order Eggs-2");
    // Merging up to Eggs-n takes n + 1 cells, and each other finished order holds one more. With
    // two orders, Eggs-2 needs 3 + 1 = 4 cells and just fits.
    for (const Entry& order : second["Os"].Children())
        order.Expect(order["I"].Text() == "Eggs" && order["O"].Number() + second["Os"].Size() <= 4,
                     "must be Eggs that can be made in four cells");
    steps.Expect(Pays(first, Kind::ItemReward) + Pays(second, Kind::ItemReward) == 0, "must start without items");
    steps.Expect(Pays(first, Kind::ExperienceReward) + Pays(second, Kind::ExperienceReward) <
                     Table("LevelRamp")[1].Number(),
                 "must not start with a level-up");

    const Entry quests = Table("Maps")[0]["Qs"];
    const int price = quests[0]["C"]["A"].Number();
    const int afterFirst = Table("Currencies")["MO"].Number() + Pays(first, Kind::MoneyReward);
    const int afterSecond = afterFirst + Pays(second, Kind::MoneyReward);
    // With 10 at the start and customers who pay 20 and 25, the price must lie from 31 to 55. At
    // 50, a remainder of 5 plus the quest's own money must stay below the next price.
    quests[0].Expect(afterFirst < price && price <= afterSecond, "must become payable with the second customer");
    quests[1].Expect(afterSecond - price + Pays(quests[0], Kind::MoneyReward) < quests[1]["C"]["A"].Number(),
                     "must not be payable when it shows");

    const std::vector<Entry> rewards = quests[0]["Rws"].Children();
    // Finds the first reward of this kind; later item rewards are not looked at.
    const auto item = std::ranges::find(rewards, Kind::ItemReward, &Entry::Type);
    quests[0].Expect(item != rewards.end() && item->AsItem() == Item{"Pans", 2}, "must give Pans-2 as its first item");
}

TEST(ContentFirstGame, NothingInterruptsLevelOne) {
    const Entry rules = Table("Rules"), lessons = rules["Tutorials"];
    for (const Entry& gate : {rules["Duplicates"], rules["Offers"], lessons["Inventory"], lessons["Shop"]})
        gate.Expect(gate["StartLevel"].Number() >= 2, "must start after level 1");
    lessons.Expect(lessons["Inventory"]["StartLevel"].Number() != lessons["Shop"]["StartLevel"].Number(),
                   "must teach the inventory and the shop at different levels");
    lessons["Shop"].Expect(lessons["Shop"]["StartLevel"].Number() >= rules["Shop"]["StartLevel"].Number(),
                           "must wait for the shop to open");
    // Compares with the JSON value true, so a 1 or a "true" in the file fails.
    for (const char* key : {"Tutorial", "Dialogue"})
        Table("GameSettings")[key].Expect(Table("GameSettings")[key].Value() == true, "must be on");
}

} // namespace Korvel::Merge::Content
