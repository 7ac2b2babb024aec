#pragma once

#include <memory>

#include "data/items/ItemData.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {
class PoolManager;
}

namespace Korvel::Merge {

class Item;
class Obstacle;
class PowerUp;
struct ObstacleData;
struct PowerUpData;

/// Turns records into live items and back. Its pool has one entry for each ItemType, under the type's name.
class ItemManager : public BaseComponent {
public:
    explicit ItemManager(Ref<PoolManager> poolManager) : _poolManager(poolManager) {}

    /// Raised for every new item, before its obstacle and power-up are attached.
    static Event<Item&, const ItemData&>& Created();

    /// An item as the configuration defines it. If the product is a stored item's record, its members take precedence.
    static Ref<Item> CreateFromProduct(const Product& product);
    /// An item exactly as a complete record says.
    static Ref<Item> CreateFromRecord(const ItemData& record);

    static Ref<Obstacle> AddObstacle(Item& item, const ObstacleData& record);
    static Ref<PowerUp> AddPowerUp(Item& item, const PowerUpData& record);
    /// A new record of the item as it is now.
    static std::shared_ptr<ItemData> GetData(Item& item);

    /// Puts every item back in the pool.
    static void Reset();

private:
    void OnCreated() override;
    void OnApplicationQuit() override { Reset(); }

    Ref<PoolManager> _poolManager;
};

} // namespace Korvel::Merge
