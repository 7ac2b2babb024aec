#pragma once

#include "widgets/queue/QueueCommand.h"

namespace Korvel::Merge {

class MapComponent;

/// The step of the popup queue that flies the rewards of the quest just completed. Input stays locked throughout.
class QuestQueueCommand : public QueueCommand {
public:
    explicit QuestQueueCommand(MapComponent& map);

private:
    void OnBegin() override;
    void OnDestructed() override;

    Ref<MapComponent> _map;
};

} // namespace Korvel::Merge
