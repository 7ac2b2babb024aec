/*
 * Plays the shipped tables through on paper and checks their balance. A paper player walks the
 * maps in order and serves waiting customers until each quest can be paid; the rewards bring
 * experience, each level gained queues that level's customers, and so the next quests become
 * payable. The other tests read the tables directly, for the energy a customer takes, the coins on
 * sale, the rating level, the locked cells, the room files and the size of a full board. A broken
 * rule is reported on the entry that breaks it.
 */
#include "data/content/Content.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace Korvel::Merge::Content {

namespace {

constexpr int LastLevel = 30;

// The map gives the lowest level of each chain that can be had, and every level above it counts as
// within reach: with Pans at 2, Pans 3 passes and Pans 1 does not. A chain that is not in the map
// is out of reach at any level.
bool Holds(const std::map<std::string, int>& lowest, const Item& item) {
    return lowest.contains(item.Chain) && lowest.at(item.Chain) <= item.Level;
}

// Each step of "O" doubles the energy of the good, so an order with "O" 3 for a good of 1.5 takes
// 1.5 * 8 = 12.
double Energy(const Entry& customer) {
    double energy = 0;
    for (const Entry& order : customer["Os"].Children())
        energy +=
            Entry("design/goods.json")[order["I"].Text()]["Energy"].Value().get<double>() * (1 << order["O"].Number());
    return energy;
}

/// Plays the tables on paper with nothing but customers and quests: no selling, no crates, no purchases.
class PaperPlayer {
public:
    // The members are initialised before this body runs, so the first customers are checked
    // against what level 1 can make.
    PaperPlayer() { Arrive(); }

    int Level() const { return _level; }
    /// What is left of the starting energy and the rewards, with none recharged.
    double EnergyLeft() const { return _energy; }

    void PlayMap(const Entry& map) {
        // Map and quest keys are joined as digits, and the trip through a number drops a leading
        // zero: map 0 with quest 3 looks up "3", map 2 with quest 3 looks up "23". Extra quests
        // are only checked and give the player nothing.
        for (const Entry& quest : map["EQs"].Children())
            EarnTools(quest, std::to_string(std::stoi(map.Key() + quest.Key())));
        for (const Entry& quest : map["Qs"].Children()) {
            quest.Expect(quest["C"].Type() == Kind::MoneyPrice, "must cost money");
            // Serves no more customers than the price needs. A served customer can raise the
            // level, which refills the queue while this loop runs.
            while (_money < quest["C"]["A"].Number() && ServeNext()) {
            }
            _money -= quest["C"]["A"].Number();
            // The balance is below zero only if the queue ran empty before the price was reached.
            quest.Expect(_money >= 0, fmt::format("cannot be paid: the customers run out at level {}", _level));
            Receive(quest);
        }
    }

    bool ServeNext() {
        if (_waiting.empty())
            return false;
        // A copy, since pop_front destroys the element that front refers to.
        const Entry customer = _waiting.front();
        _waiting.pop_front();
        // Nothing stops the energy from going below zero here; the test of the first map looks at
        // the balance afterwards.
        _energy -= Energy(customer);
        Receive(customer);
        return true;
    }

private:
    void Arrive() {
        for (const Entry& customer : Customers(Table("Tasks")[_level])) {
            ExpectServable(customer);
            _waiting.push_back(customer);
        }
    }

    void ExpectServable(const Entry& customer) {
        // Without this check an empty list of orders would pass the loop below unnoticed.
        customer.Expect(customer["Os"].Size() > 0, "orders nothing and would never leave");
        for (const Entry& order : customer["Os"].Children())
            order.Expect(Holds(_renewable, order.AsItem()), fmt::format("cannot be made at level {}", _level));
    }

    void EarnTools(const Entry& quest, const std::string& key) {
        if (!quest.Expect(quest["C"].Type() == Kind::ToolPrice, "must cost tools"))
            return;
        int tools = 0;
        for (const Entry& customer : Customers(Table("ExtraTasks")[key])) {
            ExpectServable(customer);
            // Only items of the chain named in the price count. A reward of 3 items that are worth
            // 5 each in CurrencyRewards adds 15 tools.
            for (const Entry& reward : customer["Rws"].Children())
                if (reward.Type() == Kind::ItemReward && reward["I"].Text() == quest["C"]["I"].Text())
                    tools += reward["A"].Number() * Table("CurrencyRewards")[reward.AsItem()]["A"].Number();
        }
        quest.Expect(tools >= quest["C"]["A"].Number(), "costs more than its customers bring");
    }

