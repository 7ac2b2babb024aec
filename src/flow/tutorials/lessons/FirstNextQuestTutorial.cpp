/*
 * Locks the input between a map's first quest and its second, then points at the second until it
 * is clicked. The first quest's appearance makes the lesson wait for the command queue to
 * complete, and that starts the lock. The second quest's appearance begins the lesson, which
 * releases the lock.
 */
#include "flow/tutorials/lessons/FirstNextQuestTutorial.h"

#include "data/analytics/AnalyticsTracker.h"
#include "flow/game/GameManager.h"
#include "meta/maps/MapManager.h"
#include "meta/maps/quests/MapQuest.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {

namespace {

// Quest indices count from 0, so the first quest has index 0 and the second has 1.
constexpr int SecondQuest = 1;
/// Ample for the map to scroll to a quest and show it.
constexpr float QuestShowSeconds = 5;

} // namespace

void FirstNextQuestTutorial::Manager_Initialized() {
    _map = Manager().MapManager()->Current();
    _map->QuestShowCompleted.Subscribe(this, &FirstNextQuestTutorial::Map_QuestShowCompleted);
}

void FirstNextQuestTutorial::Map_QuestShowCompleted(BaseMapQuest& quest) {
    const int index = _map->GetQuestIndex(quest);
    if (index == SecondQuest) {
        // Set before Begin, because OnBegin reads the quest's marker.
        _quest = quest;
        Begin();
    } else if (index == 0) {
        QueueCommandExecutor::Completed().Subscribe(this, &FirstNextQuestTutorial::RewardExecutor_Completed);
    }
}

void FirstNextQuestTutorial::RewardExecutor_Completed() {
    // The queue also runs at start-up, when no quest is about to show.
    if (_map && _map->GetQuestIndex(_map->CurrentQuest()) == SecondQuest)
        StartRoutine(LockUntil([this] { return IsRunning(); }, QuestShowSeconds));
}

void FirstNextQuestTutorial::OnBegin() {
    // The lock's own condition is that the lesson runs, but the player must be able to click the
    // marker from this moment.
    UnlockInput();
    _map->SetEnabledScroll(false);
    Node& marker = _quest->GetNode();
    ShowButton(0, marker, {0, marker.Position().Y - 2 * WorldUnit}, TutorialOrder::Overlay);
    _quest->Click.Subscribe(this, &Tutorial::End);
}

void FirstNextQuestTutorial::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step8_CheckQuest);
    if (_map)
        _map->SetEnabledScroll(true);
}

} // namespace Korvel::Merge
