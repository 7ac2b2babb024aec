/*
 * Checks the rules that the tables must keep among themselves, beyond what a single record can
 * tell. The helpers gather entries of one family, wherever they stand, and check their types; the
 * tests then compare tables with each other in both directions, follow producers to their products
 * and look for the sections that must be present. The last test turns the question round and asks
 * that the listed kinds are used at all.
 */
#include "data/content/Content.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Korvel::Merge::Content {

namespace {

// Drops the items that the cells belong to, for checks that need the cells alone.
std::vector<Entry> CellsOf(const std::string& table) {
    std::vector<Entry> cells;
    for (const auto& [item, cell] : Table(table).Cells())
        cells.push_back(cell);
    return cells;
}

// Both bounds are allowed. An entry without a type is reported for that alone, and its range is
// not looked at.
void ExpectTypes(const std::vector<Entry>& family, int first, int last) {
    for (const Entry& entry : family)
        if (entry.Expect(entry.Has("Type"), "has no Type"))
            entry.Expect(entry.Type() >= first && entry.Type() <= last, "has a Type that its family lacks");
}

} // namespace

TEST(ContentTables, PolymorphicObjectsHaveTheirType) {
    ExpectTypes(Everywhere({"C", "RefreshConsumer"}), 0, 5);
    ExpectTypes(Everywhere({"Ob"}), 1, 6);
    ExpectTypes(Everywhere({"Li"}), -1, 2);
    ExpectTypes(Everywhere({"Gs", "Rl"}), 0, 1);
    ExpectTypes(Everywhere({"PU"}), 1, 1);
    ExpectTypes(CellsOf("Defaults"), 1, 6);
    ExpectTypes(Table("Events").Children(), 0, 4);
    for (const char* key : {"Tasks", "ExtraTasks"})
        for (const Entry& row : Table(key).Children())
            ExpectTypes(Customers(row), 0, 1);
}

TEST(ContentTables, EveryRewardGivesSomething) {
    for (const auto& rewards : {Everywhere({"Rw", "Rws"}), CellsOf("Sales"), CellsOf("CurrencyRewards")}) {
        ExpectTypes(rewards, 0, 6);
        for (const Entry& reward : rewards)
            reward.Expect(reward["A"].Number() >= 1, "must give at least 1");
    }
    for (const Entry& level : Table("Tasks").Children()) {
        const int number = std::stoi(level.Key());
        // Both ends of the row count, so one from 5 to 9 covers five levels. A row with an empty
        // list of rewards covers none.
        const auto covers = [&](const Entry& row) {
            return row["Fr"].Number() <= number && number <= row["To"].Number() && row["Rws"].Size() > 0;
        };
        Table("LevelRewards")
            .Expect(std::ranges::any_of(Table("LevelRewards").Children(), covers), "lacks level " + level.Key());
    }
    for (const Entry& quest : Everywhere({"Qs", "EQs"}))
        quest.Expect(quest["Rws"].Size() > 0, "has no reward");
    for (const Entry& tier : Everywhere({"Progress"}))
        tier.Expect(tier["Co"].Number() >= 1 && tier["Rws"].Size() > 0, "needs a count and a reward");
}

TEST(ContentTables, DefaultsAgreeWithTheOtherItemTables) {
    for (const auto& [item, cell] : Table("Defaults").Cells()) {
        // An item without an obstacle has no type here, which is a different case from any of the
        // kinds and passes the check below.
        const auto obstacle = TypeOf(item, "Ob");
        cell.Expect(!cell.Has("PU") && (!obstacle || obstacle == Kind::Lock || obstacle == Kind::WantedItem),
                    "would get its cover, bubble or power-up back on every load");
        cell.Expect(!obstacle || !Table("Cooldowns").Has(item), "has an obstacle, so it cannot have cooldowns");

        const int type = cell.Type();
        const bool produces =
            type == Kind::PlainProducer || type == Kind::ChargingProducer || type == Kind::BreakingProducer;
        // Comparing the two answers catches both mistakes: a producer without a row in Producers,
        // and a row for an item that produces nothing. The check of the currency items below works
        // the same way.
        cell.Expect(produces == Table("Producers").Has(item), "disagrees with Producers");
        cell.Expect((type == Kind::CurrencyItem) == Table("CurrencyRewards").Has(item),
                    "disagrees with CurrencyRewards");
    }
    // The loop above visits only the items of Defaults, so an item that stands in one of these
    // tables alone has to be found from this side.
    for (const char* key : {"Producers", "Cooldowns", "CurrencyRewards"})
        for (const auto& [item, cell] : Table(key).Cells())
            cell.Expect(Table("Defaults").Has(item), "has no cell in Defaults");

    for (const Entry& cell : CellsOf("Cooldowns"))
        for (const Entry& step : cell.Children())
            step.Expect(step.Has("Du") && step.Has("P") && step.Has("R") && step.Has("CT"), "needs Du, P, R and CT");
    for (const Entry& row : CellsOf("Duplicates"))
        row.Expect(row.Has("W") && !row.Children("Prs").empty(), "needs a weight and products");
}