    void Receive(const Entry& giver) {
        _money += Pays(giver, Kind::MoneyReward);
        _energy += Pays(giver, Kind::EnergyReward);
        _experience += Pays(giver, Kind::ExperienceReward);
        // Experience is a running total that no level resets, so one gain can pass several
        // thresholds: with 100 for level 1 and 200 for level 2, a total of 250 leads straight to
        // level 3. LastLevel ends the climb before its own threshold is looked up.
        while (_level < LastLevel && _experience >= Table("LevelRamp")[_level].Number()) {
            // The rows are matched with the level being left, as it is raised only below. Both
            // ends of a row count, and only its energy is taken.
            for (const Entry& row : Table("LevelRewards").Children())
                if (row["Fr"].Number() <= _level && _level <= row["To"].Number())
                    _energy += Pays(row, Kind::EnergyReward);
            // Must come before Arrive, which checks the new customers against what the new level
            // can make.
            _renewable = Renewable(++_level);
            Arrive();
        }
    }

    int _level = 1;
    int _experience = 0;
    int _money = Table("Currencies")["MO"].Number();
    double _energy = Table("Currencies")["EN"].Number();
    std::map<std::string, int> _renewable = Renewable(1);
    // Oldest first. Customers left over from earlier levels stay ahead of the new ones.
    std::deque<Entry> _waiting;
};

} // namespace

TEST(ContentProgression, TheGameCanBeFinishedWithoutPurchases) {
    PaperPlayer player;
    Table("Maps").Expect(Table("Maps").Size() == 11, "must hold eleven maps");
    for (const Entry& map : Table("Maps").Children())
        player.PlayMap(map);
    // Customers still waiting after the last map count too, as their experience may be what
    // reaches the last level.
    while (player.ServeNext()) {
    }
    Table("LevelRamp").Expect(player.Level() == LastLevel, fmt::format("holds the player at {}", player.Level()));
}

TEST(ContentProgression, TheFirstMapNeedsNoWaitingForEnergy) {
    PaperPlayer player;
    player.PlayMap(Table("Maps")[0]);
    Table("Maps")[0].Expect(player.EnergyLeft() > 0, "takes more energy than the player is given");
}

TEST(ContentProgression, EnergyPerCustomerRisesSmoothly) {
    std::optional<double> previous;
    for (const Entry& level : Table("Tasks").Children()) {
        const std::vector<Entry> customers = Customers(level);
        double mean = 0;
        // A level without customers keeps a mean of 0 and divides by nothing; it then fails the
        // check below if the level before it had a positive mean.
        for (const Entry& customer : customers)
            mean += Energy(customer) / static_cast<double>(customers.size());
        // After a mean of 20 the next one must lie between 19 and 26, both excluded.
        if (previous)
            level.Expect(mean > 0.95 * *previous && mean < *previous + 6,
                         fmt::format("goes from {:.1f} to {:.1f} energy a customer", *previous, mean));
        previous = mean;
    }
}

TEST(ContentProgression, CoinsAreForSaleFromLevelTwo) {
    // Level 1 is left to the lessons, whose first quest must become payable with the second customer.
    constexpr int Level = 2;
    const Entry rules = Table("Rules"), stores = Table("Stores");
    bool isForSale = false;
    for (const auto& [rule, list] : {std::pair{"BoosterShop", "Boosters"}, std::pair{"SpecialShop", "Specials"}}) {
        const Entry section = rules[rule];
        // A section that is switched off or opens after level 2 does not count.
        if (section["Enabled"].Value() != true || section["StartLevel"].Number() > Level)
            continue;
        for (const Entry& entry : stores[list].Children())
            isForSale |= entry["Rw"].Type() == Kind::ItemReward && entry["Rw"]["I"].Text() == "Money";
    }
    rules.Expect(isForSale, fmt::format("must open a section of the shop that sells coins by level {}", Level));
}

