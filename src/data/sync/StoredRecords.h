#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonData.h"
#include "framework/serialization/ISerializer.h"

/// Keeps one damaged record from failing every start for good.
namespace Korvel::Merge::StoredRecords {

/// A malformed record is kept under its key with this in front.
inline constexpr char BackupPrefix[] = "Malformed.";

/// To be called before any record is read. It sets the malformed ones aside and, if the player's game is then not
/// whole, sees to it that the next start-up downloads it.
void Repair();

/// True if `parse` threw for the text under the key, which has then been moved.
bool SetAsideIfMalformed(const std::string& key, const std::function<void(const std::string&)>& parse);

/// Reads a record without caching it. Throws if the text is not one.
template <class T>
void Parse(const std::string& text, T& record) {
    if (!CacheSystem::Serializer().Populate(text, record))
        throw JsonError("The record is blank");
}

/// Of a higher layer's record Repair knows only that it must be an object; this also tries its members.
template <class T>
bool SetAsideIfMalformed(void (*checkContents)(T&) = nullptr) {
    return SetAsideIfMalformed(CacheSystem::GetKey<T>(), [=](const std::string& text) {
        T record;
        Parse(text, record);
        if (checkContents)
            checkContents(record);
    });
}

/// These throw for a text that the game would fail on later.
void CheckBoard(std::string_view json);
void CheckStatistics(std::string_view json);
void CheckInventory(const JsonList& slots);

} // namespace Korvel::Merge::StoredRecords
