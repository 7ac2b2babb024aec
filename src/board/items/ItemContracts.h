#pragma once

#include "engine/core/Ref.h"

namespace Korvel::Merge {

class Item;
class Obstacle;
class PowerUp;

/// What the pair search indexes: an item, or an obstacle that wants one.
class ISearchItem {
public:
    virtual ~ISearchItem() = default;
    /// The item itself, or the one that the obstacle holds.
    virtual Ref<Item> SearchedItem() = 0;
};

/// A component that the player can select by a tap.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual void OnSelect() = 0;
    virtual void OnUnselect() = 0;
};

/// An item that may have a remove button on the info bar.
class IRemovable {
public:
    virtual ~IRemovable() = default;
    virtual bool IsRemove() const = 0;
};

class IItemObstacle {
public:
    virtual ~IItemObstacle() = default;
    virtual void OnObstacleAdded(Obstacle& obstacle) = 0;
    virtual void OnObstacleRemoved(Obstacle& obstacle) = 0;
    virtual void OnObstacleUpdated(Obstacle& obstacle) = 0;
};

class IItemPowerUp {
public:
    virtual ~IItemPowerUp() = default;
    virtual void OnPowerUpAdded(PowerUp& powerUp) = 0;
    virtual void OnPowerUpRemoved(PowerUp& powerUp) = 0;
    virtual void OnPowerUpUpdated(PowerUp& powerUp) = 0;
};

} // namespace Korvel::Merge
