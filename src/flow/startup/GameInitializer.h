#pragma once

#include <string>

/// The set-up that every scene needs, and that is done once in a run.
namespace Korvel::Merge::GameInitializer {

/// Needs a data service. Only the first call does anything.
void Init();
void InitCacheSystem();
/// Chooses the visual theme. Without this call, Init takes that of the game settings.
void InitView(const std::string& view);

} // namespace Korvel::Merge::GameInitializer
