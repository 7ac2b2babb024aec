#pragma once

#include <memory>
#include <string>

#include "board/items/BoardItemView.h"
#include "board/items/ItemContracts.h"
#include "data/items/ItemData.h"
#include "engine/ui/Pointer.h"
#include "framework/dragdrop/IDraggable.h"
#include "framework/dragdrop/IDroppable.h"
#include "framework/grid/Coord.h"
#include "framework/pool/PooledComponent.h"

namespace Korvel::Merge {

class Board;
class IItemInfo;
class INotificationCommand;
class ItemAnimation;

/// The live thing in a cell of the board. Items are pooled: after Destruct the object stays alive and may become
/// another item within the same call, so copy its product and cell first.
class Item : public PooledUIComponent,
             public Record,
             public ISelectable,
             public IDraggable,
             public IDroppable,
             public IPressHandler,
             public IItemObstacle,
             public IItemPowerUp,
             public ISearchItem {
public:
    Event<Item&> Selected;
    Event<Item&> Unselected;
    Event<Item&> MoveCompleted;
    Event<Item&> CoordChanged;
    Event<Item&> InfoChanged;
    /// A tap, before it selects the item.
    Event<Item&> Up;
    /// This item, and the one dropped on it.
    Event<Item&, Item&> Dropped;
    Event<Item&> BeginDrag;
    Event<Item&> Drag;
    Event<Item&> EndDrag;
    Event<Item&> ResetDrag;
    /// With the new value of MergeLocked.
    Event<Item&, bool> MergeDisabled;
    Event<Item&, Obstacle&> ObstacleAdded;
    Event<Item&, Obstacle&> ObstacleRemoved;
    Event<Item&, Obstacle&> ObstacleUpdated;
    Event<Item&, PowerUp&> PowerUpAdded;
    Event<Item&, PowerUp&> PowerUpRemoved;
    Event<Item&, PowerUp&> PowerUpUpdated;
    /// For a kind with state of its own: the board is to store the item's record again, and save.
    Event<Item&> StateChanged;

    explicit Item(Ref<BoardItemView> view);
    ~Item() override;

    virtual ItemType Type() const = 0;
    bool IsProducer() const;
    const FieldTable& Fields() const override;

    /// Straight out of the pool, before the record's members are copied in.
    virtual void Prepare(const ItemData&) {}
    /// Once the record has been copied in, and before the obstacle is attached and the item is placed.
    virtual void Initialize(Board& board);
    bool IsInitialized() const { return _isInitialized; }
    Board& GetBoard() const { return _board; }

    const std::string& ID() const { return _id; }
    int Order() const { return _order; }
    bool IsMaxLevel() const;
    /// Equal for items that may merge. That of a merge-locked item is equal to no other.
    std::string MatchID() const;
    /// What selling it pays; null if it cannot be sold.
    const std::shared_ptr<Reward>& Sales() const { return _sales; }
    const std::shared_ptr<JsonValue>& CustomDatas() const { return _customDatas; }

    /// A locked item cannot be moved, but can be merged into.
    bool Locked() const override { return _locked; }
    void SetLocked(bool locked) override;
    bool MergeLocked() const { return _mergeLocked; }
    void SetMergeLocked(bool locked);

    BoardItemView& View() const { return _view; }
    const Sprite& GetIcon() const { return View().Icon().GetSprite(); }
    ItemAnimation& Animation() const;
    const std::shared_ptr<IItemInfo>& Info() const { return _info; }
    void SetInfo(std::shared_ptr<IItemInfo> info);
    /// A new description of the item as it is without an obstacle.
    std::shared_ptr<IItemInfo> GetItemInfo();
    const std::shared_ptr<INotificationCommand>& NotificationCommand() const { return _notificationCommand; }
    void SetNotificationCommand(std::shared_ptr<INotificationCommand> command) {
        _notificationCommand = std::move(command);
    }

    Coord GetCoord() const { return _coord; }
    /// For the board. With `animate` the item flies to the cell; either way MoveCompleted follows.
    void SetCoord(Coord coord, bool animate, bool isProduced = false);
    bool IsMoving() const;
    /// On the canvas.
    Vector2 Position() const { return GetNode().Position(); }

    bool Interactable() const { return GetNode().ReceivesPointer(); }
    void SetInteractable(bool interactable) { GetNode().SetReceivesPointer(interactable); }
    bool IsSelected() const { return _isSelected; }
    bool IsDrag() const { return _isDrag; }
    void SetDrag(bool isDrag);
    void SetNotice(bool on);
    /// As if the player had dropped `item` on this one.
    void Drop(Item& item) { OnDropped(item); }

    void OnSelect() override;
    void OnUnselect() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnResetDrag() override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnDrop(const PointerEvent& pointer) override;

    void OnObstacleAdded(Obstacle& obstacle) override { ObstacleAdded.Raise(*this, obstacle); }
    void OnObstacleRemoved(Obstacle& obstacle) override { ObstacleRemoved.Raise(*this, obstacle); }
    void OnObstacleUpdated(Obstacle& obstacle) override { ObstacleUpdated.Raise(*this, obstacle); }
    void OnPowerUpAdded(PowerUp& powerUp) override { PowerUpAdded.Raise(*this, powerUp); }
    void OnPowerUpRemoved(PowerUp& powerUp) override { PowerUpRemoved.Raise(*this, powerUp); }
    void OnPowerUpUpdated(PowerUp& powerUp) override { PowerUpUpdated.Raise(*this, powerUp); }

    Ref<Item> SearchedItem() override { return this; }
    void OnReleased(PoolManager&) override { Release(); }

protected:
    /// Forgets all that belonged to this life of the object. It runs on the way back to the pool and on destruction,
    /// also for an item that was never initialised.
    virtual void Release();
    virtual void PrepareLastItem() { View().IsLastItem(IsMaxLevel()); }
    virtual void OnVisualChanged();
    virtual void OnDropped(Item& item);
    virtual void OnUp();
    virtual void NotificationExecute();
    virtual void OnSelected();

    void OnDestroy() override;

private:
    void OnPointerDown(const PointerEvent&) override { _isDown = true; }
    void Move(Coord coord, bool isProduced);
    void Settle(Vector2 position);
    void OnMoveCompleted();

    Ref<BoardItemView> _view;
    Ref<Board> _board;
    /// The item under the finger that this one would merge with.
    Ref<Item> _bottomItem;
    std::shared_ptr<ItemAnimation> _animation;
    std::shared_ptr<IItemInfo> _info;
    std::shared_ptr<INotificationCommand> _notificationCommand;

    std::string _id;
    int _order = 0;
    std::string _matchID;
    Coord _coord;
    std::shared_ptr<Reward> _sales;
    std::shared_ptr<JsonValue> _customDatas;

    bool _isInitialized = false;
    bool _locked = false;
    bool _mergeLocked = false;
    bool _isDown = false;
    bool _isDrag = false;
    bool _isSelected = false;
};

/// The item that a drag carries, if it carries one that is on the board.
Ref<Item> DraggedItem(const PointerEvent& pointer);

} // namespace Korvel::Merge
