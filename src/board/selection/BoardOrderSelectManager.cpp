/*
 * Keeps one marker on the board for each added item: placed on its cell, hidden while the item is
 * dragged, and shown again at the new cell when the move completes. Add and Remove keep the map
 * and the item's three subscriptions in step, and a destructed item is removed through the last of
 * them.
 */
#include "board/selection/BoardOrderSelectManager.h"

#include "board/Board.h"
#include "board/items/Item.h"

namespace Korvel::Merge {

void BoardOrderSelectManager::Add(Item& item) {
    // A second Add would create another marker and lose the first from the map.
    if (_items.Contains(item))
        return;
    const Ref<BoardOrderedItem> marker = _wiring.OrderedItemPrefab(_wiring.OrderedItemContainer);
    marker->GetNode().SetSize(_wiring.Board->CellSize());
    _items[item] = marker;
    // Places the marker through the move handler, which finds it in the map, so the entry has to
    // be stored first.
    Item_MoveCompleted(item);
    item.BeginDrag.Subscribe(this, &BoardOrderSelectManager::Item_BeginDrag);
    item.MoveCompleted.Subscribe(this, &BoardOrderSelectManager::Item_MoveCompleted);
    item.Destructed.Subscribe(this, &BoardOrderSelectManager::Item_Destructed);
}

void BoardOrderSelectManager::Remove(Item& item) {
    const Ref<BoardOrderedItem> marker = _items.Get(item);
    if (!marker)
        return;
    marker->Destruct();
    _items.Remove(item);
    item.BeginDrag.Unsubscribe(this);
    item.MoveCompleted.Unsubscribe(this);
    item.Destructed.Unsubscribe(this);
}

std::vector<Ref<BoardOrderedItem>> BoardOrderSelectManager::GetOrderedItems(const Product& product) const {
    std::vector<Ref<BoardOrderedItem>> markers;
    for (const auto& [item, marker] : _items) {
        // An entry whose item is gone is skipped before the item is read.
        if (item && Product(*item) == product)
            markers.push_back(marker);
    }
    return markers;
}

void BoardOrderSelectManager::Item_BeginDrag(Item& item) {
    if (const Ref<BoardOrderedItem> marker = _items.Get(item))
        marker->GetNode().SetActive(false);
}

void BoardOrderSelectManager::Item_MoveCompleted(Item& item) {
    if (const Ref<BoardOrderedItem> marker = _items.Get(item)) {
        marker->GetNode().SetLocalPosition(_wiring.Board->GetGrid().GetPosition(item.GetCoord()));
        marker->GetNode().SetActive(true);
    }
}

void BoardOrderSelectManager::Item_Destructed(BaseComponent& item) {
    Remove(static_cast<Item&>(item));
}

} // namespace Korvel::Merge
