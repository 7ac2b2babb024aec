/*
 * Holds the items of a merge board in two structures that change together: a grid of live items
 * and a map of their records by cell. Items enter through AddItem, which also subscribes the board
 * to their events, and leave through Forget, which undoes both. Initialize must run before items
 * are added, as it creates the grid. Changes to the board raise its own events for listeners and
 * mostly end in a save through BoardRecordService.
 */
#include "board/Board.h"

#include <charconv>

#include "board/BoardRecordService.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/config/DataService.h"
#include "data/network/TelemetryEventWriter.h"
#include "engine/core/Log.h"
#include "framework/core/Debugger.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

namespace {

void Save() {
    BoardRecordService::Current().Save(false);
}

} // namespace

// Reads the column, a dash and the row: "3-5" becomes X 3 and Y 5. A text such as "35" is used up
// by the first number, so it has no dash and throws.
Coord Board::ToCoord(std::string_view text) {
    const char* const end = text.data() + text.size();
    Coord coord;
    const auto [dash, error] = std::from_chars(text.data(), end, coord.X);
    if (error != std::errc() || dash == end || *dash != '-' ||
        std::from_chars(dash + 1, end, coord.Y).ec != std::errc())
        throw std::invalid_argument(fmt::format("\"{}\" is not a cell", text));
    return coord;
}

void Board::Initialize() {
    // The cell size is taken from the node at this moment, so the node must have its size by now.
    _items.emplace(_column, _row, CellSize().X, CellSize().Y);
    _datas.Clear();
    _isInitialized = true;
}

void Board::Clear() {
    // Makes a second call do nothing, and lowers the flag before the items go.
    if (!std::exchange(_isInitialized, false))
        return;
    for (const Ref<Item>& item : GetItems()) {
        // Forgetting first unsubscribes the board. Otherwise each Destruct would come back through
        // Item_Destructed, raise Removed and save in the middle of clearing.
        Forget(item);
        item->Destruct();
    }
    _datas.Clear();
}

Vector2 Board::CellSize() const {
    return {GetNode().Size().X / _column, GetNode().Size().Y / _row};
}

Vector2 Board::GetWorldPosition(Coord coord) const {
    return GetNode().ToCanvas() * GetGrid().GetPosition(coord);
}

Ref<Item> Board::GetItem(const ItemData& record) const {
    // Compares addresses, so an equal copy of a record finds nothing.
    const auto entry = std::ranges::find_if(_datas, [&](const auto& cell) { return cell.second.get() == &record; });
    return entry == _datas.end() ? nullptr : GetItem(entry->first);
}

std::vector<Ref<Item>> Board::GetItems(const std::function<bool(Item&)>& predicate) const {
    std::vector<Ref<Item>> items;
    // Goes row by row. With 7 columns, cell 9 is X 2 and Y 1. The result is a list of its own, so
    // callers such as Clear may empty cells while they walk it.
    for (int cell = 0; cell < _column * _row; ++cell) {
        const Ref<Item> item = GetItem(Coord{cell % _column, cell / _column});
        if (item && (!predicate || predicate(item)))
            items.push_back(item);
    }
    return items;
}

std::vector<Ref<Item>> Board::GetProducerItems() const {
    return GetItems(&Item::IsProducer);
}

std::vector<std::shared_ptr<ItemData>> Board::GetDatas(const std::function<bool(const ItemData&)>& predicate) const {
    std::vector<std::shared_ptr<ItemData>> records;
    for (const auto& [coord, record] : _datas) {
        // An emptied cell can keep its key with a null record, because Put stores one.
        if (record && (!predicate || predicate(*record)))
            records.push_back(record);
    }
    return records;
}

bool Board::IsAvailable(int empty) const {
    // Asking for fewer than one cell gives false. A board of 7 by 9 with 60 items has 3 free
    // cells, so 3 gives true and 4 gives false.
    return empty >= 1 && _column * _row - std::ssize(GetItems()) >= empty;
}

Coord Board::GetEmptyCoord(Coord start) const {
    // Breadth first. The order of the neighbours decides between cells that are equally near.
    std::vector<Coord> queue{start};
    // Visited cells stay in the queue, so the search for a neighbour in it also keeps a cell from
    // being queued twice, and the loop ends. The start itself is the first candidate.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Copied, because adding to the vector may move its elements.
        const Coord cell = queue[next];
        if (IsEmpty(cell))
            return cell;
        for (const Coord step : {Coord{-1, 0}, Coord{1, 0}, Coord{0, -1}, Coord{0, 1}}) {
            if (GetGrid().IsValid(cell + step) && std::ranges::find(queue, cell + step) == queue.end())
                queue.push_back(cell + step);
        }
    }
    // Reached when the search has found no empty cell.
    return Coord::Default;
}

