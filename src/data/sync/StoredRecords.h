#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonData.h"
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
/// aside every record that fails its check and, if the player's game is then not whole, sees to it that the next
/// start-up downloads it.
void Repair(const std::vector<RecordCheck>& higherRecords = {});

/// True if `parse` threw for the text under the key, which has then been moved.
bool SetAsideIfMalformed(const std::string& key, const std::function<void(const std::string&)>& parse);

/// Reads a record without caching it. Throws if the text is not one, or not one that the game can use.
template <class T>
void Parse(const std::string& text, T& record) {
    if (!CacheSystem::Serializer().Populate(text, record))
        throw JsonError("The record is blank");
    record.Validate();
}

template <PrefsRecord T>
RecordCheck Check(void (*checkContents)(T&)) {
    return {CacheSystem::GetKey<T>(), [=](const std::string& text) {
                T record;
                Parse(text, record);
                if (checkContents)
                    checkContents(record);
            }};
}

/// These throw for a text that the game would fail on later.
void CheckBoard(std::string_view json);
void CheckStatistics(std::string_view json);
/// The single quest index that a map saved by an older version holds in place of its list.
void CheckLegacyQuestIndex(const JsonData& map);
void CheckInventory(const JsonList& slots);

} // namespace Korvel::Merge::StoredRecords
