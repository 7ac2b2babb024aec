#pragma once

#include <memory>
#include <string>

#include "widgets/queue/QueueCommand.h"

namespace Korvel::Merge {

class BaseEventPopupItem;
class EventManager;
class GameEvent;

/// Shows an event's popup in its turn. It ends once the popup has gone and any claim made there has been settled.
class GameEventQueueCommand : public QueueCommand {
public:
    GameEventQueueCommand(EventManager& manager, std::shared_ptr<GameEvent> event);
    /// The event is created when its turn comes, or when the run is cancelled before that.
    GameEventQueueCommand(EventManager& manager, std::string eventName);

private:
    void OnBegin() override;
    void OnDestructed() override;
    void CreateEvent();
    void Release();
    void EndIfSettled();
    void Item_EventStarted();

    Ref<EventManager> _eventManager;
    std::shared_ptr<GameEvent> _gameEvent;
    std::string _eventName;
    Ref<BaseEventPopupItem> _item;
    bool _isHidden = false;
};

} // namespace Korvel::Merge
