/*
 * Gathers the player's stored records into one JSON object whose values are mostly JSON texts of
 * their own, and reads statistic names and an old quest index back out of such data. GetSaveData
 * passes a single document through the four builders in turn. A record that is not stored adds no
 * key, so nothing blank stands in for it. The statistics come last, because that step looks at
 * whether the currencies are already there.
 */
#include "data/sync/SaveDocument.h"

#include "data/config/CurrencyCode.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsCacheData.h"
#include "data/counters/ToolsData.h"
#include "data/events/PlayerEventsData.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerCommon.h"
#include "data/player/StoragePlayerData.h"
#include "data/player/TutorialsData.h"
#include "data/shop/PlayerStoreData.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge::SaveDocument {

namespace {

/// Reading a record that is not stored would make one, and the blank would be saved over the backend's.
template <class T>
std::shared_ptr<T> Stored() {
    return CacheSystem::HasData<T>() ? CacheSystem::Read<T>() : nullptr;
}

template <class T>
std::string Text(const T& value) {
    return CacheSystem::Serializer().Serialize(value);
}

void AddCurrencies(JsonEditableData& document) {
    if (const auto amounts = Stored<CurrencyCacheData>()) {
        document.AddString(Currencies, JsonValue(JsonMap{{CurrencyCode::Energy, amounts->Energy()},
                                                         {CurrencyCode::Money, amounts->Money()},
                                                         {CurrencyCode::Diamond, amounts->Diamond()}})
                                           .JSON());
    }
}

void PrepareMapData(JsonEditableData& document) {
    const auto map = Stored<MapPlayerData>();
    if (!map)
        return;
    // The test is for presence, not for value, so an index of 0 is added too. It has to join the
    // map before the map is serialized below, or the text would go out without that quest.
    if (const auto index = LegacyQuestIndex(JsonEditableData(CacheSystem::GetJson<MapPlayerData>())))
        map->AddQuestIndex(*index);
    document.AddString("Map", Text(*map));
}

} // namespace

JsonEditableData GetSaveUserTitleData1(JsonEditableData document) {
    // The board puts its save off for a moment, and without it the document would have an item's price but no item.
    Preferences::FlushPendingSaves();

    if (const auto board = Stored<BoardPlayerData>())
        document.AddString("Board", board->JSON());
    if (const auto storage = Stored<StoragePlayerData>())
        document.AddString("Inventory", Text(storage->StoredItems()));
    AddCurrencies(document);
    if (const auto tools = Stored<ToolsCacheData>())
        document.AddString("Tools", Text(*tools));
    PrepareMapData(document);
    if (const auto customers = Stored<CustomersLevelData>())
        document.AddString("Customers", Text(customers->Items()));
    if (const auto customers = Stored<CustomersExtraData>())
        document.AddString("ExtraCustomers", Text(customers->Items()));
    return document;
}

JsonEditableData GetSaveUserTitleData2(JsonEditableData document) {
    if (const auto earned = Stored<EarnedItemsPlayerData>())
        document.AddString("Earned", Text(earned->Items()));
    if (const auto tutorials = Stored<TutorialsData>())
        document.AddString("Tutorials", Text(tutorials->Items()));
    if (const auto store = Stored<PlayerStoreData>())
        document.AddString("Store", store->JSON());
    if (const auto collection = Stored<ItemCollectionData>())
        document.AddString("Collections", Text(collection->GetDatas()));
    // A record with no JSON and one with a blank JSON both fold into the empty text here and add
    // no key, so the dereference below is reached only when there is a value.
    if (const auto common = Stored<PlayerCommon>(); common && !common->JSON().value_or("").empty())
        document.AddString("Common", *common->JSON());
    return document;
}

JsonEditableData GetReadOnlyData(JsonEditableData document) {
    if (const auto events = Stored<PlayerEventsData>())
        document.AddString("Events", events->JSON());
    return document;
}

// With `isReplaced`, asking already counts the changes as sent, so a document that is then not
// delivered has to go through RestoreStatisticChanges. No record, no JSON and a blank JSON all
// leave the document as it came, without currencies as well.
JsonEditableData GetSavedStatistics(bool isReplaced, JsonEditableData document) {
    const auto statistics = Stored<StatisticsCacheData>();
    const std::string text = statistics ? statistics->GetJson(isReplaced).value_or("") : "";
    if (!text.empty()) {
        document.AddString(Statistics, text);
        // Statistics asked for on their own still carry the currencies, while in GetSaveData the
        // first builder has normally added them.
        if (!document.ContainsKey(Currencies))
            AddCurrencies(document);
    }
    return document;
}

JsonEditableData GetSaveData(bool isStatisticsReplaced) {
    // The calls run from the inside out, so the pending saves are flushed before any record is
    // read. The other three builders do not flush when called alone.
    return GetSavedStatistics(isStatisticsReplaced, GetReadOnlyData(GetSaveUserTitleData2(GetSaveUserTitleData1())));
}

void RestoreStatisticChanges(const JsonData& document) {
    const auto statistics = Stored<StatisticsCacheData>();
    if (!statistics)
        return;
    // Only the names are taken: a text of {"Level": 7} marks Level as changed, and the 7 is not
    // put back.
    for (const std::string& name : JsonEditableData(document.GetString(Statistics).value_or("")).Keys())
        statistics->MarkChanged(name);
}

// A "Quests" key wins even beside an index: {"QuestIndex": 4} gives 4, but with "Quests" present
// the result is none.
std::optional<int> LegacyQuestIndex(const JsonData& map) {
    return map.ContainsKey("Quests") ? std::nullopt : map.GetInt("QuestIndex");
}

} // namespace Korvel::Merge::SaveDocument
