/*
 * Keeps an item's production locked until a countdown that the player starts has run out. A tap
 * reaches Item_Up, which calls Begin if no other lock is opening; Begin marks the lock as started
 * and runs the clock, and Remove marks it as completed and opens it. The two flags therefore give
 * three stages: waiting, opening and open. They are saved with the record, and OnStart picks up
 * from the stage they describe.
 */
#include "board/obstacles/LockedObstacle.h"

#include <algorithm>

#include "board/items/IItemInfoFactory.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/ObstacleManager.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "framework/time/TimerController.h"
#include "widgets/counters/CronometerComponent.h"

namespace Korvel::Merge {

namespace {

// A stored item is judged by its record. An empty slot, another kind of obstacle or a missing time
// counts as not unlocking. With a duration of 600, a lock created 100 seconds ago still counts,
// while one created 700 seconds ago does not.
bool IsUnlockingInStorage(const std::shared_ptr<BoardItemData>& slot) {
    const auto* lock = slot ? dynamic_cast<const LockedObstacleData*>(slot->Obstacle.get()) : nullptr;
    return lock && !lock->Completed.value_or(false) && lock->CreatedTime && lock->Duration &&
           TimerController::GetRemainingSeconds(*lock->CreatedTime, *lock->Duration) > 0;
}

} // namespace

bool LockedObstacle::IsAnyUnlocking() {
    const auto isUnlocking = [](const Ref<LockedObstacle>& lock) { return lock->State() && !lock->Completed(); };
    return std::ranges::any_of(ObstacleManager::GetObstacles<LockedObstacle>(), isUnlocking) ||
           std::ranges::any_of(PlayerData::Storage().Items(), IsUnlockingInStorage);
}

std::shared_ptr<ObstacleData> LockedObstacle::GetData() const {
    auto record = std::make_shared<LockedObstacleData>();
    Store(*record);
    record->State = _state;
    record->Completed = _completed;
    return record;
}

void LockedObstacle::Load(const ObstacleData& record) {
    CountdownObstacle::Load(record);
    const auto& lock = dynamic_cast<const LockedObstacleData&>(record);
    _state = lock.State.value_or(false);
    _completed = lock.Completed.value_or(false);
}

// The running clock comes first, then the time left by the record, and for a lock that has not
// been started the full duration.
float LockedObstacle::SecondsLeft() const {
    if (Cronometer().IsRunning())
        return Cronometer().Value();
    return _state ? GetRemainingSeconds() : Duration();
}

void LockedObstacle::OnInitialize() {
    ReplaceInfo();
    LockProduction(true);
    if (GetItem().IsProducer())
        GetItem().Up.Subscribe(this, &LockedObstacle::Item_Up);
}

void LockedObstacle::OnStart() {
    CountdownObstacle::OnStart();
    // A lock that has not been started stays shut and waits for the tap.
    if (!_state)
        return;
    if (!_completed && GetRemainingSeconds() > 0)
        Begin(GetRemainingSeconds());
    else
        Remove();
}

void LockedObstacle::OnDestructed() {
    GetItem().Up.Unsubscribe(this);
    CountdownObstacle::OnDestructed();
}

void LockedObstacle::Item_Up(Item& item) {
    // The end of a drag does not count as a tap, and the item has to be selected.
    if (!item.IsDrag() && item.IsSelected() && !IsAnyUnlocking())
        Begin();
}

void LockedObstacle::Begin(float seconds) {
    if (IsActive())
        return;
    _state = true;
    SetActive(true);
    // Once the unlocking has started, further taps must not reach Item_Up.
    GetItem().Up.Unsubscribe(this);
    StartClock();
    StartCountdown(seconds);
    ShowCountdown();
    RefreshInfo();
    OnUpdated();
}

void LockedObstacle::OnCountdown(float seconds) {
    UpdatePrice(seconds);
    RefreshInfo();
}

void LockedObstacle::RefreshInfo() {
    if (const auto info = GetItem().Info())
        info->Refresh();
}

void LockedObstacle::OnItemDestructed() {
    // A lock that is still shut goes through the whole of Remove, so the item gets back its info
    // and its production before it goes.
    if (!_completed)
        Remove();
}

void LockedObstacle::Remove() {
    GameModeAudioService::PlayOneShot(AudioType::CooldownFinished);
    _completed = true;
    SetActive(false);
    GetItem().Up.Unsubscribe(this);
    HideCountdown();
    _padlock->SetActive(false);
    GiveBack();
    LockProduction(false);
    // The lock stays attached, so this reports an update rather than a removal, and the record
    // saved with it already says completed.
    OnUpdated();
}

} // namespace Korvel::Merge
