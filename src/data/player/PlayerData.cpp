/*
 * Gives the rest of the game one place to reach the player's state. Saved records are read from
 * the cache on each call, while the counters, messages, events and store are made on first use and
 * kept in holders until Reset; the signed-in player is kept apart and outlives a Reset. The last
 * functions combine these sources, to find where a customer is kept and to list item levels by
 * chain, both those collected and those that customers ask for.
 */
#include "data/player/PlayerData.h"

#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/counters/ToolsData.h"
#include "data/customers/CustomerData.h"
#include "data/events/PlayerEvents.h"
#include "data/inbox/PlayerMessages.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerCommon.h"
#include "data/player/PlayerInfo.h"
#include "data/player/SettingsData.h"
#include "data/player/StoragePlayerData.h"
#include "data/shop/PlayerStore.h"
#include "engine/core/Frame.h"
#include "engine/core/Statics.h"
#include "framework/cache/CacheSystem.h"

namespace Korvel::Merge::PlayerData {

namespace {

/// The records are not among these: the cache keeps them, so one that it replaces is never handed out again.
struct Holders {
    std::shared_ptr<CurrencyData> Currencies;
    std::shared_ptr<ToolsData> Tools;
    std::shared_ptr<StatisticsData> Statistics;
    std::shared_ptr<PlayerMessages> Messages;
    std::shared_ptr<PlayerEvents> Events;
    std::shared_ptr<PlayerStore> Store;
};

Static<Holders> holders;
Static<std::shared_ptr<PlayerInfo>> signedIn;

template <class T>
T& MadeOnce(std::shared_ptr<T>& slot) {
    // Creation waits for the first call, so after a Reset each object is made again only when
    // somebody needs it.
    if (!slot)
        slot = std::make_shared<T>();
    return *slot;
}

void AddOrders(LevelsByChain& chains, const std::shared_ptr<CustomerData>& customer) {
    // Null is an ordinary case here: GetDefinition returns it for a slot whose row is gone.
    if (!customer || customer->Type() != CustomerType::Default)
        return;
    for (const CustomerOrderData& order : customer->Orders) {
        std::vector<int>& levels = chains[order.ID];
        // The levels stay sorted and free of duplicates, which the binary search relies on: adding
        // 3 to 2 and 5 gives 2, 3, 5, and adding 3 again changes nothing.
        if (!std::ranges::binary_search(levels, order.Order))
            levels.insert(std::ranges::lower_bound(levels, order.Order), order.Order);
    }
}

} // namespace

MapPlayerData& Map() {
    return *CacheSystem::Read<MapPlayerData>();
}

EarnedItemsPlayerData& EarnedItems() {
    return *CacheSystem::Read<EarnedItemsPlayerData>();
}

CustomersLevelData& Customers() {
    return *CacheSystem::Read<CustomersLevelData>();
}

CustomersExtraData& ExtraCustomers() {
    return *CacheSystem::Read<CustomersExtraData>();
}

SettingsData& Settings() {
    return *CacheSystem::Read<SettingsData>();
}

BoardPlayerData& Board() {
    return *CacheSystem::Read<BoardPlayerData>();
}

StoragePlayerData& Storage() {
    return *CacheSystem::Read<StoragePlayerData>();
}

ItemCollectionData& Collection() {
    return *CacheSystem::Read<ItemCollectionData>();
}

PlayerCommon& Common() {
    return *CacheSystem::Read<PlayerCommon>();
}

CurrencyData& Currencies() {
    return MadeOnce(holders->Currencies);
}

ToolsData& Tools() {
    return MadeOnce(holders->Tools);
}

StatisticsData& Statistics() {
    return MadeOnce(holders->Statistics);
}

PlayerMessages& Messages() {
    return MadeOnce(holders->Messages);
}

PlayerEvents& Events() {
    return MadeOnce(holders->Events);
}

PlayerStore& Store() {
    // The slot is filled before Initialize runs, so a call to Store() from within it gets this
    // same object and does not start another.
    if (!holders->Store)
        MadeOnce(holders->Store).Initialize();
    return *holders->Store;
}

PlayerInfo& Info() {
    return MadeOnce(*signedIn);
}

void SetInfo(std::shared_ptr<PlayerInfo> info) {
    // Info() hands out plain references, so the old object goes to Frame::Retire and is not simply
    // released here.
    Frame::Retire(std::exchange(*signedIn, std::move(info)));
}

void Reset() {
    // The slots are emptied first, and the old objects are then handed over together as one
    // bundle.
    Frame::Retire(std::make_shared<Holders>(std::exchange(*holders, {})));
}

CustomersData& GetLocation(const CustomerPlayerData& customer) {
    // The comparison covers level, order and index only, so a slot found in both records counts as
    // a level customer. One found in neither is taken for an extra customer.
    if (Customers().Contains(customer))
        return Customers();
    return ExtraCustomers();
}

LevelsByChain GetPlayerCollectionItems() {
    LevelsByChain chains;
    for (const auto& [id, entries] : Collection().Items()) {
        std::vector<int>& levels = chains[id];
        for (const CollectionData& entry : entries)
            levels.push_back(entry.Order);
        // The collection keeps its entries in the order they were added, not by level.
        std::ranges::sort(levels);
    }
    return chains;
}

LevelsByChain GetPlayerTaskOrders(int level, int min, int max) {
    // A level of -1 stands for the player's current one.
    if (level == -1)
        level = Statistics().Level.Value();
    LevelsByChain chains;
    const auto tasks = DataService::Current().GetTasks();
    // Both ends are included: level 5 with min -1 and max 2 covers levels 4 to 7. Levels without
    // an entry are skipped, and without a task table the loop does not run.
    for (int offset = min; tasks && offset <= max; ++offset) {
        if (const std::shared_ptr<CustomerTaskData> entry = tasks->Get(level + offset)) {
            for (const auto& customer : std::views::join(entry->Tasks))
                AddOrders(chains, customer);
        }
    }
    // Customers still waiting may come from levels outside that range, so their orders are added
    // too; AddOrders drops the repeats.
    for (const auto& [slotLevel, slots] : Customers().Items()) {
        for (const CustomerPlayerData& slot : slots)
            AddOrders(chains, Customers().GetDefinition(slot));
    }
    return chains;
}

} // namespace Korvel::Merge::PlayerData