int Board::GetSiblingIndex(const Item& item) const {
    // Starts at the cell just before the item's own: for X 2, Y 1 and 7 columns that is 2 + 7 - 1
    // = 8. Moving items are passed over, and the result lies right after the nearest resting one.
    for (int cell = item.GetCoord().X + item.GetCoord().Y * _column - 1; cell >= 0; --cell) {
        const Ref<Item> earlier = GetItem(Coord{cell % _column, cell / _column});
        if (earlier && !earlier->IsMoving())
            return earlier->GetNode().SiblingIndex() + 1;
    }
    return 1;
}

void Board::AddItem(Coord coord, Item& item, bool animate, bool isMatched, bool isProduced) {
    // Copied up front, so that the catch block can name the product without touching the item.
    const Product product = item;
    // Kept as a list so that the index of a failed step can be reported: an exception in
    // RegisterItem is sent as "Error" 4. A step put in between shifts the numbers of those after
    // it.
    const Action steps[]{
        [&] { item.GetNode().SetParent(GetNode()); },
        [&] { item.GetNode().SetScale(1); },
        [&] { _items->SetValue(coord, item); },
        [&] { _datas[coord] = ItemManager::GetData(item); },
        [&] { RegisterItem(item); },
        [&] { item.SetCoord(coord, animate, isProduced); },
        [&] {
            // Comes last, so that listeners find the item in its cell, with its record and its
            // subscriptions.
            OnAdded({item, isMatched});
        },
    };
    int done = 0;
    try {
        for (; done < std::ssize(steps); ++done)
            steps[done]();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Adding {} at {} failed: {}", product.ID, coord.ToString(), error.what()));
        TelemetryEventWriter::Write("custom_additem_exception",
                                    JsonMap{{"Item", product.ID},
                                            {"Order", product.Order},
                                            {"Coord", JsonMap{{"x", coord.X}, {"y", coord.Y}}},
                                            {"Exception", error.what()},
                                            {"Error", done}});
    }
}

void Board::RemoveItem(Item& item, bool isMatched) {
    // With the cell emptied and the subscriptions gone, Destruct cannot raise Removed a second
    // time. Listeners of OnRemoved still get a live item, since it is destructed after them.
    Forget(item);
    OnRemoved({item, isMatched});
    item.Destruct();
}

// The item leaves the board alive. It is neither destructed nor reported as removed, and what
// becomes of it is up to the listeners of Ejected.
void Board::EjectItem(Item& item) {
    Forget(item);
    Ejected.Raise(*this, item);
}

void Board::UpdateItemCoord(Item& item, Coord coord, bool animate) {
    // The old cell is emptied first. In the other order, a move to the same cell would wipe the
    // item out, and after SetCoord the old cell would no longer be known.
    Put(item.GetCoord(), nullptr);
    Put(coord, item);
    item.SetCoord(coord, animate);
}

void Board::Swap(Item& first, Item& second) {
    // Both cells are read before either item moves, since SetCoord changes what GetCoord returns.
    const Coord firstCell = first.GetCoord();
    const Coord secondCell = second.GetCoord();
    Put(secondCell, first);
    Put(firstCell, second);
    first.SetCoord(secondCell, true);
    second.SetCoord(firstCell, true);
    Save();
}

void Board::ChangeItem(Item& item, const ItemData& record) {
    // Read before RemoveItem, which ends the item. Listeners hear of a removal and then of an
    // addition.
    const Coord coord = item.GetCoord();
    RemoveItem(item);
    AddItem(coord, ItemManager::CreateFromRecord(record), false);
}

void Board::OnDrop(const PointerEvent& pointer) {
    const Ref<Item> item = DraggedItem(pointer);
    if (!item)
        return;
    const Coord cell = GetGrid().GetCoord(item->GetNode().LocalPosition());
    const bool isOnBoard = GetGrid().IsValid(cell);
    // On an occupied cell the item goes back to its own, yet Dropped is still raised, so that
    // listeners can act on the meeting. Off the board it only goes back.
    if (isOnBoard && IsEmpty(cell))
        UpdateItemCoord(item, cell, true);
    else
        item->SetCoord(item->GetCoord(), true);
    if (isOnBoard)
        OnDropped(item);
}

