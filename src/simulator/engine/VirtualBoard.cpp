/*
 * Plays taps on producers and books their cost and products in the player's records.
 * AddStorageAndFind charges a tap and hands a random product to AddStorage, which merges it with
 * its twins, strikes off an order or stores it. Each merge goes through MatchCompleted, which may
 * drop a reward, and that reward enters AddStorage again with the rewards list as its storage.
 * UseSecondProducer spends a limited producer found in the storage by the same path. The record of
 * the producer must have been added to the player beforehand.
 */
#include "simulator/engine/VirtualBoard.h"

#include "board/merging/DuplicatesAndRewardsFactory.h"
#include "board/producers/LimitedProducer.h"
#include "board/producers/Producer.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/config/DataService.h"
#include "data/items/MatchIDFactory.h"
#include "data/prices/Consumer.h"
#include "data/producers/ProducerItemData.h"

#include <algorithm>

namespace Korvel::Merge::Test {

namespace {

/// A producer of this name takes several paid taps for each product.
constexpr std::string_view ChargingProducer = "SeaStones";
constexpr int ChargingTaps = 6;

bool RemoveFirst(MatchIDs& list, const std::string& key) {
    const auto found = std::ranges::find(list, key);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

// Order counts from zero, so a chain of 8 items ends at Order 7. A product without a chain never
// counts as the highest.
bool IsMaxLevel(const Product& product) {
    const auto chain = ItemVisualDataManager::GetVisualData(product.ID);
    return chain && chain->Count() == product.Order + 1;
}

/// Null unless the key is that of a producer that runs out.
std::shared_ptr<ProducerItemData> GetLimitedDefinition(const std::string& key) {
    const std::optional<Product> product = MatchIDFactory::ToProduct(key);
    const auto item = product
                          ? std::dynamic_pointer_cast<ProducerItemData>(DataService::Current().GetDefaultData(*product))
                          : nullptr;
    const bool isUsable =
        item && item->ProducerData && !item->ProducerData->Products.empty() && item->Limit && item->Limit->Count;
    return isUsable ? item : nullptr;
}

} // namespace

int VirtualBoard::GetAmount(const ProducerData& producerData) {
    return producerData.Consumer ? producerData.Consumer->Amount() : 0;
}

bool VirtualBoard::AddStorageAndFind(const std::string& producerID, const ProducerData& producerData,
                                     Producer& producer, MatchIDs& orderIDs) {
    UserProducerData& data = *_user.Get(producerID);
    ++data.ProducedItem;
    // The charging producer at a price of 2 costs 12 for one product, while ProducedItem still
    // rises by one.
    data.ConsumedEnergy += (producerID == ChargingProducer ? ChargingTaps : 1) * GetAmount(producerData);
    // A producer without products is charged for the tap all the same, but yields nothing and
    // meets no order.
    return !producer.Products().empty() && AddStorage(producer.GetRandomData(), data, data.Storage, orderIDs);
}

void VirtualBoard::UseSecondProducer(const std::string& producerID, MatchIDs& secondProducers, MatchIDs& orderIDs) {
    UserProducerData& data = *_user.Get(producerID);
    // The order of `secondProducers` decides which one is used, not the order in the storage.
    const auto held = std::ranges::find_first_of(secondProducers, data.Storage);
    const auto second = held == secondProducers.end() ? nullptr : GetLimitedDefinition(*held);
    if (!second)
        return;

    // This must be a copy: the first removal below erases the element that `held` points at, and
    // the key is needed once more for the storage.
    const std::string key = *held;
    const int count = *second->Limit->Count;
    Producer producer(second->ProducerData->Products);
    // `data` stays valid here because the records are in a deque, which does not move its elements
    // when one is added at the end. The taps below are still charged to `producerID`.
    _user.Add(second->ID);
    bool isMet = false;
    // The taps stop at the first order met, and the rest of the count is forfeited. A count of
    // zero or less gives one tap and leaves the producer in the storage.
    for (int tap = 0; tap < std::max(count, 1) && !isMet; ++tap)
        isMet = AddStorageAndFind(producerID, *second->ProducerData, producer, orderIDs);
    if (count <= 0)
        return;

    if (isMet)
        RemoveFirst(secondProducers, key);
    RemoveFirst(data.Storage, key);
    if (const auto limit = std::dynamic_pointer_cast<IOrderLimitedProducer>(LimitedProducer::Make(*second->Limit)))
        AddStorage(limit->GetProduct(second->ID), data, data.Storage, orderIDs);
}

/// The merge comes first: a new item that has a twin in the storage merges even if an order asks for it.
bool VirtualBoard::AddStorage(Product product, UserProducerData& data, MatchIDs& storage, MatchIDs& orders) {
    // If the storage holds the product at Order 0 and Order 1, a new one of Order 0 consumes both
    // and goes on as Order 2. Every level reached on the way is offered to the orders, and an item
    // that meets one is not stored.
    while (std::ranges::count(storage, MatchIDFactory::ToID(product)) > 0) {
        // Two items of the highest level cannot merge, so the new one is dropped and the stored
        // one stays.
        if (IsMaxLevel(product))
            return false;
        RemoveFirst(storage, MatchIDFactory::ToID(product));
        ++product.Order;
        MatchCompleted(product, data);
        if (RemoveFirst(orders, MatchIDFactory::ToID(product)))
            return true;
    }
    if (RemoveFirst(orders, MatchIDFactory::ToID(product)))
        return true;
    storage.push_back(MatchIDFactory::ToID(product));
    return false;
}

void VirtualBoard::MatchCompleted(const Product& product, UserProducerData& data) {
    if (_user.IsRewards()) {
        // With an empty order list, rewards can merge among themselves but never meet a customer's
        // order.
        MatchIDs noOrders;
        if (const std::optional<Product> reward = DuplicatesAndRewardsFactory::GetRewardsProduct(product))
            AddStorage(*reward, data, data.Rewards, noOrders);
    }
    if (_user.IsDuplicates() && DuplicatesAndRewardsFactory::IsAvailableDuplicates(product))
        data.Duplicates.push_back(MatchIDFactory::ToID(product));
}

} // namespace Korvel::Merge::Test
