#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/BaseUIComponent.h"
#include "framework/dragdrop/IDroppable.h"
#include "framework/grid/Grid.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

class Item;
struct ItemData;

struct BoardItemAddRemoveEventArgs {
    Merge::Item& Item;
    /// Whether it is part of a merge.
    bool IsMatched;
};

/// Knows which item stands in which cell, keeps a record of each for the save, and relays what the items report.
/// Asking about a cell that is not on the board throws.
class Board : public BaseUIComponent, public IDroppable {
public:
    /// A cell has an entry from when it was first filled, which is null while it is empty.
    using Records = OrderedMap<Coord, std::shared_ptr<ItemData>>;

    /// An item was dropped on the board itself.
    Event<Board&, Item&> Dropped;
    Event<Board&, Item&> Ejected;
    /// The target, and the item dropped on it.
    Event<Board&, Item&, Item&> ItemDropped;
    Event<Board&, Item&> MoveCompleted;
    Event<Board&, Item&> CoordChanged;
    Event<Board&, const BoardItemAddRemoveEventArgs&> Removed;
    Event<Board&, const BoardItemAddRemoveEventArgs&> Added;
    Event<Board&, Item&> Selected;
    Event<Board&, Item&> Unselected;

    /// The node's first child is the background; the items come after it.
    explicit Board(int column = 7, int row = 9) : _column(column), _row(row) {}

    /// Reads a key of the save, such as "3-4".
    static Coord ToCoord(std::string_view text);

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    /// Puts every item back in its pool, with no event and no save.
    void Clear();

    int Column() const { return _column; }
    int Row() const { return _row; }
    Vector2 CellSize() const;
    const Grid& GetGrid() const { return _items.value(); }
    Vector2 GetWorldPosition(Coord coord) const;
    const Records& Datas() const { return _datas; }
    Ref<Item> SelectedItem() const { return _selectedItem; }

    Ref<Item> GetItem(Coord coord) const { return _items.value().GetValue(coord); }
    /// The item that this very record describes.
    Ref<Item> GetItem(const ItemData& record) const;
    bool IsEmpty(Coord coord) const { return !GetItem(coord); }
    /// In reading order; a predicate sees no empty cells.
    std::vector<Ref<Item>> GetItems(const std::function<bool(Item&)>& predicate = {}) const;
    std::vector<Ref<Item>> GetProducerItems() const;
    std::vector<std::shared_ptr<ItemData>> GetDatas(const std::function<bool(const ItemData&)>& predicate = {}) const;

    /// Whether at least that many cells are empty.
    bool IsAvailable(int empty = 1) const;
    /// The nearest empty cell, or Coord::Default on a full board.
    Coord GetEmptyCoord(Coord start) const;
    /// Where an item that has come to rest belongs among the board's children, so that items overlap in reading order.
    int GetSiblingIndex(const Item& item) const;

    /// The cell must be empty. A failure is reported to the backend and not to the caller.
    void AddItem(Coord coord, Item& item, bool animate, bool isMatched = false, bool isProduced = false);
    /// Also puts the item back in its pool.
    void RemoveItem(Item& item, bool isMatched = false);
    /// Takes an item off the board and leaves it to the caller, with no save.
    void EjectItem(Item& item);
    void UpdateItemCoord(Item& item, Coord coord, bool animate);
    void Swap(Item& first, Item& second);
    void ChangeItem(Item& item, const ItemData& record);

    void OnDrop(const PointerEvent& pointer) override;

protected:
    virtual void OnAdded(const BoardItemAddRemoveEventArgs& args);
    virtual void OnRemoved(const BoardItemAddRemoveEventArgs& args);
    virtual void OnDropped(Item& item);
    void OnDestroy() override;

private:
    void Put(Coord coord, Ref<Item> item);
    void RegisterItem(Item& item);
    void UnregisterItem(Item& item);
    void Forget(Item& item);

    void Item_Destructed(BaseComponent& component);
    void Item_Dropped(Item& target, Item& dragged) { ItemDropped.Raise(*this, target, dragged); }
    void Item_Selected(Item& item);
    void Item_Unselected(Item& item);
    void Item_MoveCompleted(Item& item) { MoveCompleted.Raise(*this, item); }
    void Item_CoordChanged(Item& item) { CoordChanged.Raise(*this, item); }
    void Item_ObstacleChanged(Item& item);
    void Item_StateChanged(Item& item);

    int _column;
    int _row;
    std::optional<GridOf<Ref<Item>>> _items;
    Records _datas;
    Ref<Item> _selectedItem;
    bool _isInitialized = false;
};

} // namespace Korvel::Merge
