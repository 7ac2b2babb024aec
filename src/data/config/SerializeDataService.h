#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/Table.h"
#include "data/settings/IGameSettings.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "framework/json/JsonData.h"

namespace Korvel::Merge {

class Reward;
struct BoardItemData;
struct CooldownData;
struct CustomerTaskData;
struct DuplicatesData;
struct Errors;
struct InventorySlotData;
struct ItemData;
struct LevelRewardData;
struct MapData;
struct MergeRewardData;
struct ProducerData;

/// The rules of the game as tables. A subclass supplies their texts; each is parsed when it is first asked for and kept
/// until Reset. The rows are shared by all callers, who leave them unchanged and may hold them for as long as they
/// like.
class SerializeDataService : public Object {
public:
    /// Told the document that was saved, if any.
    using SaveCallback = std::function<void(std::optional<JsonData>)>;
    /// Told why a reset failed, or null if it did not.
    using ResetCallback = std::function<void(const Errors*)>;
    /// The typed tables are null while their text is empty.
    template <class Row>
    using List = std::shared_ptr<const std::vector<std::shared_ptr<Row>>>;
    template <class Cell>
    using Cells = std::shared_ptr<const ItemTable<Cell>>;
    /// By player level.
    using TaskTable = OrderedMap<int, std::shared_ptr<CustomerTaskData>>;
    using ChainLists = OrderedMap<std::string, std::vector<std::string>>;

    SerializeDataService();
    ~SerializeDataService() override;

    /// Whether the source has its texts.
    virtual bool IsInitialized() const = 0;
    /// The text of a table; empty if the source has none.
    virtual std::string GetJson(Table table) = 0;
    /// Throws until the source has its settings.
    const IGameSettings& GameSettings() const;

    /// Forgets everything that was parsed.
    virtual void Reset(ResetCallback callback = {});
    void Save(DateTime time, SaveCallback callback = {});

    /// Reads a table through its own accessor, which throws for one that the game cannot use.
    void ReadTable(Table table);
    /// How many times the process has parsed the text of a table.
    static int Parses(Table table);

    /// The text of the starting board, with each item's "Type" filled in.
    virtual std::string GetBoard();
    List<LevelRewardData> GetLevelRewards();
    List<MapData> GetMaps();
    List<InventorySlotData> GetInventory();
    Cells<std::shared_ptr<ItemData>> GetDefaults();
    Cells<JsonValue> GetDefaultJsons();
    Cells<std::vector<CooldownData>> GetCooldowns();
    Cells<JsonValue> GetCooldownJsons();
    Cells<std::shared_ptr<ProducerData>> GetProducers();
    Cells<std::shared_ptr<Reward>> GetSales();
    Cells<std::shared_ptr<DuplicatesData>> GetDuplicates();
    /// A reward that names no currency is given that of its own chain.
    Cells<std::shared_ptr<Reward>> GetCurrencyRewards();
    std::shared_ptr<const OrderedMap<std::string, std::vector<MergeRewardData>>> GetMergeRewards();
    std::shared_ptr<const TaskTable> GetTasks();
    std::shared_ptr<const TaskTable> GetExtraTasks();
    std::shared_ptr<const OrderedMap<int, int>> GetLevelRamp();

    /// The free-form tables are empty while their text is.
    JsonData GetRules() { return GetView(Table::Rules); }
    JsonData GetStores() { return GetView(Table::Stores); }
    JsonData GetSettings() { return GetView(Table::Settings); }
    JsonData GetEvents() { return GetView(Table::Events); }
    JsonData GetDefaultCurrencies() { return GetView(Table::Currencies); }
    JsonData GetShops() { return GetView(Table::Shops); }
    JsonData GetValues() { return GetView(Table::Values); }
    JsonData GetTitleSettings() { return GetView(Table::TitleSettings); }
    JsonData GetNames() { return GetView(Table::Names); }
    void SetStores(const JsonData& stores);

    /// A new definition of an item, with the rows that the other tables have for it. Unlisted items are default ones.
    std::shared_ptr<ItemData> GetDefaultData(const Product& product);
    /// The same, with the members of a stored item copied over it.
    std::shared_ptr<ItemData> GetItemData(const BoardItemData& data);
    std::optional<std::vector<CooldownData>> GetCooldownDatas(const Product& product);
    /// These are null where the table has no cell.
    std::shared_ptr<ProducerData> GetProducerData(const Product& product);
    std::shared_ptr<Reward> GetSaleData(const Product& product);
    std::shared_ptr<DuplicatesData> GetDuplicateData(const Product& product);
    std::shared_ptr<Reward> GetCurrencyRewardData(const Product& product);
    /// For each chain, the producers that make it, led by the one that makes the first of them. Crates do not count.
    std::shared_ptr<const ChainLists> GetProducedFrom();

    std::optional<std::vector<std::string>> GetNames(std::string_view key) { return GetNames().GetStringList(key); }
    bool ContainsNames(std::string_view key, std::string_view id);
    bool IsCrate(std::string_view id) { return ContainsNames("Crates", id); }
    bool IsBooster(std::string_view id) { return ContainsNames("Boosters", id); }
    bool IsToolbox(std::string_view id) { return ContainsNames("Toolboxes", id); }
    /// A level of a tool chain that can be collected.
    bool IsTool(const Product& product);
    bool IsDefault(std::string_view id);

    /// A level spans the experience from its minimum up to, but not including, its maximum. The last one never ends.
    int GetMaxXP(int level);
    int GetMinXP(int level) { return level == 1 ? 0 : GetMaxXP(level - 1); }

    /// Raised when a save has been started, which is before its answer.
    Event<> Saved;
    Event<SerializeDataService&> Banned;
    Event<SerializeDataService&> Maintenance;
    Event<SerializeDataService&> UserMaintenance;
    Event<SerializeDataService&> NeedDeleted;
    /// With the title of what failed.
    Event<SerializeDataService&, const std::string&, const Errors&> Error;
    /// With whether the update is mandatory.
    Event<SerializeDataService&, bool> NeedUpdated;
    Event<SerializeDataService&, const std::string&> ProfileLanguageChanged;

protected:
    void SetGameSettings(std::shared_ptr<const IGameSettings> settings) { _gameSettings = std::move(settings); }
    /// Drops what has been read of the tables, so that they are read anew.
    void ForgetTables();
    /// Drops the starting board that was read, and keeps the other tables as they were read.
    void ForgetBoard();

    virtual void OnSaved(DateTime time, SaveCallback callback) = 0;
    virtual void OnMaintenance() { Maintenance.Raise(*this); }
    virtual void OnUserMaintenance() { UserMaintenance.Raise(*this); }
    virtual void OnNeedDeleted() { NeedDeleted.Raise(*this); }
    virtual void OnProfileLanguageChanged(const std::string& language) {
        ProfileLanguageChanged.Raise(*this, language);
    }
    virtual void OnError(const std::string& title, const Errors& errors) { Error.Raise(*this, title, errors); }
    virtual void OnBanned() { Banned.Raise(*this); }
    virtual void OnNeedUpdated(bool isMandatory) { NeedUpdated.Raise(*this, isMandatory); }

private:
    struct Caches;

    template <class T>
    std::shared_ptr<T> Deserialize(Table table);
    template <class T>
    std::shared_ptr<const T> Cached(std::shared_ptr<const T>& cache, Table table);
    JsonData GetView(Table table);

    std::unique_ptr<Caches> _caches;
    std::shared_ptr<const IGameSettings> _gameSettings;
};

} // namespace Korvel::Merge
