#pragma once

#include "widgets/queue/QueueCommand.h"

#include <deque>

namespace Korvel::Merge {

class LevelManager;

/// The step of the popup queue that shows one popup for each level gained. It follows the experience bar and not its
/// turn, because experience also comes when no run is going.
class LevelQueueCommand : public QueueCommand {
public:
    /// `levels` are those that the player has left.
    LevelQueueCommand(LevelManager& levelManager, std::deque<int> levels);

private:
    enum class Phase { WaitingForBar, Showing, Collecting };

    void OnBegin() override;
    void OnDestructed() override;
    void LevelManager_CollectStarted();
    void LevelManager_CollectCompleted();
    void GoOnIfDue();
    void GoOn();
    void ReleaseInput();

    Ref<LevelManager> _levelManager;
    std::deque<int> _levels;
    Phase _phase = Phase::WaitingForBar;
};

} // namespace Korvel::Merge
