#pragma once

#include "framework/json/JsonEditableData.h"

/// The player's records as the backend keeps them: an object with one JSON text for each record that is stored.
namespace Korvel::Merge::SaveDocument {

inline constexpr char Currencies[] = "Currencies";
inline constexpr char Statistics[] = "Statistics";
/// When the periodic save that sent it was made.
inline constexpr char Time[] = "Time";

/// Each of these four adds its keys to the document, which is a handle, and returns it.
JsonEditableData GetSaveUserTitleData1(JsonEditableData document = {});
JsonEditableData GetSaveUserTitleData2(JsonEditableData document = {});
JsonEditableData GetReadOnlyData(JsonEditableData document = {});
/// With `isReplaced`, only the statistics that have changed since it was last asked; they then count as sent.
JsonEditableData GetSavedStatistics(bool isReplaced, JsonEditableData document = {});

JsonEditableData GetSaveData(bool isStatisticsReplaced);

/// Makes the statistics of a document that never reached the backend count as changed again.
void RestoreStatisticChanges(const JsonData& document);

/// The one open quest of a map that was saved before maps had several.
std::optional<int> LegacyQuestIndex(const JsonData& map);

} // namespace Korvel::Merge::SaveDocument
