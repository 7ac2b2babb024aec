#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

/// Points at the home screen's Play button until the player opens the board.
class FirstPlayTutorial : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void OnInitialize() override;
    void OnBegin() override;
    void OnEnd() override;
    void MapManager_QuestShowCompleted();
};

} // namespace Korvel::Merge
