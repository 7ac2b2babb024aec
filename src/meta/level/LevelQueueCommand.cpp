/*
 * Steps through its levels in three phases: waiting for the bar, showing the popup, and collecting
 * with input locked. The level manager's events move it on, so it can show a popup before the
 * queue gives it its turn. When no levels are left, the next step ends the command.
 */
#include "meta/level/LevelQueueCommand.h"

#include "meta/level/LevelManager.h"
#include "widgets/App.h"

namespace Korvel::Merge {
namespace {

constexpr char LockKey[] = "LevelQueueCommand";

} // namespace

LevelQueueCommand::LevelQueueCommand(LevelManager& levelManager, std::deque<int> levels)
    : _levelManager(levelManager), _levels(std::move(levels)) {
    levelManager.Completed.Subscribe(this, &LevelQueueCommand::GoOnIfDue);
    levelManager.CollectStarted.Subscribe(this, &LevelQueueCommand::LevelManager_CollectStarted);
    levelManager.CollectCompleted.Subscribe(this, &LevelQueueCommand::LevelManager_CollectCompleted);
}

// If Completed came before this turn, the popup is up already and only has to be activated.
void LevelQueueCommand::OnBegin() {
    if (_phase == Phase::Showing)
        Activate();
    else
        _levelManager->CatchUp();
}

void LevelQueueCommand::OnDestructed() {
    ReleaseInput();
    if (!_levelManager)
        return;
    _levelManager->Completed.Unsubscribe(this);
    _levelManager->CollectStarted.Unsubscribe(this);
    _levelManager->CollectCompleted.Unsubscribe(this);
}

void LevelQueueCommand::LevelManager_CollectStarted() {
    if (_phase != Phase::Showing)
        return;
    _phase = Phase::Collecting;
    App::DisabledEventSystem(LockKey);
}

void LevelQueueCommand::LevelManager_CollectCompleted() {
    // This collection belongs to another step's popup, which may be the one this step was waiting
    // for.
    if (_phase != Phase::Collecting) {
        GoOnIfDue();
        return;
    }
    ReleaseInput();
    GoOn();
}

/// There is one popup for all steps, so a later one waits until an earlier one is done with it.
void LevelQueueCommand::GoOnIfDue() {
    if (_phase == Phase::WaitingForBar && !_levelManager->IsLevelUp() && _levelManager->HasCaughtUp())
        GoOn();
}

void LevelQueueCommand::GoOn() {
    if (_levels.empty()) {
        End();
        return;
    }
    const int left = _levels.front();
    _levels.pop_front();
    _phase = Phase::Showing;
    // A player who has left level 4 sees the popup for level 5.
    _levelManager->ShowLevelUpPopup(left + 1);
    Activate();
}

void LevelQueueCommand::ReleaseInput() {
    if (_phase != Phase::Collecting)
        return;
    // Leaving the phase first makes a second call do nothing, so each lock is released once, here
    // or on destruction.
    _phase = Phase::WaitingForBar;
    App::EnabledEventSystem(LockKey);
}

} // namespace Korvel::Merge
