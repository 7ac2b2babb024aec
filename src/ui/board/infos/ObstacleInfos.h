#pragma once

#include "data/items/Product.h"
#include "ui/board/infos/ItemInfo.h"

namespace Korvel::Merge {

/// Takes the place of an item's own Info while an obstacle holds the item.
class ObstacleInfo : public ItemInfo {
protected:
    explicit ObstacleInfo(Item& item) : ItemInfo(item) { Set(IsInfoButton, false); }
};

/// For a cover that a merge breaks. It does not give away what lies under it.
class DisabledItemInfo : public ObstacleInfo {
public:
    explicit DisabledItemInfo(Item& item) : ObstacleInfo(item) {}

    std::string GetInfo() override;
};

/// Names the player level at which the cover breaks.
class LevelObstacleItemInfo : public ObstacleInfo {
public:
    LevelObstacleItemInfo(Item& item, int level) : ObstacleInfo(item), _level(level) {}

    std::string GetInfo() override;

private:
    int _level;
};

/// Shows the item that a producer wants.
class ItemObstacleInfo : public ObstacleInfo {
public:
    ItemObstacleInfo(Item& item, Product product);

    std::string GetInfo() override;

private:
    Product _product;
};

} // namespace Korvel::Merge
