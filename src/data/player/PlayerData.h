#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

class BoardPlayerData;
class CustomersData;
class CustomersExtraData;
class CustomersLevelData;
class EarnedItemsPlayerData;
class ItemCollectionData;
class MapPlayerData;
class PlayerCommon;
class PlayerEvents;
class PlayerMessages;
class PlayerStore;
class SettingsData;
class StatisticsData;
class StoragePlayerData;
class ToolsData;
struct CurrencyData;
struct CustomerPlayerData;
struct PlayerInfo;

/// The one door to everything the player owns. Each part is read or made on first use, and has a header of its name.
namespace PlayerData {

MapPlayerData& Map();
EarnedItemsPlayerData& EarnedItems();
CustomersLevelData& Customers();
CustomersExtraData& ExtraCustomers();
SettingsData& Settings();
BoardPlayerData& Board();
StoragePlayerData& Storage();
ItemCollectionData& Collection();
PlayerCommon& Common();

CurrencyData& Currencies();
ToolsData& Tools();
StatisticsData& Statistics();
PlayerMessages& Messages();
PlayerEvents& Events();

/// Who signed in.
PlayerInfo& Info();
void SetInfo(std::shared_ptr<PlayerInfo> info);

/// The shop's state.
PlayerStore& Store();

/// Forgets all but Info.
void Reset();

/// The record that holds a customer's slot.
CustomersData& GetLocation(const CustomerPlayerData& customer);

/// For each chain, some of its levels in ascending order.
using LevelsByChain = OrderedMap<std::string, std::vector<int>>;

LevelsByChain GetPlayerCollectionItems();
/// What the waiting customers order, and those of the levels from `level + min` to `level + max`. A level of -1 is
/// the player's own.
LevelsByChain GetPlayerTaskOrders(int level, int min, int max);

} // namespace PlayerData

} // namespace Korvel::Merge
