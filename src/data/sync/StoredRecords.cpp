#include "data/sync/StoredRecords.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <set>

#include <fmt/ranges.h>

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
#include "engine/core/Statics.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/serialization/Checks.h"

namespace Korvel::Merge::StoredRecords {

namespace {

struct State {
    /// The records of the game that the device has lost, until the backend's copies have taken their places.
    std::vector<std::string> Missing;
    /// The records of the game that the device has made and not deleted on purpose.
    std::set<std::string, std::less<>> Held;
    /// The records of the game that this start has set aside.
    std::vector<std::string> SetAside;
};

Static<State> state;

JsonData ParseObject(std::string_view json) {
    const auto object = CacheSystem::Serializer().Deserialize<JsonData>(json);
    if (!object)
        throw JsonError("The text is blank");
    return *object;
}

void IgnoreDropped(const std::string&, const std::string&) {}

/// A list that is null reads as an empty one, which would be taken for the player's own: with no tutorials had, the
/// game would teach a veteran all of it again, on a board that its lessons do not fit.
RecordCheck WithoutNull(RecordCheck check, std::string member) {
    check.Parse = [parse = std::move(check.Parse), member = std::move(member)](const std::string& text) {
        const JsonData object = ParseObject(text);
        if (const JsonValue* value = object.BaseData()->Find(member); value && value->IsNull())
            throw JsonError("The member " + member + " is null");
        parse(text);
    };
    return check;
}

/// The record with the map's own check, and that of a single quest index that an older version saved.
RecordCheck CheckMap() {
    RecordCheck check = Check<MapPlayerData>();
    check.Parse = [parse = std::move(check.Parse)](const std::string& text) {
        parse(text);
        CheckLegacyQuestIndex(ParseObject(text));
    };
    return check;
}

/// The object that a value holds, or that the text of JSON in it does.
std::optional<JsonMap> ObjectIn(const JsonValue* value) {
    if (!value)
        return std::nullopt;
    if (const auto* map = value->As<std::shared_ptr<JsonMap>>())
        return **map;
    if (const auto* text = value->As<std::string>()) {
        try {
            const JsonValue parsed = JsonValue::Parse(*text);
            return ObjectIn(&parsed);
        } catch (const JsonError&) {
        }
    }
    return std::nullopt;
}

using Reads = std::function<bool(const JsonMap&)>;

/// What `Salvage` says of the members that are not the device's.
struct Losses {
    std::vector<std::string> FromDownload;
    std::vector<std::string> New;
};

/// The object that a value holds as a text of JSON, as the statistics are kept.
std::optional<JsonMap> ObjectInText(const JsonValue* value) {
    return value && value->As<std::string>() ? ObjectIn(value) : std::nullopt;
}

/// Puts into `kept` each member of `device` that reads, or where it does not, the same member of `download`; and each
/// member that only `download` has, where it reads. `losses` gets the members that are not the device's.
void TakeMembers(JsonMap& kept, const JsonMap& device, const std::optional<JsonMap>& download, const Reads& reads,
                 const std::string& path, Losses& losses) {
    const auto takes = [&](const std::string& name, const JsonValue& member) {
        JsonMap trial = kept;
        trial.Set(name, member);
        if (!reads(trial))
            return false;
        kept = std::move(trial);
        return true;
    };
    // A text of JSON in either copy is taken member by member in turn: where the device's cannot be read at all, one
    // bad statistic of the backend's would otherwise cost all the others, and a new player's level would take their
    // place.
    const auto takesInner = [&](const std::string& name, const JsonValue* own, const JsonValue* backend) {
        const std::optional<JsonMap> inner = ObjectInText(own), backendInner = ObjectInText(backend);
        if (!inner && !backendInner)
            return false;
        JsonMap keptInner = ObjectIn(kept.Find(name)).value_or(JsonMap());
        const Reads innerReads = [&](const JsonMap& members) {
            JsonMap trial = kept;
            trial.Set(name, JsonValue(members).JSON());
            return reads(trial);
        };
        TakeMembers(keptInner, inner.value_or(JsonMap()), backendInner, innerReads, path + name + ".", losses);
        kept.Set(name, JsonValue(keptInner).JSON());
        return true;
    };
    for (const auto& [name, value] : device) {
        if (takes(name, value))
            continue;
        const JsonValue* backend = download ? download->Find(name) : nullptr;
        if (takesInner(name, &value, backend))
            continue;
        if (backend && takes(name, *backend))
            losses.FromDownload.push_back(path + name);
        else
            losses.New.push_back(path + name);
    }
    if (!download)
        return;
    for (const auto& [name, value] : *download) {
        if (device.Find(name))
            continue;
        if (takes(name, value))
            losses.FromDownload.push_back(path + name);
        else if (!takesInner(name, nullptr, &value))
            losses.New.push_back(path + name);
    }
}

/// None when the store has no list, as in a save made before it was kept.
std::optional<std::set<std::string, std::less<>>> StoredHeld() {
    if (!Preferences::HasKey(PlayerPrefsKey::HeldRecords))
        return std::nullopt;
    std::set<std::string, std::less<>> keys;
    for (const auto key : std::views::split(Preferences::GetString(PlayerPrefsKey::HeldRecords), ','))
        keys.emplace(key.begin(), key.end());
    return keys;
}

void NoteHeld() {
    // Without a data version the device holds no game to lose, as after "Start over" has wiped the store.
    if (!Preferences::HasKey(PlayerPrefsKey::DataVersion))
        return;
    for (const RecordCheck& record : GameRecords()) {
        if (CacheSystem::DataStorage().HasKey(record.Key))
            state->Held.insert(record.Key);
    }
    std::string held;
    for (const std::string& key : state->Held)
        held += (held.empty() ? "" : ",") + key;
    Preferences::SetString(PlayerPrefsKey::HeldRecords, held);
}

/// The keys of those that were set aside.
std::vector<std::string> SetAsideFailing(const std::vector<RecordCheck>& records) {
    std::vector<std::string> keys;
    for (const RecordCheck& record : records) {
        if (SetAsideIfMalformed(record.Key, record.Parse))
            keys.push_back(record.Key);
    }
    return keys;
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
        CheckMap(),
        Check<CustomersLevelData>(),
        Check<CustomersExtraData>(),
        Check<EarnedItemsPlayerData>(),
        WithoutNull(Check<TutorialsData>(), "Items"),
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
    const std::vector<RecordCheck> game = GameRecords();
    const std::vector<std::string> setAside = SetAsideFailing(game);
    state->SetAside = setAside;
    SetAsideFailing(DeviceRecords());
    SetAsideFailing(higherRecords);
    // What no class claims is left from an earlier version, or from one that is yet to come.
    for (const std::string& key : Preferences::Keys()) {
        if (key.starts_with("KorvelMerge"))
            SetAsideIfMalformed(key, ParseObject);
    }

    // A device without a data version holds no game, and downloads the whole of it. One that holds a game has the
    // newer copy of every record that it still has, which the backend may lag behind.
    const std::optional<std::set<std::string, std::less<>>> held = StoredHeld();
    state->Held = held.value_or(std::set<std::string, std::less<>>());
    state->Missing.clear();
    // Once, however often the store is repaired.
    Preferences::Committing().Unsubscribe(NoteHeld);
    Preferences::Committing().Subscribe(NoteHeld);
    if (!Preferences::HasKey(PlayerPrefsKey::DataVersion))
        return;
    for (const RecordCheck& record : game) {
        // Without the list, every record that is not there may have been lost. A lost record stays held until the
        // backend's copy has taken its place, so that a start which ends before then takes it all the same.
        if (CacheSystem::DataStorage().HasKey(record.Key) || (held && !held->contains(record.Key)))
            continue;
        if (!std::ranges::count(setAside, record.Key))
            Log::Warning(fmt::format("The record {} is missing, and the backend's copy takes its place", record.Key));
        state->Missing.push_back(record.Key);
        state->Held.insert(record.Key);
    }
}

const std::vector<std::string>& Missing() {
    return state->Missing;
}

void ForgetMissing() {
    state->Missing.clear();
}

void Drop(const std::string& key) {
    state->Held.erase(key);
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

void Salvage(const std::string& key, const std::optional<JsonValue>& download) {
    IDataStorage& storage = CacheSystem::DataStorage();
    const std::vector<RecordCheck> records = GameRecords();
    const auto record = std::ranges::find(records, key, &RecordCheck::Key);
    if (record == records.end() || !std::ranges::count(state->SetAside, key) || storage.HasKey(key))
        return;
    const Reads reads = [&](const JsonMap& members) {
        try {
            record->Parse(JsonValue(members).JSON());
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const std::string stored = BackupPrefix + key;
    const JsonValue copy(storage.HasKey(stored) ? storage.Read(stored) : "");
    const std::optional<JsonMap> device = ObjectIn(&copy);
    const JsonValue newRecord(record->NewText());
    JsonMap kept = ObjectIn(&newRecord).value_or(JsonMap());
    Losses losses;
    TakeMembers(kept, device.value_or(JsonMap()), download ? ObjectIn(&*download) : std::nullopt, reads, "", losses);
    record->Take(JsonValue(kept).JSON());
    const auto list = [](const std::vector<std::string>& members) {
        return members.empty() ? std::string("none") : fmt::format("{}", fmt::join(members, ", "));
    };
    Log::Warning(
        fmt::format("The record {} is rebuilt from the copy that was set aside, since the download's could not "
                    "be read either{}. Members of the backend's: {}; of a new player's: {}",
                    key, device ? "" : " (the copy holds no object)", list(losses.FromDownload), list(losses.New)));
}

void CheckBoard(std::string_view json) {
    ParseObject(json);
    // An entry that holds no item costs only itself, and the board logs it when it reads the rest.
    CacheSystem::Serializer().Deserialize<BoardPlayerData::Cells>(
        BoardJsonCreator::Create(json, nullptr, IgnoreDropped));
}

void CheckStatistics(std::string_view json) {
    const JsonData statistics = ParseObject(json);
    // A count may go below zero, as the money does when a sale that paid for something is undone, but no level or
    // index of the game does.
    for (const std::string& name : statistics.Keys()) {
        const std::optional<int> value = statistics.GetInt(name);
        if (!value)
            throw JsonError("The statistic " + name + " is not a number");
        if (*value < 0 && (name == "Level" || name == "Map" || name == "Quest"))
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
