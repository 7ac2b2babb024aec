/*
 * Indexes what can take part in a merge and finds matches in it. Ordinary items are grouped by ID
 * and then by order, while boosters and obstacles sit in flat lists and serve as extra partners.
 * GetAnyMatchingItems goes chain by chain through FindInChain and stops at the first pair, whereas
 * Visit walks the whole index. MatchExecuterManager::IsSame decides what matches, and filtering is
 * done on copies, so queries leave the index untouched.
 */
#include "board/mode/SearchItemManager.h"

#include "board/items/Item.h"
#include "board/merging/MatchExecuterManager.h"

namespace Korvel::Merge {

namespace {

using Items = SearchItemManager::Items;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& value) {
    if (std::ranges::find(list, &value) == list.end())
        list.emplace_back(value);
}

void Append(Items& list, const Items& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// The item itself may be among the candidates, so it is skipped by identity, as are null entries.
// The first match wins, so the order of the candidates sets the preference.
Ref<Item> FindPartner(Item& item, const Items& candidates) {
    for (const Ref<Item>& other : candidates) {
        if (other && other != &item && MatchExecuterManager::IsSame(item, other))
            return other;
    }
    return nullptr;
}

} // namespace

void SearchItemManager::Add(ISearchItem& searchItem) {
    Item* const item = dynamic_cast<Item*>(&searchItem);
    // Anything that is not an Item is kept as an obstacle and takes part through its SearchedItem.
    if (!item)
        AddOnce(_obstacles, searchItem);
    else if (item->Type() == ItemType::Booster)
        AddOnce(_boosterItems, *item);
    else
        _items[item->ID()][item->Order()].emplace_back(item);
}

void SearchItemManager::Remove(ISearchItem& searchItem) {
    std::erase(_obstacles, &searchItem);
    const Item* const item = dynamic_cast<Item*>(&searchItem);
    if (!item)
        return;
    std::erase(_boosterItems, item);
    // The group is looked up by the item's present ID and order, so these must still be the ones
    // it was added under.
    Levels* const levels = _items.Find(item->ID());
    Items* const group = levels ? levels->Find(item->Order()) : nullptr;
    if (!group)
        return;
    std::erase(*group, item);
    if (group->empty())
        levels->Remove(item->Order());
    // Checked after the level has been removed, so that a chain leaves the index together with its
    // last item.
    if (levels->empty())
        _items.Remove(item->ID());
}

std::optional<SearchItemManager::Pair> SearchItemManager::GetAnyMatchingItems(const std::string& itemID,
                                                                              bool isBoosterIncluded,
                                                                              bool isObstacleIncluded,
                                                                              const Exclusion& excluded) const {
    Items helpers = isBoosterIncluded ? _boosterItems : Items();
    if (isObstacleIncluded)
        Append(helpers, ObstacleItems());
    for (const auto& [id, levels] : _items) {
        if (!itemID.empty() && id != itemID)
            continue;
        if (const std::optional<Pair> pair = FindInChain(levels, helpers, excluded))
            return pair;
    }
    return std::nullopt;
}

Items SearchItemManager::GetSameItems(const std::string& id, int order) const {
    const Levels* const levels = _items.Find(id);
    Items same = levels ? levels->Get(order) : Items();
    std::erase_if(same, [](const Ref<Item>& item) { return item->MergeLocked(); });
    return same;
}

/// Lone items are tried against the boosters and the wanted-item obstacles before any ordinary pair of their chain.
std::optional<SearchItemManager::Pair> SearchItemManager::FindInChain(const Levels& levels, const Items& helpers,
                                                                      const Exclusion& excluded) {
    std::vector<Items> groups;
    for (const auto& [level, group] : levels) {
        Items candidates = group;
        std::erase_if(candidates, [&](const Ref<Item>& item) { return excluded && excluded(item); });
        // With levels 1 {a} and 2 {b, c}, a is tried against the helpers at once, while b and c
        // wait in groups until the lone items have found no partner.
        if (candidates.size() > 1)
            groups.push_back(std::move(candidates));
        else if (const Ref<Item> partner = candidates.empty() ? nullptr : FindPartner(candidates[0], helpers))
            return Pair(candidates[0], partner);
    }

    for (Items& same : groups) {
        std::erase_if(same, [](const Ref<Item>& item) { return item->MergeLocked(); });
        // The first item of the pair must not be Locked, but its partner may be. From {x locked, y
        // free, z merge-locked}, z is dropped, y comes first and x can be its partner.
        const auto free = std::ranges::find_if(same, [](const Ref<Item>& item) { return !item->Locked(); });
        if (same.size() < 2 || free == same.end())
            continue;
        const Ref<Item> first = *free;
        // The helpers go last, so a match within the group is preferred to a booster or an
        // obstacle's item.
        Append(same, helpers);
        if (const Ref<Item> partner = FindPartner(first, same))
            return Pair(first, partner);
    }
    return std::nullopt;
}

Items SearchItemManager::ObstacleItems() const {
    Items items;
    for (const Ref<ISearchItem>& obstacle : _obstacles) {
        if (obstacle)
            items.push_back(obstacle->SearchedItem());
    }
    return items;
}

Items SearchItemManager::Visit(Item& item, const Exclusion& excluded, bool matching) const {
    Items visited;
    for (const auto& [id, levels] : _items) {
        for (const auto& [level, group] : levels)
            Append(visited, group);
    }
    Append(visited, ObstacleItems());
    Append(visited, _boosterItems);
    std::erase_if(visited, [&](const Ref<Item>& other) {
        // Of five other items that include two matches, matching = true keeps those two and false
        // keeps the other three.
        return !other || other == &item || (excluded && excluded(other)) ||
               MatchExecuterManager::IsSame(item, other) != matching;
    });
    return visited;
}

} // namespace Korvel::Merge
