/*
 * Starts collecting the rewards of the map's previous quest and ends when the map raises
 * CollectCompleted, or at once if there is no map or no such quest.
 */
#include "meta/maps/QuestQueueCommand.h"

#include "meta/maps/MapComponent.h"

namespace Korvel::Merge {

QuestQueueCommand::QuestQueueCommand(MapComponent& map) : _map(map) {
    map.CollectCompleted.Subscribe(this, &QueueCommand::End);
}

void QuestQueueCommand::OnBegin() {
    if (_map && _map->PrevQuest())
        _map->CollectRewards(_map->PrevQuest());
    else
        End();
}

void QuestQueueCommand::OnDestructed() {
    if (_map)
        _map->CollectCompleted.Unsubscribe(this);
}

} // namespace Korvel::Merge
