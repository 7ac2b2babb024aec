#pragma once

namespace Korvel::Merge {

class GameSettingsData;
struct PlayerInfo;

/// Credits the energy that recharged while the game was closed, and notes in the settings how far the next point got.
void AddOfflineEnergy(const PlayerInfo& player, GameSettingsData& settings);

} // namespace Korvel::Merge
