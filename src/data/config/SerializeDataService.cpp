/*
 * Turns the table texts that a subclass supplies into typed tables, free-form views and finished
 * item definitions. Most accessors go through Cached, which runs Deserialize over GetJson on the
 * first call and then returns the same shared table until ForgetTables empties the caches. The
 * item lookups sit on top of these accessors: GetDefaultData joins the cells that several tables
 * hold for one chain and level, and GetProducedFrom turns the producers table round. ReadTable
 * uses the same accessors and adds checks, so that a null row throws there instead of reaching a
 * caller.
 */
#include "data/config/SerializeDataService.h"

#include <limits>
#include <map>

#include "data/config/BoardJsonCreator.h"
#include "data/customers/CustomerData.h"
#include "data/events/GameEventData.h"
#include "data/items/CurrencyItemData.h"
#include "data/items/InventorySlotData.h"
#include "data/items/MergeData.h"
#include "data/level/LevelRewardData.h"
#include "data/maps/MapData.h"
#include "data/producers/ProducerData.h"
#include "data/producers/ProducerItemData.h"
#include "data/rewards/Reward.h"
#include "data/shop/PlayerStore.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

namespace {

// Shared by all services of the process and left alone by ForgetTables, so a count goes on rising
// when a table is read anew.
std::map<Table, int> parses;

// Copies the handle and not the row, so a row found here outlives a later Reset. A missing table,
// a missing cell and a null cell all come back as null.
template <class Row>
std::shared_ptr<Row> RowOf(const SerializeDataService::Cells<std::shared_ptr<Row>>& table, const Product& product) {
    const auto* cell = FindCell(table.get(), product);
    return cell ? *cell : nullptr;
}

[[noreturn]] void ThrowBadCell(Table table, const Product& product) {
    throw JsonError(
        fmt::format("Table {}: {}: {}: not a record of any known type", EnumName(table), product.ID, product.Order));
}

} // namespace

// One slot for each form in which a table is kept. Defaults and Cooldowns have two, typed and as
// JSON values, which are parsed and counted separately.
struct SerializeDataService::Caches {
    // Optional, so that an empty board text still counts as read.
    std::optional<std::string> Board;
    List<LevelRewardData> LevelRewards;
    List<MapData> Maps;
    List<InventorySlotData> Inventory;
    Cells<std::shared_ptr<ItemData>> Defaults;
    Cells<JsonValue> DefaultJsons;
    Cells<std::vector<CooldownData>> Cooldowns;
    Cells<JsonValue> CooldownJsons;
    Cells<std::shared_ptr<ProducerData>> Producers;
    Cells<std::shared_ptr<Reward>> Sales;
    Cells<std::shared_ptr<DuplicatesData>> Duplicates;
    Cells<std::shared_ptr<Reward>> CurrencyRewards;
    std::shared_ptr<const OrderedMap<std::string, std::vector<MergeRewardData>>> MergeRewards;
    std::shared_ptr<const TaskTable> Tasks;
    std::shared_ptr<const TaskTable> ExtraTasks;
    std::shared_ptr<const OrderedMap<int, int>> LevelRamp;
    // Worked out from the Producers and Names tables, so it must be dropped whenever they are.
    std::shared_ptr<const ChainLists> ProducedItems;
    std::map<Table, std::shared_ptr<const JsonData>> Views;
};

SerializeDataService::SerializeDataService() : _caches(std::make_unique<Caches>()) {}

// Defined here because the unique_ptr needs the complete Caches to delete it, and the header only
// declares that type.
SerializeDataService::~SerializeDataService() = default;

// The settings live outside Caches, so ForgetTables leaves them in place.
const IGameSettings& SerializeDataService::GameSettings() const {
    if (!_gameSettings)
        throw std::logic_error("The data service has no game settings yet.");
    return *_gameSettings;
}

// Only the service's own handles go. Tables that callers still hold stay alive with their old
// values.
void SerializeDataService::ForgetTables() {
    *_caches = {};
}

// Zero for a table that was never parsed. Failed attempts count too, since Deserialize counts
// before it reads.
int SerializeDataService::Parses(Table table) {
    return parses[table];
}

void SerializeDataService::ForgetBoard() {
    _caches->Board.reset();
}

// The tables are dropped before the callback runs, so a callback that asks for one gets it parsed
// anew.
void SerializeDataService::Reset(ResetCallback callback) {
    ForgetTables();
    if (callback)
        callback(nullptr);
}

// If OnSaved throws, Saved is not raised.
void SerializeDataService::Save(DateTime time, SaveCallback callback) {
    OnSaved(time, std::move(callback));
    Saved.Raise();
}

