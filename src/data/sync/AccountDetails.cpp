#include "data/sync/AccountDetails.h"

#include "data/config/CurrencyCode.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsCacheData.h"
#include "data/counters/ToolsData.h"
#include "data/player/CustomersData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerCommon.h"
#include "data/player/StoragePlayerData.h"
#include "data/player/TutorialsData.h"
#include "data/shop/PlayerStoreData.h"
#include "data/sync/SaveDocument.h"
#include "data/sync/StoredRecords.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

namespace {

void CheckCollections(const std::string& text) {
    if (const auto chains = CacheSystem::Serializer().Deserialize<ItemCollectionData::PackedChains>(text)) {
        for (const auto& [id, entries] : *chains) {
            for (const int packed : entries)
                CollectionData::Convert(packed);
        }
    }
}

} // namespace

template <class T>
void AccountDetails::ReadWhole(const JsonData& object) {
    T trial;
    StoredRecords::Parse(object.JSON(), trial);
    _steps.push_back([text = object.JSON()] {
        const auto record = CacheSystem::Read<T>();
        record->Reset();
        StoredRecords::Parse(text, *record);
        CacheSystem::Save(*record);
    });
}

template <class T, class Owner, class Value>
void AccountDetails::ReadOrDelete(const std::string& text, void (Owner::*set)(Value)) {
    if (const auto value = CacheSystem::Serializer().Deserialize<std::remove_cvref_t<Value>>(text))
        _steps.push_back([value, set] { (*CacheSystem::Read<T>().*set)(*value); });
    else
        Delete<T>();
}

template <class T>
void AccountDetails::Delete() {
    _steps.push_back([] {
        CacheSystem::Delete<T>();
        CacheSystem::Forget<T>();
    });
}

AccountDetails::AccountDetails(const JsonData& answer) {
    const auto text = [&](const char* key) { return answer.GetString(key).value_or(""); };

    if (const auto currencies = answer.GetData(SaveDocument::Currencies))
        ReadCurrencies(*currencies);
    if (const auto tools = answer.GetData("Tools"))
        ReadWhole<ToolsCacheData>(*tools);
    else
        Delete<ToolsCacheData>();
    if (const auto statistics = answer.GetData(SaveDocument::Statistics))
        ReadStatistics(*statistics);
    if (const auto map = answer.GetData("Map"))
        ReadMap(*map);

    CheckCollections(text("Collections"));
    ReadOrDelete<ItemCollectionData>(text("Collections"), &ItemCollectionData::Initialize);
    ReadOrDelete<CustomersLevelData>(text("Customers"), &CustomersData::SetItems);
    if (!text("Common").empty())
        _steps.push_back([json = text("Common")] { CacheSystem::Read<PlayerCommon>()->Initialize(json); });
    else
        Delete<PlayerCommon>();
    ReadOrDelete<CustomersExtraData>(text("ExtraCustomers"), &CustomersData::SetItems);
    ReadOrDelete<EarnedItemsPlayerData>(text("Earned"), &EarnedItemsPlayerData::SetItems);
    ReadOrDelete<TutorialsData>(text("Tutorials"), &TutorialsData::Initialize);
    if (const auto store = answer.GetData("Store")) {
        PlayerStoreData trial;
        StoredRecords::Parse(JsonValue(JsonMap{{"JSON", store->JSON()}}).JSON(), trial);
        _steps.push_back([json = store->JSON()] { CacheSystem::Read<PlayerStoreData>()->SetJSON(json); });
    } else {
        Delete<PlayerStoreData>();
    }
    ReadInventory(text("Inventory"));
}

void AccountDetails::Apply() const {
    for (const Action& step : _steps)
        step();
}

void AccountDetails::ReadCurrencies(const JsonData& currencies) {
    _steps.push_back([energy = currencies.GetInt(CurrencyCode::Energy),
                      diamond = currencies.GetInt(CurrencyCode::Diamond),
                      money = currencies.GetInt(CurrencyCode::Money)] {
        const auto record = CacheSystem::Read<CurrencyCacheData>();
        record->SetEnergyFast(energy.value_or(record->Energy()));
        record->SetDiamond(diamond.value_or(record->Diamond()));
        record->SetMoney(money.value_or(record->Money()));
    });
}

void AccountDetails::ReadStatistics(const JsonData& statistics) {
    StoredRecords::CheckStatistics(statistics.JSON());
    _steps.push_back([json = statistics.JSON()] { CacheSystem::Read<StatisticsCacheData>()->Initialize(json); });
}

void AccountDetails::ReadMap(const JsonData& map) {
    ReadWhole<MapPlayerData>(map);
    if (const auto index = SaveDocument::LegacyQuestIndex(map))
        _steps.push_back([index] { CacheSystem::Read<MapPlayerData>()->AddQuestIndex(*index); });
}

void AccountDetails::ReadInventory(const std::string& text) {
    if (const auto slots = CacheSystem::Serializer().Deserialize<JsonList>(text)) {
        StoredRecords::CheckInventory(*slots);
        _steps.push_back([slots] { CacheSystem::Read<StoragePlayerData>()->SetStoredItems(*slots); });
    }
}

} // namespace Korvel::Merge
