/*
 * Turns a download into a list of steps and runs them later. The constructors call ReadAll, where
 * each key passes through Read: its value is parsed and checked, and the change to the device's
 * record is queued as a step. A value that throws loses its steps, is backed up and is noted as
 * refused. Until Apply is called the records stay untouched; Apply runs the steps in the order
 * they were queued and then salvages the records of the refused keys.
 */
#include "data/sync/AccountDetails.h"

#include <map>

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
#include "engine/core/Log.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

namespace {

// The converted entries are dropped. The loop is run so that an exception from a bad entry comes
// while the download is parsed, where Read can set the key aside, and not in the middle of Apply.
void CheckCollections(const std::string& text) {
    if (const auto chains = CacheSystem::Serializer().Deserialize<ItemCollectionData::PackedChains>(text)) {
        for (const auto& [id, entries] : *chains) {
            for (const int packed : entries)
                CollectionData::Convert(packed);
        }
    }
}

/// The key of a download that fills each stored record. The board is the service's business, and the runs of the
/// events come with every start.
const std::map<std::string, std::string>& DownloadKeys() {
    // The constructor looks up by storage key, and Apply searches by download key. A record
    // without an entry here can be neither picked by the one nor salvaged by the other.
    static const std::map<std::string, std::string> keys{
        {CacheSystem::GetKey<CurrencyCacheData>(), SaveDocument::Currencies},
        {CacheSystem::GetKey<ToolsCacheData>(), "Tools"},
        {CacheSystem::GetKey<StatisticsCacheData>(), SaveDocument::Statistics},
        {CacheSystem::GetKey<MapPlayerData>(), "Map"},
        {CacheSystem::GetKey<ItemCollectionData>(), "Collections"},
        {CacheSystem::GetKey<CustomersLevelData>(), "Customers"},
        {CacheSystem::GetKey<PlayerCommon>(), "Common"},
        {CacheSystem::GetKey<CustomersExtraData>(), "ExtraCustomers"},
        {CacheSystem::GetKey<EarnedItemsPlayerData>(), "Earned"},
        {CacheSystem::GetKey<TutorialsData>(), "Tutorials"},
        {CacheSystem::GetKey<PlayerStoreData>(), "Store"},
        {CacheSystem::GetKey<StoragePlayerData>(), "Inventory"},
    };
    return keys;
}

/// The text of a download's key in the form of the record that it fills, where the two differ only in their keys;
/// none where the download holds it otherwise.
std::optional<JsonValue> RecordForm(const std::string& key, const JsonData& answer) {
    const std::optional<JsonData> object = answer.GetData(key);
    if (!object)
        return std::nullopt;
    if (key == SaveDocument::Currencies) {
        // Each amount moves from its currency code to the field name of the record, and a code
        // that the download lacks is left out. The values are copied unchecked, because this runs
        // for a key that was already refused.
        JsonMap amounts;
        for (const auto& [code, name] :
             {std::pair{CurrencyCode::Money, "Money"}, std::pair{CurrencyCode::Diamond, "Diamond"},
              std::pair{CurrencyCode::Energy, "Energy"}}) {
            if (const JsonValue* amount = object->BaseData()->Find(code))
                amounts.Set(name, *amount);
        }
        // The inner JSON call writes the map out as text, and the outer JsonValue wraps that text,
        // so the result is a string that holds JSON and not an object.
        return JsonValue(JsonValue(std::move(amounts)).JSON());
    }
    // The statistics record keeps its content as a text under "JSON", so the object is turned into
    // text twice: once for that field and once for the record around it.
    if (key == SaveDocument::Statistics)
        return JsonValue(JsonValue(JsonMap{{"JSON", object->JSON()}}).JSON());
    if (key == "Tools" || key == "Map")
        return JsonValue(object->JSON());
    return std::nullopt;
}

} // namespace

template <class T>
void AccountDetails::ReadWhole(const JsonData& object) {
    // A trial object takes the text first. If it cannot be parsed, the exception comes before a
    // step is queued, and the cached record has not been touched.
    T trial;
    StoredRecords::Parse(object.JSON(), trial);
    _steps.push_back([text = object.JSON()] {
        const auto record = CacheSystem::Read<T>();
        // Reset comes before the parse, so that a field missing from the text does not keep the
        // device's old value.
        record->Reset();
        StoredRecords::Parse(text, *record);
        CacheSystem::Save(*record);
    });
}

