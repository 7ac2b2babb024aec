#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonData.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/ISerializer.h"

/// Keeps one damaged record from failing every start for good.
namespace Korvel::Merge::StoredRecords {

/// A malformed record is kept under its key with this in front.
inline constexpr char BackupPrefix[] = "Malformed.";

/// How the repair reads one class of stored record.
struct RecordCheck {
    std::string Key;
    /// Throws for a text that the game would fail on.
    std::function<void(const std::string&)> Parse;
    /// The text of a new player's record.
    std::function<std::string()> NewText;
    /// Makes a text that `Parse` reads the record that the game reads and saves from here on.
    std::function<void(const std::string&)> Take;
};

/// Reads the text through the record's own field table, which throws for a member of the wrong kind, and then lets
/// the record and `checkContents` look at what it holds.
template <PrefsRecord T>
RecordCheck Check(void (*checkContents)(T&) = nullptr);

/// The records of the player's game, which the backend keeps as well.
std::vector<RecordCheck> GameRecords();
/// The other records of this layer, which only the device keeps.
std::vector<RecordCheck> DeviceRecords();

/// To be called before any record is read, with the records of the layers above, which this one cannot name. It sets
/// aside every record that fails its check and, on a device that holds a game, notes each record of the game that it
/// held and has lost, so that the start-up takes the backend's copy of that record alone and keeps the rest.
void Repair(const std::vector<RecordCheck>& higherRecords = {});

/// The keys of the records of the game that the device has lost and not yet taken from the backend. Reading one would
/// make a new player's record, which must not be saved over the backend's copy.
const std::vector<std::string>& Missing();
/// To be called once the backend's copy has taken the place of each record that was missing.
void ForgetMissing();
/// Notes that the game has deleted the record on purpose, so that the next start finds nothing lost when it is not there.
void Drop(const std::string& key);

/// True if `parse` threw for the text under the key, which has then been moved.
bool SetAsideIfMalformed(const std::string& key, const std::function<void(const std::string&)>& parse);

/// For a record of the game that this start set aside and that the backend's copy could not take the place of either,
/// as a new player's record would: rebuilds it from each member of the copy set aside that reads. A member that does
/// not read takes the same member of `download`, the backend's copy in the record's own form, where that one reads, and
/// otherwise a new player's value; the log names each. A member that holds a text of JSON in either copy, as the
/// statistics do, is taken member by member in turn. Does nothing for a record that is stored.
void Salvage(const std::string& key, const std::optional<JsonValue>& download);

/// Reads a record without caching it. Throws if the text is not one, or not one that the game can use.
template <class T>
void Parse(const std::string& text, T& record) {
    if (!CacheSystem::Serializer().Populate(text, record))
        throw JsonError("The record is blank");
    record.Validate();
}

template <PrefsRecord T>
RecordCheck Check(void (*checkContents)(T&)) {
    return {CacheSystem::GetKey<T>(),
            [=](const std::string& text) {
                T record;
                Parse(text, record);
                if (checkContents)
                    checkContents(record);
            },
            [] {
                T record;
                record.Reset();
                return CacheSystem::Serializer().Serialize(record);
            },
            [](const std::string& text) {
                // Through the cache, which may hold a new player's record that was read while this one was missing.
                const auto record = CacheSystem::Read<T>();
                record->Reset();
                Parse(text, *record);
                CacheSystem::Save(*record);
            }};
}

/// These throw for a text that the game would fail on later.
void CheckBoard(std::string_view json);
void CheckStatistics(std::string_view json);
/// The single quest index that a map saved by an older version holds in place of its list.
void CheckLegacyQuestIndex(const JsonData& map);
void CheckInventory(const JsonList& slots);

} // namespace Korvel::Merge::StoredRecords
