#include "data/sync/StoredRecords.h"

#include "data/config/BoardJsonCreator.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsCacheData.h"
#include "data/counters/ToolsData.h"
#include "data/events/EventsShowData.h"
#include "data/events/PlayerEventsData.h"
#include "data/items/ItemData.h"
#include "data/network/PlayerPrefsData.h"
#include "data/network/TelemetryPrefsData.h"
#include "data/offers/BaseOfferData.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerCommon.h"
#include "data/player/SettingsData.h"
#include "data/player/StoragePlayerData.h"
#include "data/player/TutorialsData.h"
#include "data/rewards/PendingClaims.h"
#include "data/shop/PlayerStoreData.h"
#include "data/sync/SaveDocument.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/serialization/Checks.h"

namespace Korvel::Merge::StoredRecords {

namespace {

JsonData ParseObject(std::string_view json) {
    const auto object = CacheSystem::Serializer().Deserialize<JsonData>(json);
    if (!object)
        throw JsonError("The text is blank");
    return *object;
}

void IgnoreDropped(const std::string&, const std::string&) {}

/// True if any was set aside.
bool SetAsideFailing(const std::vector<RecordCheck>& records) {
    bool anySetAside = false;
    for (const RecordCheck& record : records)
        anySetAside |= SetAsideIfMalformed(record.Key, record.Parse);
    return anySetAside;
}

} // namespace

std::vector<RecordCheck> GameRecords() {
    return {
        Check<BoardPlayerData>([](auto& board) { CheckBoard(board.JSON()); }),
        Check<StatisticsCacheData>([](auto& statistics) { CheckStatistics(statistics.JSON()); }),
        Check<StoragePlayerData>([](auto& storage) { CheckInventory(storage.StoredItems()); }),
        Check<PlayerStoreData>(),
        Check<PlayerEventsData>([](auto& events) {
            for (const std::string& name : events.Keys())
                ParseObject(events.GetData(name)->JSON());
        }),
        Check<CurrencyCacheData>(),
        Check<ToolsCacheData>(),
        {CacheSystem::GetKey<MapPlayerData>(),
         [check = Check<MapPlayerData>().Parse](const std::string& text) {
             check(text);
             CheckLegacyQuestIndex(ParseObject(text));
         }},
        Check<CustomersLevelData>(),
        Check<CustomersExtraData>(),
        Check<EarnedItemsPlayerData>(),
        Check<TutorialsData>(),
        Check<ItemCollectionData>(),
        Check<PlayerCommon>(),
    };
}

std::vector<RecordCheck> DeviceRecords() {
    return {
        Check<SettingsData>(),
        Check<TelemetryPrefsData>(),
        Check<EventsShowData>(),
        Check<LoggedInOfferData>(),
        Check<OutOfEnergyOfferData>(),
        Check<OutOfDiamondOfferData>(),
        Check<PendingClaimsData>(),
        Check<PlayerPrefsData>([](auto& login) {
            if (login.Type != AuthenticationType::Guest)
                throw JsonError("No sign-in would ever start for this kind of login");
        }),
    };
}

void Repair(const std::vector<RecordCheck>& higherRecords) {
    const bool wasDamaged = SetAsideFailing(GameRecords());
    SetAsideFailing(DeviceRecords());
    SetAsideFailing(higherRecords);
    // What no class claims is left from an earlier version, or from one that is yet to come.
    for (const std::string& key : Preferences::Keys()) {
        if (key.starts_with("KorvelMerge"))
            SetAsideIfMalformed(key, ParseObject);
    }
    if (wasDamaged || !CacheSystem::HasData<BoardPlayerData>() || !CacheSystem::HasData<StatisticsCacheData>())
        Preferences::DeleteKey(PlayerPrefsKey::DataVersion);
}

bool SetAsideIfMalformed(const std::string& key, const std::function<void(const std::string&)>& parse) {
    IDataStorage& storage = CacheSystem::DataStorage();
    if (!storage.HasKey(key))
        return false;
    const std::string text = storage.Read(key);
    try {
        parse(text);
        return false;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The record {} has been set aside: {}", key, error.what()));
        storage.Write(BackupPrefix + key, text);
        storage.Delete(key);
        return true;
    }
}

void CheckBoard(std::string_view json) {
    ParseObject(json);
    // An entry that holds no item costs only itself, and the board logs it when it reads the rest.
    CacheSystem::Serializer().Deserialize<BoardPlayerData::Cells>(
        BoardJsonCreator::Create(json, nullptr, IgnoreDropped));
}

void CheckStatistics(std::string_view json) {
    const JsonData statistics = ParseObject(json);
    // Each statistic counts something, or is a level or an index, so none is below zero.
    for (const std::string& name : statistics.Keys()) {
        const std::optional<int> value = statistics.GetInt(name);
        if (!value)
            throw JsonError("The statistic " + name + " is not a number");
        if (*value < 0)
            throw JsonError(fmt::format("The statistic {} is {}, below zero", name, *value));
    }
}

void CheckLegacyQuestIndex(const JsonData& map) {
    // The index is added to the quests as it is, so it is held to what they are.
    if (const std::optional<int> index = SaveDocument::LegacyQuestIndex(map))
        Serialization::Checks::NotNegative("QuestIndex", *index);
}

void CheckInventory(const JsonList& slots) {
    for (const JsonValue& slot : slots)
        CacheSystem::Serializer().Deserialize<BoardItemData>(slot.JSON());
}

} // namespace Korvel::Merge::StoredRecords
