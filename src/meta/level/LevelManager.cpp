/*
 * Keeps the player's level in step with the stored experience. GainLevels settles all that was
 * gained at once, rewards included, and queues a command that holds the levels left. The
 * collector's bar follows separately and may lag behind the stored numbers; Completed is raised
 * when the two agree. The level-up popup comes after the payment, so its claim reports and flies
 * the rewards without executing them.
 */
#include "meta/level/LevelManager.h"

#include "board/collectables/XPCollector.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/config/DataService.h"
#include "data/counters/StatisticsData.h"
#include "data/level/LevelRewardData.h"
#include "data/player/CustomersData.h"
#include "data/player/PlayerData.h"
#include "engine/core/TimedCall.h"
#include "framework/audio/AudioService.h"
#include "meta/RewardVolley.h"
#include "meta/level/LevelQueueCommand.h"
#include "meta/level/LevelUpPopup.h"
#include "ui/player/profile/DisplayNameRules.h"
#include "ui/player/profile/EditProfilePopup.h"
#include "ui/player/profile/ProfilePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"

#include <limits>

namespace Korvel::Merge {
namespace {

int StoredLevel() {
    return PlayerData::Statistics().Level.Value();
}

int StoredXP() {
    return PlayerData::Statistics().XP.Value();
}

/// A level that the ramp lacks has the largest number for its end, and cannot be left.
bool IsPast(int xp, int max) {
    return xp >= max && max != std::numeric_limits<int>::max();
}

} // namespace

void LevelManager::Initialize() {
    _xpCollector->ValueChanged.Subscribe(this, &LevelManager::XPCollector_ValueChanged);
    _xpCollector->Click.Subscribe(this, [] { ShowLevelPopup(StoredLevel()); });
    PlayerData::Statistics().XP.Subscribe(this);
    PrepareBar(StoredXP());

    // The last run may have been cut off between a gain of experience and its message.
    TimedCall::After(*this, 0, [this] { GainLevels(); });
}

// Both ends of a range count, and the first range that holds the level wins. A level outside all
// ranges has no rewards.
std::vector<std::shared_ptr<Reward>> LevelManager::GetRewards(int level) {
    const auto ranges = DataService::Current().GetLevelRewards();
    for (const auto& range : *ranges) {
        if (range->From <= level && level <= range->To)
            return range->Rewards;
    }
    return {};
}

// Takes the level that was left, while analytics gets the one reached: leaving level 4 reports 5.
void LevelManager::ExecuteRewards(int level) {
    const auto rewards = GetRewards(level);
    for (const auto& reward : rewards)
        reward->Execute(false);
    AnalyticsTracker::Current().OnLevelCompleted(level + 1, rewards);
}

void LevelManager::GainLevels() {
    std::deque<int> left;
    int level = StoredLevel();
    // Several levels can be gained in one call. If level 3 ends at 100, level 4 at 250 and level 5
    // at 500, 260 experience at level 3 leaves 3 and 4 and stops at 5, with customers added for 4
    // and 5.
    while (IsPast(StoredXP(), DataService::Current().GetMaxXP(level))) {
        left.push_back(level++);
        PlayerData::Customers().AddCustomers(level);
    }
    if (left.empty())
        return;

    for (const int each : left)
        ExecuteRewards(each);
    // Reads the size before the next line moves the list into the command.
    PlayerData::Statistics().Level.Add(static_cast<int>(left.size()));
    QueueCommandExecutor::Add(std::make_shared<LevelQueueCommand>(*this, std::move(left)));
    Changed.Raise(level);
}

void LevelManager::PrepareBar(int value) {
    SerializeDataService& tables = DataService::Current();
    const int level = StoredLevel();
    _xpCollector->Prepare(level, tables.GetMinXP(level), tables.GetMaxXP(level), value);
}

bool LevelManager::HasCaughtUp() const {
    return _xpCollector->Level() == StoredLevel() && _xpCollector->Value() == StoredXP();
}

void LevelManager::CatchUp() {
    // A full bar restarts at the lower end of the stored level, then runs up to the stored
    // experience. After a gain of two levels it goes straight to the newest one.
    if (IsBarFull())
        PrepareBar(DataService::Current().GetMinXP(StoredLevel()));
    _xpCollector->SetValue(StoredXP(), true);
    if (HasCaughtUp())
        Completed.Raise();
}

bool LevelManager::IsBarFull() const {
    return IsPast(_xpCollector->Value(), _xpCollector->Max());
}

void LevelManager::XPCollector_ValueChanged() {
    if (IsBarFull())
        CatchUp();
    else if (HasCaughtUp())
        Completed.Raise();
}

void LevelManager::ShowLevelUpPopup(int level) {
    _isLevelUp = true;
    AudioService::Current().PlayOneShot("LevelUp");

    const Ref<LevelUpPopup> popup = PopupService::GetPopup<LevelUpPopup>();
    popup->ResetContent();
    popup->Claimed.Subscribe(this, &LevelManager::Popup_Claimed);
    // Both subscriptions last for one showing. Left in place, they would make a claim in a later
    // showing of the same popup run twice.
    popup->HideStarted.Subscribe(this, [this, popup] {
        popup->HideStarted.Unsubscribe(this);
        popup->Claimed.Unsubscribe(this);
    });
    popup->SetLevel(level);
    // The rewards belong to the level just left, so reaching 5 lists those of 4, the same ones
    // that ExecuteRewards paid.
    popup->AddRewards(GetRewards(level - 1));
    popup->Show();
}

void LevelManager::ShowLevelPopup(int level) {
    const Ref<ProfilePopup> popup = PopupService::GetPopup<ProfilePopup>();
    if (!popup)
        return;
    if (!DisplayNameRules::IsProfileSaved())
        return PopupService::GetPopup<EditProfilePopup>()->Show();
    SerializeDataService& tables = DataService::Current();
    popup->ResetContent();
    popup->SetLevel(level);
    // The last level has no end to measure against, so it is shown as completed, without progress
    // or rewards.
    if (const int max = tables.GetMaxXP(level); max == std::numeric_limits<int>::max()) {
        popup->SetCompleted();
    } else {
        popup->SetProgress(StoredXP(), tables.GetMinXP(level), max);
        popup->AddRewards(GetRewards(level));
    }
    popup->Show();
}

void LevelManager::Popup_Claimed(LevelUpPopup& popup) {
    CollectStarted.Raise();
    RewardVolley volley;
    AnalyticsTracker::Rewards claimed;
    // Rewards and positions are gathered while the rows are still showing, since the flight starts
    // from where each row stands.
    for (const Ref<RewardComponent>& row : popup.Rewards()) {
        volley.Add(row->Reward(), row->GetNode().Position());
        claimed.push_back(row->Reward());
    }
    AnalyticsTracker::Current().OnRewardClaimed("LevelUp", claimed);

    // Before the flight, which may be over at once and open the popup again for the next level.
    popup.Hide(true);
    // The level-up state lasts until the rewards have landed, and the callback is skipped if the
    // manager is gone by then.
    volley.Fly(WhileAlive(this, [this] {
        _isLevelUp = false;
        CollectCompleted.Raise();
    }));
}

} // namespace Korvel::Merge
