/*
 * Runs one step of a popup queue: it gets hold of the event, asks the manager to show its popup,
 * and then waits on signals from the popup and its item. The step ends when the popup is hidden
 * and no claim is under way, whichever comes last. If the event is started from the popup, the
 * step cancels instead.
 */
#include "meta/events/GameEventQueueCommand.h"

#include "meta/events/EventManager.h"
#include "meta/events/GameEvent.h"
#include "meta/events/popups/BaseEventPopupItem.h"
#include "meta/events/popups/EventPopup.h"

namespace Korvel::Merge {

GameEventQueueCommand::GameEventQueueCommand(EventManager& manager, std::shared_ptr<GameEvent> event)
    : _eventManager(manager), _gameEvent(std::move(event)) {}

GameEventQueueCommand::GameEventQueueCommand(EventManager& manager, std::string eventName)
    : _eventManager(manager), _eventName(std::move(eventName)) {}

void GameEventQueueCommand::CreateEvent() {
    // The exchange empties the name, so a second call, such as the one from OnDestructed, creates
    // nothing.
    if (!_eventName.empty())
        _gameEvent = _eventManager->CreateEvent(std::exchange(_eventName, {}));
}

void GameEventQueueCommand::OnBegin() {
    CreateEvent();
    // Another step, or the player, may have shown the popup already today.
    if (!_gameEvent || !_gameEvent->CanShowed() || !_eventManager->ShowEventPopup(*_gameEvent))
        return End();

    EventPopup& popup = _eventManager->Popup();
    popup.ShowCompleted.Subscribe(this, &GameEventQueueCommand::Activate);
    popup.HideCompleted.Subscribe(this, [this] {
        _isHidden = true;
        EndIfSettled();
    });
    _item = popup.PopupItem();
    _item->EventStarted.Subscribe(this, &GameEventQueueCommand::Item_EventStarted);
    _item->CollectCompleted.Subscribe(this, &GameEventQueueCommand::EndIfSettled);
    _item->ClaimFailed.Subscribe(this, &GameEventQueueCommand::EndIfSettled);
}

// Hiding and claiming can finish in either order. Both report here, and the later one ends the
// step.
void GameEventQueueCommand::EndIfSettled() {
    // An item that another event's has replaced reports nothing more; the step then ends with that one's popup.
    if (_isHidden && !(_item && _item->IsClaiming()))
        End();
}

void GameEventQueueCommand::Item_EventStarted() {
    // The handlers go before Cancel, so a popup that hides during or after it can no longer reach
    // EndIfSettled.
    Release();
    Cancel();
}

void GameEventQueueCommand::OnDestructed() {
    CreateEvent();
    Release();
}

void GameEventQueueCommand::Release() {
    _eventManager->Popup().ShowCompleted.Unsubscribe(this);
    _eventManager->Popup().HideCompleted.Unsubscribe(this);
    // A step that never showed its popup has no item.
    if (_item) {
        for (auto* signal : {&_item->EventStarted, &_item->CollectCompleted, &_item->ClaimFailed})
            signal->Unsubscribe(this);
    }
    _gameEvent.reset();
}

} // namespace Korvel::Merge