template <class T>
std::shared_ptr<T> SerializeDataService::Deserialize(Table table) {
    ++parses[table];
    try {
        return CacheSystem::Serializer().Deserialize<T>(GetJson(table));
    } catch (const JsonError& error) {
        // Only a JsonError is given the table's name; other exceptions from GetJson pass through
        // as they are.
        throw JsonError(fmt::format("Table {}: {}", EnumName(table), error.what()));
    }
}

template <class T>
std::shared_ptr<const T> SerializeDataService::Cached(std::shared_ptr<const T>& cache, Table table) {
    // Null stands both for a table not read yet and for one with an empty text, so an empty table
    // is asked for again on each call. If the reading throws, the slot stays null and the next
    // call tries again.
    if (!cache)
        cache = Deserialize<T>(table);
    return cache;
}

namespace {

/// Throws for a table whose rows or cells include a null, which no reader of it expects.
template <class Row>
void RequireRows(Table table, const std::shared_ptr<const std::vector<std::shared_ptr<Row>>>& rows) {
    if (rows && std::ranges::count(*rows, nullptr))
        throw JsonError(fmt::format("Table {}: a row is null", EnumName(table)));
}

// A null table passes as an empty one. The message leads to the cell: level 3 of a chain "Oak" in
// Sales gives "Table Sales: Oak: 3: the cell is null".
template <class Cell>
void RequireRows(Table table, const std::shared_ptr<const ItemTable<std::shared_ptr<Cell>>>& cells) {
    for (const auto& [id, levels] : cells ? *cells : ItemTable<std::shared_ptr<Cell>>()) {
        for (const auto& [level, cell] : levels) {
            if (!cell)
                throw JsonError(fmt::format("Table {}: {}: {}: the cell is null", EnumName(table), id, level));
        }
    }
}

/// Throws for a value that does not read as a `T`, naming `place`.
template <class T>
void Require(const JsonData& value, std::string_view place) {
    // The result is thrown away; all that counts is whether the reading throws.
    try {
        CacheSystem::Serializer().Deserialize<T>(value.JSON());
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", place, error.what()));
    }
}

/// The events' start builds each definition as its kind; a member that is no object defines no event.
void RequireEvents(const JsonData& events) {
    for (const std::string& name : events.Keys()) {
        if (const std::optional<JsonData> definition = events.GetData(name))
            Require<GameEventData>(*definition, fmt::format("Table Events: {}", name));
    }
}

/// The shop takes the bundles as they stand, all of them at once.
void RequireBundles(const JsonData& stores) {
    if (const std::optional<JsonData> bundles = stores.GetData("Bundles"))
        Require<decltype(PlayerStore::BundlesShop)>(*bundles, "Table Stores: Bundles");
}

} // namespace

// The accessors fill the caches on the way, before the rows are checked, so a table with a text is
// not parsed again when the same accessor is called later.
void SerializeDataService::ReadTable(Table table) {
    switch (table) {
    case Table::LevelRewards: RequireRows(table, GetLevelRewards()); break;
    case Table::Maps: RequireRows(table, GetMaps()); break;
    case Table::Board: GetBoard(); break;
    case Table::Cooldowns: GetCooldowns(); break;
    case Table::Defaults: RequireRows(table, GetDefaults()); break;
    case Table::Sales: RequireRows(table, GetSales()); break;
    case Table::Duplicates: RequireRows(table, GetDuplicates()); break;
    case Table::CurrencyRewards: RequireRows(table, GetCurrencyRewards()); break;
    case Table::Producers: RequireRows(table, GetProducers()); break;
    case Table::MergeRewards: GetMergeRewards(); break;
    case Table::Tasks: GetTasks(); break;
    case Table::ExtraTasks: GetExtraTasks(); break;
    case Table::LevelRamp: GetLevelRamp(); break;
    case Table::Inventory: GetInventory(); break;
    case Table::Names:
        // Each of its members is a list of names, on which the game's kinds of item depend.
        for (const std::string& key : GetNames().Keys()) {
            if (!GetNames(key))
                throw JsonError(fmt::format("Table Names: {}: expected a list of names", key));
        }
        break;
    case Table::Events: RequireEvents(GetEvents()); break;
    case Table::Stores: RequireBundles(GetStores()); break;
    // The remaining tables are free-form, so they only have to parse as JSON.
    default: GetView(table);
    }
}

JsonData SerializeDataService::GetView(Table table) {
    // The index adds a null slot for Cached to fill. Slots of a std::map do not move, so the
    // reference holds while others are added.
    const auto view = Cached(_caches->Views[table], table);
    return view ? *view : JsonData();
}

