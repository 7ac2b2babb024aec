#pragma once

#include <string>
#include <vector>

#include "data/sync/StoredRecords.h"

/// The set-up that every scene needs, and that is done once in a run.
namespace Korvel::Merge::GameInitializer {

/// Needs a data service. Only the first call does anything.
void Init();
/// Also repairs the stored records, before anyone reads them.
void InitCacheSystem();
/// Every class of record that the game stores, as the repair reads it.
std::vector<StoredRecords::RecordCheck> StoredRecordChecks();
/// Chooses the visual theme. Without this call, Init takes that of the game settings.
void InitView(const std::string& view);

} // namespace Korvel::Merge::GameInitializer
