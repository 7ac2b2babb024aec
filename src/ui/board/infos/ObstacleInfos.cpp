#include "ui/board/infos/ObstacleInfos.h"

#include "data/items/MatchIDFactory.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

std::string DisabledItemInfo::GetInfo() {
    return Localization::GetItemLocked();
}

std::string LevelObstacleItemInfo::GetInfo() {
    return Localization::GetItemLevelLocked(_level);
}

ItemObstacleInfo::ItemObstacleInfo(Item& item, Product product) : ObstacleInfo(item), _product(std::move(product)) {
    Set(IsInfoButton, true);
}

std::string ItemObstacleInfo::GetInfo() {
    // The text makes the name of the wanted item's picture from its match key. The producer's line ends in its own
    // space, where the language puts one.
    return GetItemName() + ". " + GetSpawnerLabel() + Localization::GetDragAndDrop(MatchIDFactory::ToID(_product));
}

} // namespace Korvel::Merge