// Takes the place of the parsed table and leaves the source's text alone, so after ForgetTables
// the stores come from that text again.
void SerializeDataService::SetStores(const JsonData& stores) {
    _caches->Views[Table::Stores] = std::make_shared<JsonData>(stores);
}

// Needs two tables, the board's raw text and the typed Defaults. The board does not pass through
// Deserialize, so Parses does not count it.
std::string SerializeDataService::GetBoard() {
    if (!_caches->Board)
        _caches->Board = BoardJsonCreator::Create(GetJson(Table::Board), GetDefaults().get());
    return *_caches->Board;
}

auto SerializeDataService::GetLevelRewards() -> List<LevelRewardData> {
    return Cached(_caches->LevelRewards, Table::LevelRewards);
}

auto SerializeDataService::GetMaps() -> List<MapData> {
    return Cached(_caches->Maps, Table::Maps);
}

auto SerializeDataService::GetInventory() -> List<InventorySlotData> {
    return Cached(_caches->Inventory, Table::Inventory);
}

auto SerializeDataService::GetDefaults() -> Cells<std::shared_ptr<ItemData>> {
    return Cached(_caches->Defaults, Table::Defaults);
}

auto SerializeDataService::GetDefaultJsons() -> Cells<JsonValue> {
    return Cached(_caches->DefaultJsons, Table::Defaults);
}

auto SerializeDataService::GetCooldowns() -> Cells<std::vector<CooldownData>> {
    return Cached(_caches->Cooldowns, Table::Cooldowns);
}

auto SerializeDataService::GetCooldownJsons() -> Cells<JsonValue> {
    return Cached(_caches->CooldownJsons, Table::Cooldowns);
}

auto SerializeDataService::GetProducers() -> Cells<std::shared_ptr<ProducerData>> {
    return Cached(_caches->Producers, Table::Producers);
}

auto SerializeDataService::GetSales() -> Cells<std::shared_ptr<Reward>> {
    return Cached(_caches->Sales, Table::Sales);
}

auto SerializeDataService::GetDuplicates() -> Cells<std::shared_ptr<DuplicatesData>> {
    return Cached(_caches->Duplicates, Table::Duplicates);
}

// Does without Cached because the rewards are completed before they are shared as const. The slot
// is filled last, so a bad cell throws on each call and no half-finished table is kept.
auto SerializeDataService::GetCurrencyRewards() -> Cells<std::shared_ptr<Reward>> {
    if (_caches->CurrencyRewards)
        return _caches->CurrencyRewards;

    const auto table = Deserialize<ItemTable<std::shared_ptr<Reward>>>(Table::CurrencyRewards);
    if (!table)
        return nullptr;
    for (const auto& [id, levels] : *table) {
        for (const auto& [level, reward] : levels) {
            if (!reward)
                ThrowBadCell(Table::CurrencyRewards, {id, level});
            // In a chain "Gems", a reward without a currency gets "Gems", and one that names its
            // own keeps it.
            if (reward->CurrencyType.empty())
                reward->CurrencyType = id;
        }
    }
    return _caches->CurrencyRewards = table;
}

std::shared_ptr<const OrderedMap<std::string, std::vector<MergeRewardData>>> SerializeDataService::GetMergeRewards() {
    return Cached(_caches->MergeRewards, Table::MergeRewards);
}

auto SerializeDataService::GetTasks() -> std::shared_ptr<const TaskTable> {
    return Cached(_caches->Tasks, Table::Tasks);
}

auto SerializeDataService::GetExtraTasks() -> std::shared_ptr<const TaskTable> {
    return Cached(_caches->ExtraTasks, Table::ExtraTasks);
}

std::shared_ptr<const OrderedMap<int, int>> SerializeDataService::GetLevelRamp() {
    return Cached(_caches->LevelRamp, Table::LevelRamp);
}