TEST(ContentProgression, NoGainOfExperienceJumpsOverTheRatingLevel) {
    const int level = Table("Rules")["RateUs"]["StartLevel"].Number();
    // The experience that is gained within the rating level. With thresholds of 100 and 160 the
    // span is 60: a player at 99 who gains 60 stands at 159, still inside, while 61 would skip the
    // level.
    const int span = Table("LevelRamp")[level].Number() - Table("LevelRamp")[level - 1].Number();
    for (const Entry& reward : Everywhere({"Rw", "Rws"}))
        if (reward.Type() == Kind::ExperienceReward)
            reward.Expect(reward["A"].Number() <= span, "could jump over the rating level");
}

TEST(ContentProgression, EveryLockedItemHasATwinToFreeIt) {
    const auto renewable = Renewable(LastLevel);
    std::set<Item> given{{"Pans", 0}};
    for (const char* key : {"LevelRewards", "Maps", "Tasks"})
        for (const Entry& entry : Table(key).Descendants())
            if (entry.Key() == "Rws")
                for (const Entry& reward : entry.Children())
                    if (reward.Type() == Kind::ItemReward)
                        given.insert(reward.AsItem());

    for (const Entry& cell : Table("Board").Children()) {
        const bool isLocked = cell.Value().value("Lc", false);
        // A cell may be locked without a cover, but not covered without a lock.
        cell.Expect(isLocked || !cell.Has("Ob"), "is covered, so it must be locked");
        if (const Item item = cell.AsItem(); isLocked) {
            // Levels count from 0: in a chain of 5 the last is 4, and 4 + 1 < 5 fails.
            cell.Expect(item.Level + 1 < Length(item.Chain), "is at its last level and can never merge");
            // A given item must match the cell's level exactly, while a renewable chain serves
            // from its lowest level upwards.
            cell.Expect(Holds(renewable, item) || given.contains(item), "has no twin to be had");
        }
    }
}

TEST(ContentProgression, RoomsMatchTheirRowsOfTheMapsTable) {
    for (const Entry& map : Table("Maps").Children()) {
        // With a tenth quest the joined keys would collide: map 1 with quest 10 and map 11 with
        // quest 0 both give "110".
        map.Expect(map["EQs"].Size() < 10, "has too many extra quests for the keys of ExtraTasks");
        const std::string file = "maps/" + map["I"].Text() + "/map.json";
        // Reported and skipped, so that the remaining maps are still checked.
        if (!Assets::Find(file)) {
            map.Expect(false, "has no " + file);
            continue;
        }

        const Entry room(file);
        for (const auto& [markers, rows] : {std::pair{"Quests", "Qs"}, {"ExtraQuests", "EQs"}})
            room.Expect(std::ssize(room.Children(markers)) == map[rows].Size(),
                        fmt::format("must have one of {} for each of the table's {}", markers, rows));
        for (const Entry& extra : room.Children("ExtraQuests")) {
            const int after = extra["AfterQuest"].Number();
            // On a map of 8 quests the marker may name 1 to 7, and on the first map 2 to 7.
            extra.Expect(after >= (map.Key() == "0" ? 2 : 1) && after < map["Qs"].Size(), "opens too early or never");
        }
    }
}

TEST(ContentProgression, AFullBoardFitsIntoOneMessage) {
    std::string longest;
    for (const Entry& chain : Table("Rules")["Costs"]["Diamonds"]["Multiples"].Children())
        if (chain.Key().size() > longest.size())
            longest = chain.Key();

    // Every cell holds the longest id, and every third one rests. The board travels as an escaped text.
    const Json resting = Json::parse(
        R"({"Type":3,"In":0,"P":40,"R":3,"Du":1800,"CTi":"2030-12-31T23:59:59.999","C":{"Type":3,"A":10}})");
    Json board;
    for (const Entry& cell : Table("Board").Children()) {
        // The cell is inserted before the size is taken, so the third, sixth and ninth cells get
        // the obstacle.
        board[cell.Key()] = {{"I", longest}, {"O", 0}, {"Lc", false}};
        if (board.size() % 3 == 0)
            board[cell.Key()]["Ob"] = resting;
    }
    constexpr size_t CustomersAndStatistics = 2500;
    // The inner dump makes the board a text and the outer one escapes it, so each quote counts as
    // two characters. With 2500 set aside, 7499 are left for the board.
    Table("Board").Expect(Json(board.dump()).dump().size() + CustomersAndStatistics <= 9999,
                          "can outgrow a message with an id as long as " + longest);
}

} // namespace Korvel::Merge::Content