// The type to parse into is deduced from the parameter of the setter. Owner may be a base class of
// T, as CustomersData is for both kinds of customers.
template <class T, class Owner, class Value>
void AccountDetails::ReadOrDelete(const std::optional<std::string>& text, void (Owner::*set)(Value)) {
    if (!text) {
        Delete<T>();
        return;
    }
    const auto value = CacheSystem::Serializer().Deserialize<std::remove_cvref_t<Value>>(*text);
    if (!value)
        throw JsonError("The text holds no value");
    // The value is already parsed and travels with the step, while the record is looked up only
    // when the step runs.
    _steps.push_back([value, set] { (*CacheSystem::Read<T>().*set)(*value); });
}

template <class T>
void AccountDetails::ReadCustomers(const char* key) {
    const auto text = Text(key);
    // The slots are checked as the stored record would be, so that a download brings no customer that the next start
    // would refuse, only for the download after it to bring the customer back.
    if (text) {
        T trial;
        // The download holds the bare list and the record holds it as a field, so a text of [...]
        // is checked as {"Items": [...]}.
        StoredRecords::Parse(JsonValue(JsonMap{{"Items", JsonValue::Parse(*text)}}).JSON(), trial);
    }
    ReadOrDelete<T>(text, &CustomersData::SetItems);
}

template <class T>
void AccountDetails::Delete() {
    // The deletion waits for Apply like any other change. Forget goes with Delete because the
    // cache may hold the record as well as the storage.
    _steps.push_back([] {
        CacheSystem::Delete<T>();
        CacheSystem::Forget<T>();
        StoredRecords::Drop(CacheSystem::GetKey<T>());
    });
}

AccountDetails::AccountDetails(const JsonData& answer) : _answer(answer) {
    ReadAll();
}

// The set is created empty rather than left unset. If none of the records has a download key,
// nothing is read, whereas an unset set would let every key through.
AccountDetails::AccountDetails(const JsonData& answer, const std::vector<std::string>& records)
    : _answer(answer), _keys(std::in_place) {
    for (const std::string& record : records) {
        if (const auto key = DownloadKeys().find(record); key != DownloadKeys().end())
            _keys->insert(key->second);
    }
    ReadAll();
}

void AccountDetails::ReadAll() {
    // What an absent key means differs. Currencies, Statistics, Map and Inventory then leave the
    // device's record alone, while the other eight keys delete theirs.
    Read(SaveDocument::Currencies, [&] {
        if (const auto currencies = Object(SaveDocument::Currencies))
            ReadCurrencies(*currencies);
    });
    Read("Tools", [&] {
        if (const auto tools = Object("Tools"))
            ReadWhole<ToolsCacheData>(*tools);
        else
            Delete<ToolsCacheData>();
    });
    Read(SaveDocument::Statistics, [&] {
        if (const auto statistics = Object(SaveDocument::Statistics))
            ReadStatistics(*statistics);
    });
    Read("Map", [&] {
        if (const auto map = Object("Map"))
            ReadMap(*map);
    });

    Read("Collections", [&] {
        const auto collections = Text("Collections");
        // This has to stand before the step is queued: it looks into the packed entries, which the
        // parse in ReadOrDelete does not convert.
        CheckCollections(collections.value_or(""));
        ReadOrDelete<ItemCollectionData>(collections, &ItemCollectionData::Initialize);
    });
    Read("Customers", [&] { ReadCustomers<CustomersLevelData>("Customers"); });
    Read("Common", [&] {
        if (const auto common = Text("Common"))
            _steps.push_back([json = *common] { CacheSystem::Read<PlayerCommon>()->Initialize(json); });
        else
            Delete<PlayerCommon>();
    });
    Read("ExtraCustomers", [&] { ReadCustomers<CustomersExtraData>("ExtraCustomers"); });
    Read("Earned", [&] { ReadOrDelete<EarnedItemsPlayerData>(Text("Earned"), &EarnedItemsPlayerData::SetItems); });
    Read("Tutorials", [&] { ReadOrDelete<TutorialsData>(Text("Tutorials"), &TutorialsData::Initialize); });
    Read("Store", [&] {
        // A store record that holds no shop yet is saved as an empty text: it means no more than no record at all.
        if (_answer.GetString("Store") == std::string()) {
            Log::Info("The download's Store is empty, and is read as none");
            Delete<PlayerStoreData>();
        } else if (const auto store = Object("Store")) {
            // The shop is wrapped as its record stores it, as a text under "JSON", so that it goes
            // through the field table and the check of PlayerStoreData.
            PlayerStoreData trial;
            StoredRecords::Parse(JsonValue(JsonMap{{"JSON", store->JSON()}}).JSON(), trial);
            // SetJSON saves the record by itself. A PlayerStore that is already loaded takes the
            // new text at its next Initialize.
            _steps.push_back([json = store->JSON()] { CacheSystem::Read<PlayerStoreData>()->SetJSON(json); });
        } else {
            Delete<PlayerStoreData>();
        }
    });
    Read("Inventory", [&] {
        if (const auto inventory = Text("Inventory"))
            ReadInventory(*inventory);
    });
}