void Board::OnAdded(const BoardItemAddRemoveEventArgs& args) {
    // Product and producer state are read before Added is raised, because a listener may change or
    // remove the item.
    const Product product = args.Item;
    const bool isWorkingProducer = args.Item.IsProducer() && DataService::Current().GetProducerData(product);
    Added.Raise(*this, args);
    Save();
    AnalyticsTracker::Current().OnItemBoardAdded(product, isWorkingProducer);
}

void Board::OnRemoved(const BoardItemAddRemoveEventArgs& args) {
    Removed.Raise(*this, args);
    Save();
}

void Board::OnDropped(Item& item) {
    Dropped.Raise(*this, item);
    Save();
}

/// The items are this node's children and end with it, so there is no pool to send them back to.
void Board::OnDestroy() {
    // With the flag lowered, a later Clear returns at once and does not touch the items.
    _isInitialized = false;
    BaseUIComponent::OnDestroy();
}

// Sets grid and record together, so that they agree. A null item empties the cell.
void Board::Put(Coord coord, Ref<Item> item) {
    _items->SetValue(coord, item);
    _datas[coord] = item ? ItemManager::GetData(item) : nullptr;
}

// Each event subscribed here needs its counterpart in UnregisterItem, or an item that has left
// would go on calling the board. Obstacle events only refresh the record, while power-up events
// are treated as state changes and also save.
void Board::RegisterItem(Item& item) {
    item.Destructed.Subscribe(this, &Board::Item_Destructed);
    item.Dropped.Subscribe(this, &Board::Item_Dropped);
    item.Selected.Subscribe(this, &Board::Item_Selected);
    item.Unselected.Subscribe(this, &Board::Item_Unselected);
    item.MoveCompleted.Subscribe(this, &Board::Item_MoveCompleted);
    item.CoordChanged.Subscribe(this, &Board::Item_CoordChanged);
    item.StateChanged.Subscribe(this, &Board::Item_StateChanged);
    for (auto* event : {&item.ObstacleAdded, &item.ObstacleRemoved, &item.ObstacleUpdated})
        event->Subscribe(this, &Board::Item_ObstacleChanged);
    for (auto* event : {&item.PowerUpAdded, &item.PowerUpRemoved, &item.PowerUpUpdated})
        event->Subscribe(this, &Board::Item_StateChanged);
}

void Board::UnregisterItem(Item& item) {
    item.Destructed.Unsubscribe(this);
    item.Dropped.Unsubscribe(this);
    for (auto* event : {&item.Selected, &item.Unselected, &item.MoveCompleted, &item.CoordChanged, &item.StateChanged})
        event->Unsubscribe(this);
    for (auto* event : {&item.ObstacleAdded, &item.ObstacleRemoved, &item.ObstacleUpdated})
        event->Unsubscribe(this);
    for (auto* event : {&item.PowerUpAdded, &item.PowerUpRemoved, &item.PowerUpUpdated})
        event->Unsubscribe(this);
}

void Board::Forget(Item& item) {
    // Another item may hold the cell by now, and it must not be wiped out. This check also makes a
    // repeated call harmless to the cell.
    if (GetItem(item.GetCoord()) == &item)
        Put(item.GetCoord(), nullptr);
    if (_selectedItem == &item)
        _selectedItem = nullptr;
    UnregisterItem(item);
}

// Runs for an item that ends by itself. RemoveItem, EjectItem and Clear unsubscribe first, so
// their items do not come here.
void Board::Item_Destructed(BaseComponent& component) {
    Item& item = static_cast<Item&>(component);
    Debugger::Log(fmt::format("destructed {}-{}", item.ID(), item.Order()));
    Forget(item);
    OnRemoved({item, false});
}

void Board::Item_Selected(Item& item) {
    _selectedItem = item;
    Selected.Raise(*this, item);
}

void Board::Item_Unselected(Item& item) {
    _selectedItem = nullptr;
    Unselected.Raise(*this, item);
}

/// An item on its way out still reports its obstacle's and its power-up's end, which must not put it back in its cell.
void Board::Item_ObstacleChanged(Item& item) {
    if (item.IsInitialized() && GetItem(item.GetCoord()) == &item)
        Put(item.GetCoord(), item);
}

void Board::Item_StateChanged(Item& item) {
    Item_ObstacleChanged(item);
    // Saves even if the item has already left its cell and the refresh was skipped.
    Save();
}

} // namespace Korvel::Merge