std::shared_ptr<ItemData> SerializeDataService::GetDefaultData(const Product& product) {
    // The cell is read anew each time, so that no two items share an obstacle, a limit or a price.
    const JsonValue* cell = FindCell(GetDefaultJsons().get(), product);
    // Two cases that must stay apart: no cell gives a DefaultItemData, while a cell that reads as
    // null throws below.
    const std::shared_ptr<ItemData> data =
        cell ? CacheSystem::Serializer().Deserialize<ItemData>(cell->JSON()) : std::make_shared<DefaultItemData>();
    if (!data)
        ThrowBadCell(Table::Defaults, product);

    // The place in the table decides the identity, whatever the record itself says.
    data->ID = product.ID;
    data->Order = product.Order;
    // The item is new, but its sale, producer and currency rows are the shared ones from the
    // caches, so they must not be changed through it.
    data->Sales = GetSaleData(product);
    // The casts do not exclude each other: an item that implements several of these interfaces
    // gets the row for each.
    if (auto* cooldowns = dynamic_cast<ICooldownData*>(data.get()))
        cooldowns->CooldownDatas = GetCooldownDatas(product);
    if (auto* producer = dynamic_cast<IProducerData*>(data.get()))
        producer->ProducerData = GetProducerData(product);
    if (auto* currency = dynamic_cast<ICurrencyData*>(data.get()))
        currency->Reward = GetCurrencyRewardData(product);
    return data;
}

std::shared_ptr<ItemData> SerializeDataService::GetItemData(const BoardItemData& data) {
    auto item = GetDefaultData(data);
    // Copied last, so that what the stored item holds wins over the values from the tables.
    CopyFrom(*item, data);
    return item;
}

// Hands out a copy of the steps. A cell with an empty list gives an empty vector, which differs
// from the nothing of a missing cell.
std::optional<std::vector<CooldownData>> SerializeDataService::GetCooldownDatas(const Product& product) {
    const auto* steps = FindCell(GetCooldowns().get(), product);
    return steps ? std::optional(*steps) : std::nullopt;
}

std::shared_ptr<ProducerData> SerializeDataService::GetProducerData(const Product& product) {
    return RowOf(GetProducers(), product);
}

std::shared_ptr<Reward> SerializeDataService::GetSaleData(const Product& product) {
    return RowOf(GetSales(), product);
}

std::shared_ptr<DuplicatesData> SerializeDataService::GetDuplicateData(const Product& product) {
    return RowOf(GetDuplicates(), product);
}

std::shared_ptr<Reward> SerializeDataService::GetCurrencyRewardData(const Product& product) {
    return RowOf(GetCurrencyRewards(), product);
}

// Works in two passes. The first lists the makers of each chain; the second puts the first maker's
// own first maker in front. If G makes A, A makes B and nothing makes G, then A keeps [G] and B
// goes from [A] to [G, A].
auto SerializeDataService::GetProducedFrom() -> std::shared_ptr<const ChainLists> {
    if (_caches->ProducedItems)
        return _caches->ProducedItems;
    const auto producers = GetProducers();
    auto sources = std::make_shared<ChainLists>();
    // This empty result is not cached, so a producers table that gets its text later is still
    // picked up.
    if (!producers)
        return sources;

    for (const auto& [id, levels] : *producers) {
        if (IsCrate(id))
            continue;
        for (const auto& [level, producer] : levels) {
            if (!producer)
                continue;
            for (const ProductData& row : producer->Products) {
                // A maker is listed once, even if its levels 3 and 4 both yield the product. A new
                // list gets its first maker right here, so none is empty and front() below is
                // valid.
                if (auto& makers = (*sources)[row.Product.ID]; !std::ranges::count(makers, id))
                    makers.push_back(id);
            }
        }
    }
    for (auto& [id, makers] : *sources) {
        // The name is copied first, since for a chain that makes itself the parents are the very
        // list being inserted into.
        if (const auto* parents = sources->Find(makers.front()))
            makers.insert(makers.begin(), std::string(parents->front()));
    }
    return _caches->ProducedItems = sources;
}

// A missing list contains nothing, so the answer is false and not an error.
bool SerializeDataService::ContainsNames(std::string_view key, std::string_view id) {
    const auto names = GetNames(key);
    return names && std::ranges::find(*names, id) != names->end();
}

// The name covers the whole chain and the reward cell a single level, so a tool chain can have
// levels that are no tools. IsDefault goes by the name alone and rules out those levels too.
bool SerializeDataService::IsTool(const Product& product) {
    return ContainsNames("Tools", product.ID) && GetCurrencyRewardData(product);
}

bool SerializeDataService::IsDefault(std::string_view id) {
    return !IsCrate(id) && !IsBooster(id) && !IsToolbox(id) && !ContainsNames("Tools", id);
}

// With a ramp of 50 for level 1 and 120 for level 2, level 2 spans 50 to 119. Level 3 has no
// entry, so it starts at 120 and its maximum is the largest int.
int SerializeDataService::GetMaxXP(int level) {
    const auto ramp = GetLevelRamp();
    const int* total = ramp ? ramp->Find(level) : nullptr;
    return total ? *total : std::numeric_limits<int>::max();
}

} // namespace Korvel::Merge
