#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/items/ItemContracts.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

/// The board's items by chain and level, for finding out which of them can merge.
class SearchItemManager {
public:
    using Items = std::vector<Ref<Item>>;
    using Pair = std::pair<Ref<Item>, Ref<Item>>;
    /// Says which items to leave out. It may be empty.
    using Exclusion = std::function<bool(Item&)>;

    void Add(ISearchItem& searchItem);
    void Remove(ISearchItem& searchItem);

    /// Two items that merge, of one chain or with an empty `itemID` of any.
    std::optional<Pair> GetAnyMatchingItems(const std::string& itemID, bool isBoosterIncluded, bool isObstacleIncluded,
                                            const Exclusion& excluded = {}) const;
    /// Merge-locked items do not count.
    Items GetSameItems(const std::string& id, int order) const;
    Items GetAllMatchingItems(Item& item, const Exclusion& excluded = {}) const { return Visit(item, excluded, true); }
    Items GetAllNotMatchingItems(Item& item, const Exclusion& excluded = {}) const {
        return Visit(item, excluded, false);
    }

private:
    using Levels = OrderedMap<int, Items>;

    static std::optional<Pair> FindInChain(const Levels& levels, const Items& helpers, const Exclusion& excluded);
    Items ObstacleItems() const;
    Items Visit(Item& item, const Exclusion& excluded, bool matching) const;

    OrderedMap<std::string, Levels> _items;
    Items _boosterItems;
    std::vector<Ref<ISearchItem>> _obstacles;
};

} // namespace Korvel::Merge