void AccountDetails::Apply() const {
    for (const Action& step : _steps)
        step();
    // What neither the device nor the download holds as it should is rebuilt from what of them reads, rather than
    // become a new player's record that the next save would send over the backend's.
    for (const std::string& key : _refused) {
        // The map is keyed by storage key, so finding the record of a download key takes a search
        // through the values.
        for (const auto& [record, download] : DownloadKeys()) {
            if (download == key)
                StoredRecords::Salvage(record, RecordForm(key, _answer));
        }
    }
}

void AccountDetails::ReadCurrencies(const JsonData& currencies) {
    // An absent amount gives none, but one that is present and no number throws, which refuses all
    // three currencies together.
    const auto amount = [&](const char* code) {
        if (!currencies.ContainsKey(code))
            return std::optional<int>();
        // An amount may be below zero, as the counter that it fills may be.
        const std::optional<int> value = currencies.GetInt(code);
        if (!value)
            throw JsonError(fmt::format("The amount {} is no number", code));
        return value;
    };
    // The captures are evaluated here, so a bad amount throws before the step is added.
    _steps.push_back([energy = amount(CurrencyCode::Energy), diamond = amount(CurrencyCode::Diamond),
                      money = amount(CurrencyCode::Money)] {
        const auto record = CacheSystem::Read<CurrencyCacheData>();
        // The fallbacks are read when the step runs. With 40 energy, 5 diamonds and 300 money on
        // the device, a download that holds only 9 diamonds leaves 40, 9 and 300.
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
    // This queues its step before the quest index is checked. If the check throws, Read takes the
    // step back, so the map is not half applied.
    ReadWhole<MapPlayerData>(map);
    StoredRecords::CheckLegacyQuestIndex(map);
    // The index must be added after the step of ReadWhole, whose Reset would otherwise wipe it.
    if (const auto index = SaveDocument::LegacyQuestIndex(map))
        _steps.push_back([index] { CacheSystem::Read<MapPlayerData>()->AddQuestIndex(*index); });
}

void AccountDetails::ReadInventory(const std::string& text) {
    const auto slots = CacheSystem::Serializer().Deserialize<JsonList>(text);
    // A text without a list is refused instead of being taken as an empty inventory, so the device
    // keeps its slots.
    if (!slots)
        throw JsonError("The text holds no list");
    StoredRecords::CheckInventory(*slots);
    _steps.push_back([slots] { CacheSystem::Read<StoragePlayerData>()->SetStoredItems(*slots); });
}

std::optional<JsonData> AccountDetails::Object(const char* key) const {
    // Absent and malformed must stay apart: callers answer none by skipping or deleting the
    // record, while a throw makes Read set the key aside.
    if (!_answer.ContainsKey(key))
        return std::nullopt;
    if (auto object = _answer.GetData(key))
        return object;
    throw JsonError("It is not an object");
}

std::optional<std::string> AccountDetails::Text(const char* key) const {
    if (!_answer.ContainsKey(key))
        return std::nullopt;
    // The game never sends an empty text for a record, so one is as damaged as a number would be.
    if (auto text = _answer.GetString(key); text && !text->empty())
        return text;
    throw JsonError("It is no text, or an empty one");
}

void AccountDetails::Read(const char* key, const std::function<void()>& read) {
    if (_keys && !_keys->contains(key))
        return;
    // The count marks where this key's steps begin. If three steps are queued and the map adds a
    // fourth before it throws, the resize goes back to three, and the steps of earlier keys
    // survive.
    const std::size_t steps = _steps.size();
    try {
        read();
    } catch (const std::exception& error) {
        _steps.resize(steps);
        SetAside(_answer, key, error);
        _refused.emplace_back(key);
    }
}

void AccountDetails::SetAside(const JsonData& answer, const std::string& key, const std::exception& error) {
    // The name depends only on the key, so a later refusal of the same key is written to the same
    // place.
    const std::string backup = StoredRecords::BackupPrefix + std::string(DownloadPrefix) + key;
    Log::Warning(fmt::format("The download's {} has been set aside as {}, and the device keeps its own: {}", key,
                             backup, error.what()));
    // The value is kept as it came, without the shape of a record. If the answer lacks the key,
    // only the warning is left.
    if (const JsonValue* value = answer.BaseData()->Find(key))
        CacheSystem::DataStorage().Write(backup, value->JSON());
}

} // namespace Korvel::Merge
