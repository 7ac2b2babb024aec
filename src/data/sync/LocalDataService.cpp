/*
 * Readies a game without a backend: the constructor initializes the settings before it hands them
 * on, then gives the player an inventory, a board and a quest, each only where it is missing.
 * Saves are confirmed at once.
 */
#include "data/sync/LocalDataService.h"

#include "data/catalogues/Catalogue.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "data/settings/LocalGameSettings.h"
#include "framework/cache/CacheSystem.h"

namespace Korvel::Merge {

LocalDataService::LocalDataService() {
    const auto settings = Catalogue::Load<LocalGameSettings>("LocalGameSettings");
    settings->Initialize();
    SetGameSettings(settings);

    if (!CacheSystem::HasData<StoragePlayerData>()) {
        const auto slots = GetInventory();
        // Only the null entries count: seven slots with four nulls give four, and no inventory
        // gives zero.
        const auto freeSlots = slots ? std::ranges::count(*slots, nullptr) : 0;
        PlayerData::Storage().SetItems(StoragePlayerData::Slots(freeSlots));
    }
    if (!CacheSystem::HasData<BoardPlayerData>())
        PlayerData::Board().SetJSON(GetBoard());

    // Every later quest is opened by the one before it.
    MapPlayerData& map = PlayerData::Map();
    // Any quest, extra ones included, or a later map shows that play has begun.
    if (map.MapIndex() == 0 && map.GetIndexes().empty() && map.GetExtraIndexes().empty())
        map.AddQuestIndex(0);
}

void LocalDataService::OnSaved(DateTime, SaveCallback callback) {
    if (callback)
        callback(std::nullopt);
}

} // namespace Korvel::Merge
