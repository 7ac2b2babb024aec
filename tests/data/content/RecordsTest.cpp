/*
 * Checks that the game's records lose nothing of the shipped tables. Each table is read into its
 * record, written out again and compared with its source key by key, through the data service
 * where it has a getter and straight from the JSON text otherwise. A last test compares the chains
 * listed in the book with those that have pictures.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/catalogues/Catalogue.h"
#include "data/catalogues/PageVisuals.h"
#include "data/config/SerializeDataService.h"
#include "data/content/Content.h"
#include "data/customers/CustomerData.h"
#include "data/events/GameEventData.h"
#include "data/items/InventorySlotData.h"
#include "data/items/ItemData.h"
#include "data/items/MergeData.h"
#include "data/level/LevelRewardData.h"
#include "data/maps/MapData.h"
#include "data/producers/CooldownData.h"
#include "data/producers/ProducerData.h"
#include "data/rewards/Reward.h"
#include "data/shop/ShopData.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

namespace {

// Feeds the data service from the table files, so that its own getters do the parsing under test.
// It is ready at once and drops whatever is saved, without calling the callback.
class ShippedTables : public SerializeDataService {
public:
    bool IsInitialized() const override { return true; }
    std::string GetJson(Table table) override { return Assets::ReadText("tables/" + EnumName(table) + ".json"); }

private:
    void OnSaved(DateTime, SaveCallback) override {}
};

/// Records ignore a key that they do not know, so a misspelt one shows as a value that does not come back.
template <class Parsed>
void ExpectFullyRead(const Content::Entry& source, const Parsed& parsed) {
    const Json written = Json::parse(Serialization::JsonSerializer().Serialize(parsed));
    // A lambda cannot name itself, so it is handed itself as the first argument, and the recursion
    // needs the return type spelt out. Only the keys of the source are walked: what a record
    // writes beyond them, such as defaults, is not reported.
    const auto compare = [](const auto& self, const Content::Entry& entry, const Json& kept) -> void {
        if (entry.Value().is_primitive())
            entry.Expect(entry.Value() == kept, "is read as " + kept.dump());
        for (const Content::Entry& child : entry.Children()) {
            // Items and rules are chosen by their type but do not write it.
            if (child.Key() == "Type")
                continue;
            // A pointer reaches into arrays as well as objects: "/0" finds the first element of a
            // list where a plain text key would fail.
            const Json::json_pointer key("/" + child.Key());
            // A record may leave an empty text out, or unset it.
            if (child.Value() == "") {
                // A missing key comes back as null, which passes just as an empty text does.
                const Json value = kept.value(key, Json());
                child.Expect(value.is_null() || value == "", "is read as " + value.dump());
                continue;
            }
            // Leaving here keeps the lookup below from asking for a key that is not there.
            if (!child.Expect(kept.contains(key), "is read by no record"))
                continue;
            // A float member keeps a table's number to its own precision only.
            if (const Json& value = kept[key]; child.Value().is_number_float()) {
                // The tolerance is relative: 0.1 may be off by 1e-7, which covers the rounding of
                // a float, while 0 must come back as exactly 0.
                const double expected = child.Value().get<double>();
                child.Expect(value.is_number() && std::abs(value.get<double>() - expected) <= 1e-6 * std::abs(expected),
                             "is read as " + value.dump());
            } else {
                self(self, child, value);
            }
        }
    };
    compare(compare, source, written);
}

// For the tables and sections that are read here without a getter of the data service.
template <class Parsed>
void ExpectFullyReadAs(const Content::Entry& source) {
    ExpectFullyRead(source, *Serialization::JsonSerializer().Deserialize<Parsed>(source.Value().dump()));
}

} // namespace

TEST(ContentRecords, TheGameReadsEveryKeyOfTheTypedTables) {
    ShippedTables tables;
    // Every value of the enum needs its file, including the tables that no record below reads.
    for (const Table table : EnumValues<Table>())
        EXPECT_NO_THROW(tables.GetJson(table));

    ExpectFullyRead(Content::Table("LevelRewards"), *tables.GetLevelRewards());
    ExpectFullyRead(Content::Table("Maps"), *tables.GetMaps());
    ExpectFullyRead(Content::Table("Inventory"), *tables.GetInventory());
    ExpectFullyRead(Content::Table("Defaults"), *tables.GetDefaults());
    ExpectFullyRead(Content::Table("Cooldowns"), *tables.GetCooldowns());
    ExpectFullyRead(Content::Table("Producers"), *tables.GetProducers());
    ExpectFullyRead(Content::Table("Sales"), *tables.GetSales());
    ExpectFullyRead(Content::Table("Duplicates"), *tables.GetDuplicates());
    ExpectFullyRead(Content::Table("CurrencyRewards"), *tables.GetCurrencyRewards());
    ExpectFullyRead(Content::Table("MergeRewards"), *tables.GetMergeRewards());
    ExpectFullyRead(Content::Table("Tasks"), *tables.GetTasks());
    ExpectFullyRead(Content::Table("ExtraTasks"), *tables.GetExtraTasks());

    ExpectFullyReadAs<OrderedMap<std::string, BoardItemData>>(Content::Table("Board"));
    ExpectFullyReadAs<OrderedMap<std::string, std::shared_ptr<GameEventData>>>(Content::Table("Events"));
    ExpectFullyReadAs<OrderedMap<std::string, BundlesShopData>>(Content::Table("Stores")["Bundles"]);
    ExpectFullyReadAs<std::vector<ShopItemData>>(Content::Table("Stores")["Boosters"]);
    ExpectFullyReadAs<std::vector<ShopItemData>>(Content::Table("Stores")["Specials"]);
    ExpectFullyReadAs<std::vector<DailySpecialsData>>(Content::Table("Rules")["Shop"]["DailySpecials"]);
}

TEST(ContentRecords, TheBookHoldsEveryChainOnce) {
    // Multisets, so that a chain listed twice differs from one listed once.
    std::multiset<std::string> listed, wanted;
    const auto categories = Catalogue::Load<ItemCategories>("ItemCategories");
    for (const ItemCategory& category : categories->Datas)
        listed.insert(category.Visuals.begin(), category.Visuals.end());
    // A chain that hides levels holds the pictures of a charge, which no player could ever collect.
    for (const Content::Entry& chain : Content::Catalogue("ItemVisuals").Children())
        if (!chain.Has("BookIgnoreIndexes"))
            wanted.insert(chain["Name"].Text());
    // Equality works both ways: a chain missing from the book fails, and so does a listed one
    // without pictures or with hidden levels.
    EXPECT_EQ(listed, wanted) << "catalogues/ItemCategories.json";
}

} // namespace Korvel::Merge
