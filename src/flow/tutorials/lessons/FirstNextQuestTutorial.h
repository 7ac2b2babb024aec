#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class BaseMapQuest;
class MapComponent;

/// After a map's first quest, holds the input until the second one shows, and points at that.
class FirstNextQuestTutorial : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void Manager_Initialized() override;
    void OnBegin() override;
    void OnEnd() override;
    void Map_QuestShowCompleted(BaseMapQuest& quest);
    void RewardExecutor_Completed();

    Ref<MapComponent> _map;
    Ref<BaseMapQuest> _quest;
};

} // namespace Korvel::Merge
