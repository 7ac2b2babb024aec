/*
 * Turns product records into live pooled items and reads live items back into records.
 * CreateFromProduct takes the configured default record, lays a stored item's record over it and
 * passes the result to CreateFromRecord, which fills a pool instance, announces it and then
 * attaches obstacle and power-up. The static methods reach the pool through the instance set in
 * OnCreated, so that must have run before an item is created.
 */
#include "board/items/ItemManager.h"

#include "board/items/Item.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/powerups/PowerUpManager.h"
#include "data/config/DataCreator.h"
#include "data/config/DataService.h"
#include "data/items/PowerUpData.h"
#include "data/obstacles/ObstacleData.h"
#include "engine/core/Statics.h"
#include "framework/pool/PoolManager.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

namespace {

Static<Ref<ItemManager>> instance;
Static<Event<Item&, const ItemData&>> created;

/// What an item has of its own, completed from what its definition has.
template <class Part>
std::shared_ptr<Part> Completed(const std::shared_ptr<Part>& own, const std::shared_ptr<Part>& defined) {
    // When both parts exist, the item's own part is written to in place; when one pointer serves
    // as both, there is nothing to complete.
    if (own && defined && own != defined)
        CopyFrom(*own, *defined, true);
    return own ? own : defined;
}

} // namespace

Event<Item&, const ItemData&>& ItemManager::Created() {
    return *created;
}

Ref<Item> ItemManager::CreateFromProduct(const Product& product) {
    const std::shared_ptr<ItemData> record = DataService::Current().GetDefaultData(product);
    if (const auto* stored = dynamic_cast<const BoardItemData*>(&product)) {
        // Both parts are settled before the copy and assigned again after it, so the result does
        // not depend on what the copy does to these two pointers.
        const std::shared_ptr<ObstacleData> obstacle = Completed(stored->Obstacle, record->Obstacle);
        const std::shared_ptr<PowerUpData> powerUp = Completed(stored->PowerUp, record->PowerUp);
        CopyFrom(*record, *stored);
        record->Obstacle = obstacle;
        record->PowerUp = powerUp;
    }
    return CreateFromRecord(*record);
}

Ref<Item> ItemManager::CreateFromRecord(const ItemData& record) {
    const Ref<Item> item = (*instance)->_poolManager->Get<Item>(EnumName(record.GetItemType()));
    item->Prepare(record);
    CopyFrom(*item, record);
    // GameMode's handler gives the item its board during this call, so the obstacle and power-up
    // attach to an item that already has one.
    created->Raise(item, record);
    if (record.Obstacle)
        AddObstacle(item, *record.Obstacle);
    if (record.PowerUp)
        AddPowerUp(item, *record.PowerUp);
    return item;
}

Ref<Obstacle> ItemManager::AddObstacle(Item& item, const ObstacleData& record) {
    return ObstacleManager::Add(record, item);
}

Ref<PowerUp> ItemManager::AddPowerUp(Item& item, const PowerUpData& record) {
    return PowerUpManager::Add(record, item);
}

std::shared_ptr<ItemData> ItemManager::GetData(Item& item) {
    const std::shared_ptr<ItemData> record = DataCreator::Create<ItemData>(item.Type(), item);
    if (const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(item))
        record->Obstacle = ObstacleManager::GetData(obstacle);
    if (const Ref<PowerUp> powerUp = PowerUpManager::GetPowerUp(item))
        record->PowerUp = PowerUpManager::GetData(powerUp);
    return record;
}

void ItemManager::Reset() {
    // Without an instance there is no pool to empty, and the call does nothing.
    if (*instance)
        (*instance)->_poolManager->AllRelease();
}

void ItemManager::OnCreated() {
    *instance = this;
}

} // namespace Korvel::Merge
