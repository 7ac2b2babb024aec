#pragma once

#include <memory>
#include <optional>

#include "data/obstacles/ObstacleData.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

class Board;
class IItemInfo;
class INotificationCommand;
class Item;

/// An obstacle whose clock can be halted, as it is while a video plays.
class IPauseableObstacle {
public:
    virtual ~IPauseableObstacle() = default;
    virtual void Pause(bool paused) = 0;
};

/// Marks the obstacles whose item may go into the inventory.
struct IStoredObstacle {};

/// Lies over one item and holds it back until its own rule frees it. It is attached before its item has a cell, so
/// whatever involves the board waits for OnStart.
class Obstacle : public BaseUIComponent {
public:
    Event<Obstacle&> Initialized;
    Event<Obstacle&> Updated;
    Event<Obstacle&> Removed;

    virtual ObstacleType Type() const = 0;
    /// A new record of the obstacle as it is now.
    virtual std::shared_ptr<ObstacleData> GetData() const = 0;

    Item& GetItem() const;
    /// Whether it holds its item back.
    bool IsActive() const { return _isActive; }

    /// Frees the item. Some kinds end with that; the others stay attached, completed.
    virtual void Remove() = 0;
    /// Takes hold of the item again.
    void Reset() { OnInitialize(); }

protected:
    virtual void Load(const ObstacleData& record) = 0;
    virtual void OnInitialize() = 0;
    /// The item has left the board while the game goes on: the obstacle frees it as when its own rule is met, so that
    /// the item goes back to its pool as it came and the player hears the same end.
    virtual void OnItemDestructed() { Remove(); }

    /// Both also have the board saved.
    virtual void OnUpdated();
    virtual void OnRemoved();
    /// Lets the board take the item's record again, at once and without a save: for a change that is kept only with
    /// the next one that is saved, such as a price that falls with the time left.
    void OnRecordChanged();
    void OnDestructed() override;

    Board& GetBoard() const;
    void SetActive(bool isActive) { _isActive = isActive; }

    /// These put the item's own description and answer to a tap aside until GiveBack.
    void ReplaceInfo();
    void ReplaceNotificationCommand(std::shared_ptr<INotificationCommand> command);
    void GiveBack();

    void HideIcon(bool isHidden);
    /// Does nothing unless the item is a producer.
    void LockProduction(bool isLocked);

private:
    friend class ObstacleManager;

    void Initialize(const ObstacleData& record, Item& item);
    void Release();

    Ref<Item> _item;
    Ref<Board> _board;
    bool _isActive = false;
    std::optional<std::shared_ptr<IItemInfo>> _info;
    std::shared_ptr<INotificationCommand> _notificationCommand;
};

} // namespace Korvel::Merge
