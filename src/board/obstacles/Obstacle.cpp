/*
 * Ties an obstacle to its item and board and carries its changes to listeners, to the item and to
 * the saved board. Initialize must come first, as the other methods work on the item that it sets.
 * While the obstacle lasts it may swap the item's info and notification for its own, keeping the
 * old ones for GiveBack. Release is the end that comes from the item's side.
 */
#include "board/obstacles/Obstacle.h"

#include "board/Board.h"
#include "board/BoardRecordService.h"
#include "board/items/IItemInfoFactory.h"
#include "board/items/Item.h"
#include "board/prices/ConsumerComponent.h"

namespace Korvel::Merge {

void Obstacle::Initialize(const ObstacleData& record, Item& item) {
    _item = item;
    _board = item.GetBoard();
    // Item and board are set before the record is loaded, and the record before OnInitialize,
    // where derived classes read the loaded values.
    Load(record);
    OnInitialize();
    Initialized.Raise(*this);
    item.OnObstacleAdded(*this);
}

Item& Obstacle::GetItem() const {
    return _item;
}

Board& Obstacle::GetBoard() const {
    return _board;
}

void Obstacle::Release() {
    // When the whole board is cleared away, nothing has happened in the game.
    if (_board && _board->IsInitialized())
        OnItemDestructed();
    // Info that is still held here was not given back, so the item no longer refers to it and it
    // has to be destructed here.
    if (_info && *_info)
        (*_info)->Destruct();
    HideIcon(false);
    // OnItemDestructed may have destructed the obstacle already, as a bubble does.
    if (!IsDestroyed())
        Destruct();
}

void Obstacle::OnUpdated() {
    Updated.Raise(*this);
    _item->OnObstacleUpdated(*this);
    BoardRecordService::Current().Save();
}

// Tells the item alone, without raising Updated or saving, and does nothing before Initialize has
// set an item.
void Obstacle::OnRecordChanged() {
    if (_item)
        _item->OnObstacleUpdated(*this);
}

void Obstacle::OnRemoved() {
    Removed.Raise(*this);
    _item->OnObstacleRemoved(*this);
    BoardRecordService::Current().Save();
}

void Obstacle::OnDestructed() {
    // The node lasts until the end of the frame, by when its pooled item may be another one.
    _isActive = false;
    GetNode().SetActive(false);
    BaseUIComponent::OnDestructed();
}

void Obstacle::ReplaceInfo() {
    // Just the first call keeps the item's info; a second would otherwise store the obstacle's own
    // as the original. The optional tells "nothing kept yet" from "the item had no info".
    if (!_info)
        _info = _item->Info();
    _item->SetInfo(ItemInfoFactory::Create(*this));
}

void Obstacle::ReplaceNotificationCommand(std::shared_ptr<INotificationCommand> command) {
    if (!_notificationCommand)
        _notificationCommand = _item->NotificationCommand();
    _item->SetNotificationCommand(std::move(command));
}

// The exchange empties what was kept, so a second call changes nothing and a later replacement
// keeps the item's state afresh.
void Obstacle::GiveBack() {
    if (_notificationCommand)
        _item->SetNotificationCommand(std::exchange(_notificationCommand, nullptr));
    if (_info)
        _item->SetInfo(*std::exchange(_info, std::nullopt));
}

void Obstacle::HideIcon(bool isHidden) {
    _item->View().Icon().GetNode().SetActive(!isHidden);
}

void Obstacle::LockProduction(bool isLocked) {
    // An item that consumes nothing has no production to lock and is passed over.
    if (const Ref<IConsuming> producer = _item.As<IConsuming>())
        producer->GetConsumer().SetLocked(isLocked);
}

} // namespace Korvel::Merge