TEST(ContentTables, ProducersComeAfterTheirParentsAndNestTwoDeepAtMost) {
    const Entry producers = Table("Producers");
    // Both sets fill up in table order: listed holds the chains of the producers reached so far,
    // made those producing chains that came out of another producer.
    std::set<std::string> listed, made;
    for (const auto& [producer, cell] : producers.Cells()) {
        listed.insert(producer.Chain);
        cell.Expect(cell.Has("Rl") || !cell.Children("Prs").empty(), "makes nothing");
        for (const Entry& product : cell.Children("Prs")) {
            const std::string chain = product["Pr"]["I"].Text();
            product.Expect(chain != producer.Chain, "is of its producer's own chain");
            // A charging producer needs an extra chain of pictures for each product: one that
            // makes Pans needs IncreasePans.
            if (TypeOf(producer) == Kind::ChargingProducer)
                product.Expect(Length("Increase" + chain) > 0, "needs the picture chain Increase" + chain);

            // A crate is nobody's parent: the item information leaves crates out.
            if (IsListed("Crates", producer.Chain)) {
                product.Expect(product.Has("W"), "needs a weight to show as its chance");
            } else if (producers.Has(chain)) {
                // The product is itself a producer. Its chain may not have been reached yet, so
                // parents always stand above what they make.
                product.Expect(!listed.contains(chain), "is listed before its parent");
                // If A makes B and B makes C, a producer too, then B is already in made when its
                // own row comes up, and the check fails. This relies on the order checked above,
                // which puts the row of A first.
                product.Expect(!made.contains(producer.Chain), "nests three deep");
                made.insert(chain);
            }
        }
    }
    // No id may be contained in another one: Pan and Pans could not both be producers. An id is
    // not compared with itself.
    for (const std::string& id : listed)
        for (const std::string& other : listed)
            producers[id].Expect(id == other || other.find(id) == std::string::npos, "is part of the id " + other);
}

TEST(ContentTables, RulesAreComplete) {
    const Entry rules = Table("Rules");
    for (const char* section : {"Books", "Shop", "Offers", "Duplicates", "BoosterShop", "BundlesShop", "SpecialShop",
                                "LocalNotifications", "RateUs", "OutOfEnergy", "Tutorials"})
        rules.Expect(rules.Has(section), fmt::format("lacks {}", section));
    for (const char* feature : {"OutOfEnergy", "FlashSales", "Duplicates", "Cooldowns", "Locked"})
        rules["RewardedVideos"].Expect(rules["RewardedVideos"].Has(feature), fmt::format("lacks {}", feature));

    for (const char* kind : {"Free", "Energy", "Money", "Diamonds", "RewardedVideos", "Tool"}) {
        const Entry skip = rules["Cooldowns"][kind];
        // The two ends of the discount may be equal, which makes it a fixed one.
        skip.Expect(skip["Seconds"].Number() > 0 && skip["PerSeconds"].Number() > 0 &&
                        skip["Discount"]["Min"].Number() <= skip["Discount"]["Max"].Number(),
                    "needs positive times and an ordered discount");
        // Each kind of price needs a multiple for every chain of pictures, except those whose
        // names start with Increase.
        const Entry multiples = rules["Costs"][kind]["Multiples"];
        for (const Entry& chain : Catalogue("ItemVisuals").Children())
            if (const std::string id = chain["Name"].Text(); !id.starts_with("Increase"))
                multiples.Expect(multiples.Has(id), "lacks " + id);
    }

    const Entry specials = rules["Shop"]["DailySpecials"];
    specials.Expect(specials.Size() > 0, "needs a free one");
    // Comparing the two answers demands that the first special is free and also that no later one
    // is.
    for (const Entry& special : specials.Children())
        special.Expect((special["C"].Type() == Kind::FreePrice) == (special.Key() == "0"), "only the first is free");

    const Entry inventory = Table("Inventory");
    inventory.Expect(inventory.Size() % 3 == 0, "must fill its rows of three");
    // Empty slots are null: null, null, price passes, while null, price, null does not.
    inventory.Expect(std::ranges::is_partitioned(inventory.Value(), &Json::is_null), "must have its free slots first");

    const Entry rate = Table("GameSettings")["EnergyRechargeRate"];
    rate.Expect(rate.Number() > 0 && rate.Number() % 60 == 0, "must be whole minutes");
}

TEST(ContentTables, EveryKindTurnsUp) {
    // The set is taken by value and each kind that is met is struck off, so what remains was never
    // used. Striking off a kind that is not in the set does nothing.
    const auto expectKinds = [](const char* family, const std::vector<Entry>& entries, std::set<int> missing) {
        for (const Entry& entry : entries)
            missing.erase(entry.Type());
        EXPECT_EQ(missing, std::set<int>{}) << "no table uses these kinds of " << family;
    };
    // Kinds left out of these sets may go unused, though the type check allows them: item 1,
    // obstacle 3 and generator 0, for instance.
    expectKinds("item", CellsOf("Defaults"), {2, 3, 4, 5, 6});
    expectKinds("obstacle", Everywhere({"Ob"}), {1, 2, 4, 5, 6});
    expectKinds("limit", Everywhere({"Li"}), {0, 1, 2});
    expectKinds("generator", Everywhere({"Gs"}), {1});
    expectKinds("rule", Everywhere({"Rl"}), {0, 1});
    expectKinds("price", Everywhere({"C"}), {0, 1, 2, 3, 4, 5});
    expectKinds("event", Table("Events").Children(), {0, 1, 2, 3, 4});
}

} // namespace Korvel::Merge::Content
